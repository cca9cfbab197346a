#pragma once

#include "engine/Random.h"
#include "support/Adventurer.h"

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ombrekin::test {

/// A player who taps whatever can be tapped, types at random moments, restarts the game and breaks the server,
/// all as its seed decides, and checks after every step that the game is still sound.
class Monkey : public Adventurer {
public:
    explicit Monkey(std::uint64_t seed);

    /// Starts from an empty folder or from an account far into the game, as the seed decides. Gives what went wrong,
    /// or nothing.
    std::string Start();
    /// Does one random thing and checks the game. Gives what went wrong, or nothing.
    std::string Step();

    /// The handlers that the scene names and that were never called.
    std::set<std::string> Unreached();
    /// How often each kind of step was taken.
    const std::map<std::string, long>& Tally() const { return tally_; }

    /// The account began far into the game.
    const bool Advanced;
    /// Prints each step as it is taken.
    bool Trace = false;

private:
    enum class Outage { Healthy, Offline, Failing, Garbled, Slow };

    void StartAdvanced();
    void Act();
    void TapSomething();
    void TypeSomething();
    void Restart();
    void BreakServer();
    /// The controls that a finger would reach at their centres.
    std::vector<engine::SceneObject*> Tappable();
    /// On the board, now and then the tile that a player would choose, so that levels are won and lost too.
    engine::SceneObject* PurposefulTile();
    /// Waits until something can be tapped; false if nothing can in a long while.
    bool WaitForAWayOn();

    /// What is wrong with the game as it stands, or nothing.
    std::string Check();
    std::string CheckParty();
    std::string CheckSaves();
    std::string Explain(std::string fault) const;

    engine::SeededRandom choice_;
    Outage server_ = Outage::Healthy;
    int lastArea_ = ExitTarget::Town;
    std::map<std::string, long> tally_;
    /// How often each control was tapped, by its parent's name and its own; the monkey prefers the new.
    std::map<std::string, int> tapped_;
    /// The bytes of each file as last found loadable.
    std::map<std::string, std::string> checked_;
    std::vector<std::string> faults_;
    /// The last few steps, to tell with a failure.
    std::deque<std::string> recent_;
    void Note(std::string step);
};

} // namespace ombrekin::test

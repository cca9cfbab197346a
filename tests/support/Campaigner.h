#pragma once

#include "support/Newcomer.h"

#include <string>
#include <string_view>

namespace ombrekin::test {

/// A player who gets from town to town through taps alone, with the developer menu at hand.
class Campaigner : public Newcomer {
public:
    explicit Campaigner(std::uint64_t seed);

    // In town

    /// Builds the tavern up and recruits until an Acrobat turns up, who fills the party with one other recruit.
    void RaiseParty();
    /// Opens the world map, turns to the level's page and taps its button.
    void ChooseLevel(std::string_view levelName);

    // On the board

    /// Equips the skill in the first passive slot of the hero who knows it.
    void EquipPassive(std::string_view skill);
    /// Accepts every reward that the quest screen offers.
    void ClaimQuests();
    /// Plays until `done` holds or the party is back in town.
    void PlayUntil(const std::function<bool()>& done);
    void PlayToTown();

    // Anywhere

    /// Gives the leader a skill that clears any board, from now on.
    void TakeUpInferno();
    /// Checks that the game comes back where it was left.
    void Restart();

    /// The leader holds the Inferno back until the monsters have had a turn.
    bool Sporting = false;

private:
    bool ShouldCastInferno();
    std::string Whereabouts();
};

} // namespace ombrekin::test

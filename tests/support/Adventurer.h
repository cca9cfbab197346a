#pragma once

#include "support/Player.h"

namespace ombrekin::test {

/// A player who knows the way through a zone.
class Adventurer : public Player {
public:
    using Player::Player;

    bool InTown() { return Account().CurrentAreaNumber == ExitTarget::Town; }
    /// Throws when the turn hangs. `onTick` is called all the while.
    void WaitForNextActivation(const std::function<void()>& onTick = [] {});
    /// Between activations, the living stand on tiles of their own under their figures, and the dead are gone.
    void CheckBoard();
    /// Closes every notice and page that is open.
    void DismissPopUps();
    /// The exit of this area that leads toward the destination.
    int WayOn();

    /// Plays one activation: it taps for a hero unless the auto battle is on, and otherwise watches.
    void PlayActivation();
    /// The tile to tap for the acting hero: a monster within reach, or else the step nearest to one; 0 for none.
    int ChooseTile();

    /// The exit target to make for, when it is not the zone's main exit.
    int Destination = ExitTarget::None;
};

} // namespace ombrekin::test

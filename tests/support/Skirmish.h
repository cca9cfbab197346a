#pragma once

#include "core/records/CharacterData.h"
#include "support/Adventurer.h"

#include <string>
#include <string_view>
#include <vector>

namespace ombrekin::test {

/// A player in a battle on a board that the test has drawn.
///
/// A drawing is up to eight rows of six marks: 1-4 heroes, a-f monsters, # an obstacle, C a chest, X an exit to town,
/// H a hidden one, > an exit to a second area with one monster. Everybody walks two steps, strikes at one and has no
/// skills.
class Skirmish : public Adventurer {
public:
    using Rows = std::vector<std::string>;

    /// Leaves the party in its peaceful opening turn.
    void Enter(const Rows& drawing, std::string_view music = "Main");
    /// Skips the opening turn, so that the first hero can attack.
    void Fight(const Rows& drawing, std::string_view music = "Main");

    CharacterData& Hero(int slot);
    CharacterData& Monster(int slot);
    /// "Hero1", "Enemy2" and so on.
    std::string Acting();
    void Repaint();

    /// The top rows' colours: . unlit, + the party's reach, - a monster's, h and e units, ! usable, # blocked.
    Rows Colors(int rows);
};

} // namespace ombrekin::test

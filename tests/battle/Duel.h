#pragma once

#include "support/Fighter.h"
#include "support/Skirmish.h"

#include <string>
#include <string_view>

namespace ombrekin::test {

/// Two heroes against three monsters on open ground, with the first hero to act and the second waiting after it.
///
///     .  A  H  M  .  >     H the hero, A its ally, > the exit
///     .  .  .  N  .  .     M the monster, N one that is near: two steps from the hero
///     .  .  .  .  .  .
///     .  .  .  .  F  .     F one that is far off
class Duel : public Skirmish {
public:
    static constexpr int AllyTile = 20;
    static constexpr int HeroTile = 21;
    static constexpr int MonsterTile = 22;
    static constexpr int ExitTile = 24;
    static constexpr int NearTile = 28;
    static constexpr int FarTile = 41;

    Duel();

    /// Starts afresh, with those numbers for the first hero and for each of the monsters.
    void Stage(const Fighter& hero, const Fighter& monsters);
    /// The dice give these next.
    void Script(std::initializer_list<int> draws) { Dice.Draws = draws; }

    /// Presses the special button and then, for a skill that needs one, taps the target.
    void Cast(int targetTile = 0);
    /// Gives the turn to the first monster, and has it use its skill as the AI does.
    void MonsterCasts(int targetTile);

    /// Plays the current activation to its end. Gives the floating texts in their order, as "Enemy1 -80".
    Names Watch();
    Names Attack(int tile = MonsterTile);

    bool IsOnBoard(const CharacterData& character);
    bool Heard(std::string_view sound) const;

    Ref<CharacterData> Hero;
    Ref<CharacterData> Ally;
    Ref<CharacterData> Monster;
    Ref<CharacterData> Near;
    Ref<CharacterData> Far;
};

} // namespace ombrekin::test

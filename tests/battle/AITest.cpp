/*
 * Stages small fights, hands the first monster the turn with scripted draws, and checks whom it
 * goes for, where it walks and whether it casts. Boards are drawn as rows of six tiles, with
 * digits for heroes and letters for monsters, and tiles count from 1 at the top left. Decide comes
 * last in the setup, after the fighters have been given their values.
 */
#include "battle/AreaSystem.h"
#include "battle/MoveSystem.h"
#include "core/Combatant.h"
#include "support/Fighter.h"
#include "support/Skirmish.h"

#include <gtest/gtest.h>

#include <utility>

namespace ombrekin::test {
namespace {

constexpr int CastingDraw = 1;
constexpr int OtherDraw = 2;

/// Lets the first monster make its decision, with these draws.
void Decide(Skirmish& game, std::deque<int> draws) {
    // With the heroes done, the change of activation has to fall to the monster.
    for (int slot = 1; slot <= PartySlots; ++slot)
        game.Hero(slot).TurnOver = true;
    game.Game().AreaSys->ChangeActiveChar(true);
    // Set after that change, so that it cannot use up a draw meant for the decision.
    game.Dice.Draws = std::move(draws);
    // One tick beyond the thinking time, so that the decision falls within the wait.
    game.Wait(GameSystem::AIThinkTime + engine::SecondsPerTick);
}

TEST(AI, ChoosesItsVictim) {
    struct Case {
        const char* Why;
        Fighter First;
        Fighter Second;
        int Victim;
    };
    const Case cases[] = {
        {"the kill", {}, {.Life = 1}, 2},
        {"the provoker", {.Defense = 0}, {.Buffs = {"Provoke"}, .Defense = 90}, 2},
        {"a kill before a provoker", {.Buffs = {"Provoke"}}, {.Life = 1}, 2},
        {"not the hidden", {.Buffs = {"Hide"}, .Life = 1}, {.Damage = 1}, 2},
        {"not the apprentice", {.Skills = {"", "Apprentice"}, .Life = 1}, {.Damage = 1}, 2},
        {"the first when all hide", {.Buffs = {"Hide"}}, {.Buffs = {"Hide"}, .Life = 1}, 1},
    };
    for (const Case& test : cases) {
        Skirmish game;
        // The monster stands on tile 3, two steps from either hero, so distance favours neither.
        game.Fight({"1.a.2."});
        Fighter{}.ApplyTo(game.Monster(1));
        test.First.ApplyTo(game.Hero(1));
        test.Second.ApplyTo(game.Hero(2));
        Decide(game, {OtherDraw});
        EXPECT_EQ(game.Game().MoveSys->MovingToActionArea, game.Hero(test.Victim).Position) << test.Why;
    }
}

TEST(AI, WalksTowardTheMostPromisingFoe) {
    Skirmish game;
    // The monster starts on 29 and its foe stands on 43. Tiles 27, 34 and 41 each lie two steps
    // from the start and five from the foe, and the tie goes to 27.
    game.Fight({"1.....", "......", "......", "......", "....a.", "......", "......", "2....."});
    Fighter{}.ApplyTo(game.Monster(1));
    Fighter{.Life = 1}.ApplyTo(game.Hero(2));
    Decide(game, {OtherDraw});
    game.WaitForNextActivation();
    EXPECT_EQ(game.Monster(1).Position, 27) << "the first in tile order of those that are nearest";
}

TEST(AI, CastsOnlyWhatMakesSense) {
    struct Case {
        Fighter Caster;
        std::deque<int> Draws;
        bool Casts;
    };
    constexpr int onlyTarget = 0;
    // Under Hide a second draw has its say: 1 lets the cast happen, while 2 and 19 stop it.
    const Case cases[] = {
        {{.Skills = {"Block"}}, {CastingDraw}, true},
        {{.Skills = {"Block"}}, {OtherDraw}, false},
        {{.Skills = {"Block"}, .Buffs = {"Block"}}, {CastingDraw}, false},
        {{.Skills = {"Block"}, .Buffs = {"Hide"}}, {CastingDraw, 2}, false},
        {{.Skills = {"Block"}, .Buffs = {"Hide", "Charged", "Provoke"}}, {CastingDraw, 19}, false},
        {{.Skills = {"Block"}, .Buffs = {"Hide", "Charged", "Provoke"}}, {CastingDraw, 1}, true},
        {{.Skills = {"Heal"}}, {CastingDraw, onlyTarget}, false},
        {{.Skills = {"Heal"}, .Life = 5}, {CastingDraw, onlyTarget}, true},
        {{.Skills = {"Revitalization"}}, {CastingDraw, onlyTarget}, false},
        {{.Skills = {"Invigorate"}}, {CastingDraw, onlyTarget}, false},
        {{.Skills = {"Bash"}}, {CastingDraw}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        Skirmish game;
        // Hero and monster stand in opposite corners, on tiles 1 and 48, so a monster that does
        // not cast has room to walk and leaves its tile.
        game.Fight({"1.....", "......", "......", "......", "......", "......", "......", ".....a"});
        test.Caster.ApplyTo(game.Monster(1));
        Decide(game, test.Draws);
        game.Wait(0.5F);
        EXPECT_EQ(game.Monster(1).Position == 48, test.Casts) << "it walks unless it casts";
    }
}

} // namespace

} // namespace ombrekin::test

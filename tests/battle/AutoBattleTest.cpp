/*
 * Plays auto-activated battles through the worlds at one difficulty, checking the board before
 * each step. A pass that starts in town first enters a random zone of the current world. It then
 * waits for one activation or, with no enemies left, leaves through a random exit, while both
 * sides get new skills at intervals.
 */
#include "battle/AreaSystem.h"
#include "battle/PathSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "rules/ActiveSkills.h"
#include "rules/Skills.h"
#include "support/Adventurer.h"
#include "support/Fighter.h"
#include "world/Worlds.h"
#include "world/Zones.h"

#include <gtest/gtest.h>

namespace ombrekin::test {
namespace {

/// One active skill, and four of any kind.
void DrawSkills(GameSystem& game, CharacterData& fighter) {
    // Duplicates are allowed: a later draw may repeat this skill or another one.
    Names skills{std::string(game.Random.Pick(ActiveSkills()).Name)};
    while (skills.size() < 5)
        skills.emplace_back(game.Random.Pick(AllSkills()).Name);
    GiveSkills(fighter, skills);
    game.StoryAreaInfo->UpdateStats(fighter);
}

/// The parameter is the difficulty, and the seed.
class MixedSkills : public testing::TestWithParam<int> {};

TEST_P(MixedSkills, NeverHangAnAutoBattleInAnyWorld) {
    constexpr int activationsPerWorld = 120;
    constexpr int activationsPerLoadout = 8;
    const int difficulty = GetParam();
    Adventurer player(difficulty);
    player.LaunchInTown({"Knight", "Archer", "Sorcerer", "Assassin"}, GameSystem::MaxLevel);
    player.Account().AutoActivated = true;
    player.Account().Difficulty = difficulty;
    // Slots count from 1. Merge grows with the difficulty: 0 at difficulty 1, 3 at 2 and 6 at 3.
    for (int slot = 1; slot <= PartySlots; ++slot)
        player.Account().Hero[slot]->Merge = 3 * (difficulty - 1);

    GameSystem& game = player.Game();
    for (const WorldEntry& world : Worlds) {
        // Back in town, the first pass has to pick a zone of this world instead of playing on in
        // the last one.
        game.AreaSys->EnterTown(false);
        for (int played = 0; played < activationsPerWorld; ++played) {
            player.DismissPopUps();
            if (player.InTown())
                player.EnterLevel(FindZone(world.Zone(player.Dice.Between(1, world.ZoneCount)))->Name);
            SCOPED_TRACE(player.Account().LevelName);
            ASSERT_NO_FATAL_FAILURE(player.CheckBoard());

            // True for passes 0, 8, 16 and so on up to 112, so a world sees 15 loadouts.
            if (played % activationsPerLoadout == 0) {
                for (const std::string_view side : {"Hero", "Enemy"}) {
                    for (const Ref<CharacterData>& fighter : game.UtilSys->Fighters(side))
                        DrawSkills(game, *fighter);
                }
                game.PathSys->LightActingChar();
            }
            if (game.UtilSys->EnemiesLeft())
                player.WaitForNextActivation();
            else
                game.AreaSys->TakeExit(game.UtilSys->GetRandomExitTile());
        }
    }
}

// Range leaves out its end, so the + 1 is what brings in the highest difficulty.
INSTANTIATE_TEST_SUITE_P(Difficulties, MixedSkills, testing::Range(1, DifficultyCount + 1));

} // namespace
} // namespace ombrekin::test

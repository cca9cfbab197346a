/*
 * Plays battles from start to finish and checks that they keep moving. One test taps its way
 * through a zone, one runs the auto battle on seeded mixes of zone, party and skills, and one goes
 * through the active skills to see them cast from both sides. The first two drive a player one
 * activation at a time, while the last sets up a small skirmish and fixes the dice.
 */
#include "battle/AISystem.h"
#include "battle/AreaSystem.h"
#include "battle/CombatSystem.h"
#include "core/Combatant.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "rules/ActiveSkills.h"
#include "rules/HeroClasses.h"
#include "support/Fighter.h"
#include "support/Skirmish.h"
#include "world/Zones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace ombrekin::test {
namespace {

TEST(BattleJourney, AZoneIsClearedThroughTaps) {
    Adventurer player;
    player.LaunchInTown({"Knight", "Archer", "Barbarian", "Wizard"}, 12);
    player.EnterLevel("Swamp 2");
    for (int activation = 0; activation < 2000 && !player.InTown(); ++activation) {
        if (activation == 12)
            player.Snap("battle-board");
        player.PlayActivation();
    }

    EXPECT_TRUE(player.Sees("Town"));
    EXPECT_EQ(player.Account().Progress, 4);
    // Launching again makes the next check read progress that has outlived the first session, from
    // the hero this time instead of the account.
    player.Launch();
    EXPECT_EQ(player.Account().Hero[1]->Progress, 4);
}

/// The parameter is the seed, and picks the zone, the difficulty and the party's classes and active skills.
class AutoBattle : public testing::TestWithParam<int> {};

TEST_P(AutoBattle, NeverHangs) {
    const int seed = GetParam();
    std::vector<ZoneEntry> campaign;
    // Zones whose main progress is 0 stay out of the draw. At least one zone has to remain, since
    // the size is a divisor below.
    std::ranges::copy_if(Zones, std::back_inserter(campaign),
                         [](const ZoneEntry& zone) { return zone.Main.Progress != 0; });
    // Seeds step through the campaign 37 zones at a time and wrap around. With 100 zones, seed 3
    // would pick index 111 % 100 = 11.
    const ZoneEntry& zone = campaign[seed * 37 % campaign.size()];
    std::vector<std::string> classes;
    for (int slot = 0; slot < PartySlots; ++slot)
        classes.emplace_back(HeroClasses()[(seed * 5 + slot) % HeroClasses().size()].Name);

    Adventurer player(seed);
    player.LaunchInTown(classes, std::min(GameSystem::MaxLevel, zone.MonsterLevel + 10));
    player.Account().Difficulty = 1 + seed % DifficultyCount;
    player.Account().AutoActivated = true;
    // Heroes count from 1. Each seed carries on in the skill list where the one before stopped:
    // seed 0 hands out entries 1 to PartySlots, seed 1 the next PartySlots, wrapping at the end.
    for (int slot = 1; slot <= PartySlots; ++slot)
        GiveSkills(*player.Account().Hero[slot],
                   {std::string(ActiveSkills()[(seed * PartySlots + slot) % ActiveSkills().size()].Name)});
    player.EnterLevel(zone.Name);

    // Reaching town isn't required. Using up all 250 activations passes too, as long as each one
    // returns and leaves a board that passes its check.
    for (int activation = 0; activation < 250 && !player.InTown(); ++activation) {
        player.PlayActivation();
        ASSERT_NO_FATAL_FAILURE(player.CheckBoard());
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoBattle, testing::Range(0, 24));

TEST(BattleJourney, TheAutoBattleGetsThroughEveryActiveSkillOnBothSides) {
    constexpr int castingDraw = 1;
    for (const ActiveSkill& skill : ActiveSkills()) {
        SCOPED_TRACE(skill.Name);
        Skirmish game;
        game.Fight({"......", ".1a...", ".2b..>"});
        game.Game().AISys->StartAutoBattle();
        game.Game().AreaSys->ChangeActiveChar(false);

        std::set<std::string> sidesThatCast;
        for (int activation = 0; activation < 12 && game.Game().AutoActive; ++activation) {
            // The side is noted before the wait, so that a cast is credited to whoever was active
            // when this activation began.
            const std::string side = game.Game().CurrentChars->ActiveSide;
            // Everybody is hurt and afflicted, so that no skill is pointless, yet too tough to fall.
            for (const std::string_view anySide : {"Hero", "Enemy"}) {
                for (const Ref<CharacterData>& fighter : game.Game().UtilSys->Fighters(anySide)) {
                    fighter->Buffs = UtilSystem::ResetBuffs();
                    fighter->Debuffs = UtilSystem::ResetBuffs();
                    if (skill.Name == "Revitalization")
                        AddStatus(fighter->Debuffs, "Identified");
                    Fighter{.Skills = {std::string(skill.Name)}, .Life = 999, .Damage = 1}.ApplyTo(*fighter);
                }
            }
            // The draw is set anew for each activation, and SpecialStarted is read before the game
            // moves on to the next one.
            game.Dice.Draws = {castingDraw};
            game.Wait(GameSystem::AIThinkTime + 1.1F);
            if (game.Game().CombatSys->SpecialStarted)
                sidesThatCast.insert(side);
            game.WaitForNextActivation();
        }
        EXPECT_TRUE(sidesThatCast.contains("Hero"));
        EXPECT_TRUE(sidesThatCast.contains("Enemy") || skill.Name == "Escape");
    }
}

} // namespace

} // namespace ombrekin::test

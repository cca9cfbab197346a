/*
 * Checks the experience a level needs, the act that a progress belongs to, and what a kill is
 * worth given the party's skills and the rift.
 */
#include "rules/Experience.h"

#include "rules/Loadout.h"

#include <gtest/gtest.h>

namespace ombrekin::test {
namespace {

TEST(Experience, RequirementsStepUpAtTwenty) {
    for (const auto& [level, required] : {std::pair{1, 57}, {10, 750}, {19, 2577}, {20, 5700}, {40, 45000}})
        EXPECT_EQ(LevelRequirement(level), required);
}

TEST(Experience, ActsEndWithTheirLastZone) {
    // Progress 25 still belongs to act 1 and 26 opens act 2; likewise 90 and 91 part acts 4 and 5.
    for (const auto& [progress, act] : {std::pair{25, 1}, {26, 2}, {46, 3}, {70, 4}, {90, 4}, {91, 5}})
        EXPECT_EQ(ActOfProgress(progress), act);
}

TEST(Experience, PartySkillsRaiseAKillsWorth) {
    GameData100 account;
    SetParty(account, {Ally("Axe")});
    EXPECT_EQ(KillExperience(25, account), 4);
    SetParty(account, {Ally("Axe"), Ally("Claw", {"Experience Plus"})});
    EXPECT_EQ(KillExperience(25, account), 6);
    // Holders earlier in the party do not add up with later ones, so the order of the allies
    // matters here.
    SetParty(account, {Ally("Claw", {"Group Experience", "Experience Plus"}), Ally("Axe"),
                       Ally("Axe", {"Group Experience"}), Ally("Axe")});
    EXPECT_EQ(KillExperience(25, account), 8) << "the last holder counts";
}

TEST(Experience, EasyRiftsPayHalf) {
    GameData100 account;
    account.InRift = true;
    account.Difficulty = 3;
    EXPECT_EQ(MonsterWorth(19, account), 1);
    account.Difficulty = 4;
    EXPECT_EQ(MonsterWorth(19, account), 2);
}

} // namespace
} // namespace ombrekin::test

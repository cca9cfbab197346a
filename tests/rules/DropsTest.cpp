/*
 * Checks how a roll becomes a drop. ThresholdsFor works out five limits from the monster and the
 * party, TierWon finds the highest tier that the roll wins, and RollForDrop and RollCurrencyAmount
 * make the rolls, which depend on the difficulty and the rift.
 */
#include "rules/Drops.h"

#include "rules/Loadout.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace ombrekin::test {
namespace {

class Drops : public testing::Test {
protected:
    // One drop for each tier, from common to hidden, so a test can empty a single tier.
    Drops() { monster.Drops = {"Gold", "Iron Boots", "Ring", "Damage", "Scroll of Sockets"}; }

    std::optional<DropTier> Won(int roll) { return TierWon(monster, ThresholdsFor(monster, account), roll); }

    CharacterData monster;
    GameData100 account;
};

TEST_F(Drops, TheRollMustBeatAThresholdAndFallsThroughEmptyTiers) {
    // The comparison is strict: 550 only equals the common threshold and wins nothing, while 551
    // wins.
    EXPECT_EQ(Won(550), std::nullopt);
    EXPECT_EQ(Won(551), CommonDrop);
    EXPECT_EQ(Won(851), UncommonDrop);
    EXPECT_EQ(Won(995), RareDrop);
    EXPECT_EQ(Won(996), UltraRareDrop);
    monster.Drops[UltraRareDrop].clear();
    EXPECT_EQ(Won(996), RareDrop);
}

TEST_F(Drops, OnlyAnIdentifiedMonsterGivesUpItsHiddenDrop) {
    EXPECT_EQ(Won(1000), UltraRareDrop);
    monster.Debuffs[2] = "Identified";
    EXPECT_EQ(Won(1000), HiddenDrop);
    // Being identified adds a tier on top and leaves the lower ones alone: 990 lies between 950
    // and 995 and stays rare.
    EXPECT_EQ(Won(990), RareDrop);
}

TEST_F(Drops, EachFindSkillLowersItsOwnTiersOnce) {
    monster.IdentRate = 1030;
    const std::pair<Names, DropThresholds> cases[] = {
        {{"Gold Find"}, {325, 850, 950, 995, 1030}},
        {{"Material Find"}, {550, 775, 950, 995, 1030}},
        {{"Material Find", "Item Find"}, {550, 775, 925, 995, 1030}},
        {{"Shard Find"}, {550, 850, 950, 992, 1030}},
        {{"Scroll Find"}, {550, 850, 950, 995, 1025}},
    };
    for (const auto& [skills, thresholds] : cases) {
        // Two allies hold the same skills, yet Gold Find takes 550 to 325 once and not by 225 for
        // each holder.
        SetParty(account, {Ally("Axe"), Ally("Axe", skills), Ally("Axe", skills)});
        EXPECT_EQ(ThresholdsFor(monster, account), thresholds) << skills.back();
    }
}

TEST_F(Drops, TheHardestRiftRaisesTheRollByForty) {
    account.Difficulty = 7;
    account.InRift = true;
    ScriptedRandom random{1};
    const DropRoll roll = RollForDrop(account, random);
    // The scripted 1 becomes 41, and the top rises with it from 1000 to 1040.
    EXPECT_EQ(std::tie(roll.Value, roll.Top), std::tuple(41, 1040));
}

TEST_F(Drops, CurrencyGrowsWithLevelAndDifficulty) {
    const struct {
        int Level;
        int Difficulty;
        bool InRift;
        int Most;
    } cases[] = {{10, 1, false, 2}, {12, 3, false, 5}, {39, 1, false, 5}, {40, 7, false, 12}, {75, 1, true, 13}};
    ScriptedRandom random;
    for (const auto& [level, difficulty, inRift, most] : cases) {
        account.Difficulty = difficulty;
        account.InRift = inRift;
        // Enough rolls to meet both ends of the range, so the limits are checked exactly.
        std::vector<int> amounts(300);
        for (int& amount : amounts)
            amount = RollCurrencyAmount(level, account, random);
        EXPECT_EQ(std::ranges::min(amounts), 1) << level;
        EXPECT_EQ(std::ranges::max(amounts), most) << level;
    }
}

} // namespace
} // namespace ombrekin::test

/*
 * Pins the rules for items, loot and colours to exact results by feeding them known random draws.
 * ScriptedRandom hands out the draws a test lists, so a test that makes several items from one
 * source depends on the order in which the rules use them. Spread() instead runs one rule over a
 * hundred draws and counts the outcomes, which turns a chance table into a map that can be
 * compared whole.
 */
#include "items/Items.h"

#include "core/records/ItemData.h"
#include "items/Gems.h"
#include "items/ItemValues.h"
#include "items/Loot.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace ombrekin::test {
namespace {

/// How many of the hundred possible rolls give each result.
std::map<int, int> Spread(auto roll) {
    // A result that no draw gives has no key, so comparing whole maps also fails when an
    // unexpected result turns up. Each draw adds one, so the expected counts add up to 100.
    std::map<int, int> counts;
    for (int draw = 0; draw < 100; ++draw) {
        ScriptedRandom random{draw};
        ++counts[roll(random)];
    }
    return counts;
}

TEST(Items, TheNameDecidesWhatAnItemIs) {
    struct Case {
        std::string Name, ItemName, ItemType, Bonus, Display;
        int Seal, Grade;
    };
    // The near misses matter most. Legendary as a prefix gives seal 1 and Mythic gives 2, and both
    // vanish from the name, but Mythril Knife and Scroll of Legendary Seal keep seal 0. An unknown
    // name such as Teapot still makes an item, with an empty type and grade 0.
    const Case cases[] = {
        {"Legendary Excalibur", "Excalibur", "Sword", "Defense", "Excalibur", 1, 8},
        {"Mythic Crystal Helm", "Crystal Helm", "Helm", "", "Crystal Helm", 2, 8},
        {"Mythril Knife", "Mythril Knife", "Dagger", "Critical", "Mythril Knife", 0, 8},
        {"Hammer", "Hammer", "Hammer", "Health", "Hammer", 0, 4},
        {"Leather Armor", "Leather Armor", "Chest", "", "Leather Armor", 0, 2},
        {"Ring", "Ring", "Ring", "", "Ring", 0, 8},
        {"Scroll of Legendary Seal", "Scroll", "Scroll of Legendary Seal", "", "Scroll of Legendary Seal", 0, 0},
        {"Fire Resistance", "Shard", "Fire Resistance", "", "Shard of Fire Resistance", 0, 0},
        {"Shard Bag", "Bag", "Shard Bag", "", "Shard Bag", 0, 0},
        {"Teapot", "Teapot", "", "", "Teapot", 0, 0},
    };
    ScriptedRandom random;
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.Name);
        const auto item = MakeItem(expected.Name, false, random);
        EXPECT_EQ(std::tie(item->ItemName, item->ItemType, item->Bonus, item->SealData),
                  std::tie(expected.ItemName, expected.ItemType, expected.Bonus, expected.Seal));
        EXPECT_EQ(DisplayName(*item), expected.Display);
        EXPECT_EQ(GradeOfItem(expected.Name), expected.Grade);
    }
    EXPECT_EQ(MakeItem("Health", true, random)->ItemName, "Gem");
}

TEST(Items, SocketsAreRolledBeforeTheValueAndASealMultipliesIt) {
    ScriptedRandom random{71, 99, 0};
    const auto helm = MakeItem("Mythic Crystal Helm", false, random);
    // Seal 2 makes the multiplier 3, so 204 becomes 612.
    EXPECT_EQ(std::tie(helm->MaxSockets, helm->InnateAttribute, helm->Attribute), std::tuple(3, 204, 612));

    const auto ring = MakeItem("Ring", false, random);
    EXPECT_EQ(std::tie(ring->MaxSockets, ring->Attribute), std::tuple(1, 0));
}

TEST(Items, HigherGradesRollMoreSocketsAndBetterValues) {
    using Counts = std::map<int, int>;
    const auto sockets = [](int grade) { return Spread([=](auto& dice) { return RollSockets(grade, false, dice); }); };
    EXPECT_EQ(sockets(1), (Counts{{0, 39}, {1, 38}, {2, 23}}));
    EXPECT_EQ(sockets(6), (Counts{{0, 28}, {1, 28}, {2, 22}, {3, 17}, {4, 5}}));
    EXPECT_EQ(sockets(8), (Counts{{0, 26}, {1, 25}, {2, 20}, {3, 15}, {4, 13}, {5, 1}}));

    const auto values = [](int grade) {
        return Spread([=](auto& dice) { return RollInnateValue(grade, false, dice); });
    };
    EXPECT_EQ(values(1), (Counts{{7, 77}, {8, 23}}));
    EXPECT_EQ(values(5), (Counts{{112, 30}, {120, 29}, {136, 24}, {144, 17}}));
    EXPECT_EQ(values(8), (Counts{{896, 26}, {960, 25}, {1088, 20}, {1152, 15}, {1216, 10}, {1280, 4}}));

    EXPECT_EQ(Spread(RollShardEfficiency), (Counts{{1, 26}, {2, 25}, {3, 20}, {5, 15}, {7, 10}, {9, 4}}));

    ScriptedRandom random;
    // The map serves here as grade to maximum. With the flag set, grade 8 gives 5 sockets, which
    // only one draw in a hundred gives above.
    for (const auto& [grade, most] : Counts{{2, 2}, {5, 3}, {7, 4}, {8, 5}})
        EXPECT_EQ(RollSockets(grade, true, random), most) << "grade " << grade;
}

TEST(Items, MergesAndEfficiencyEachAddAWholeNumber) {
    ItemData item;
    std::tie(item.InnateAttribute, item.SealData, item.MergeLevel, item.Efficiency) = std::tuple(143, 1, 2, 9);
    EXPECT_EQ(FinalValue(item), 373);
    EXPECT_EQ(BestItemValue(), 19200);
}

TEST(Items, ANameChangesColourJustAboveEachRank) {
    int changes = 0;
    for (int value = 1; value <= BestItemValue(); ++value)
        changes += RankColor(value) == RankColor(value - 1) ? 0 : 1;
    // Six changes in all, matched by the six places below, leave no room for another. Each place
    // is one above a share of 19200: 48 is 1/400, 1920 a tenth, 9600 a half and 17280 nine tenths.
    EXPECT_EQ(changes, 6);
    for (const int first : {49, 97, 193, 1921, 9601, 17281})
        EXPECT_NE(RankColor(first), RankColor(first - 1)) << first;
}

TEST(Loot, LowerLevelsRollPoorerCategories) {
    // At level 40 rolls 80 and 81 stand on either side of the edge between item and shard. At
    // level 1 even a roll of 100 gives no more than an item.
    const std::tuple<int, int, std::string_view> cases[] = {
        {40, 99, "Weapon Enchant Scroll"},
        {40, 81, "Shard"},
        {40, 80, "Item"},
        {40, 40, "Currency"},
        {1, 100, "Item"},
        {1, 80, "Item"},
        {1, 1, "Currency"},
    };
    for (const auto& [level, roll, category] : cases) {
        ScriptedRandom random{roll};
        EXPECT_EQ(RollLootCategory(level, random), category) << "level " << level << ", roll " << roll;
    }
}

TEST(Loot, GradesFollowTheLevel) {
    ScriptedRandom scripted{14, 95};
    EXPECT_EQ(RollLoot("Item", 6, scripted), "Buckler");
    EXPECT_EQ(RollLoot("Item", 36, scripted), "Crystal Gloves");
    EXPECT_EQ(RollLoot("Armor Enchant Scroll", 40, scripted), "");
    for (int draw = 0; draw < 100; ++draw)
        EXPECT_EQ(GradeOfItem(RollLoot("Item", 5, scripted)), 1);

    // Each level gets its own source with the same draw, so only the level can change the sword.
    for (const auto& [level, sword] :
         std::map<int, std::string>{{5, "Shortsword"}, {6, "Gladius"}, {39, "Excalibur"}}) {
        ScriptedRandom random{0};
        EXPECT_EQ(RollTreasure(level, random), sword);
    }
}

} // namespace
} // namespace ombrekin::test

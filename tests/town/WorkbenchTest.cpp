/*
 * Works the crafts of the blacksmith and the jeweler from the list of items to the finished piece.
 * The three suite names stand for the one Workshop fixture, so each test starts with empty bags
 * and all crafts open. The usual path is Give, Open, SelectFirst, Confirm, and then ReadReward for
 * crafts that end in a reward pop-up, or ReadMessage for those that end in a message. Bag slots
 * count from 1, but the names from Carried count from 0.
 */
#include "town/Crafts.h"
#include "town/Workshop.h"

namespace ombrekin::test {
namespace {

using Workbench = Workshop;
using Blacksmith = Workshop;
using Jeweler = Workshop;

TEST_F(Workbench, CraftsOpenWithTheLevelAndStayShutWithoutMaterials) {
    // Each craft stands at the place of the level that opens it: MergeButton is second and opens
    // at level 2.
    const std::pair<std::string, Names> buildings[] = {
        {"Blacksmith", {"UseScroll", "MergeButton", "CrushSockets", "CrushSeal"}},
        {"Jeweler", {"CombineShards", "EquipGems", "CombineGems", "RemoveGems"}},
    };
    // RemoveGems asks for 1000 Gold before anything else can matter; with less, its message would
    // be about the price and not about the empty list.
    player.Account().Currencies->Gold = 1000;
    for (const auto& [building, crafts] : buildings) {
        for (int level = 1; level <= 4; ++level) {
            SetLevel(level);
            Open(building, crafts[level - 1]);
            EXPECT_EQ(player.ReadMessage(), CraftNamed(crafts[level - 1]).NothingToList);
            EXPECT_FALSE(player.Sees("SmithCraft"));
            // Looks at the next craft, which must still be shut at levels 1 to 3. At level 4 the
            // index wraps to 0, the first craft, which must be open.
            EXPECT_EQ(player.CanTap(crafts[level % 4]), level == 4);
            EXPECT_EQ(player.Text(building + "Expertise"), "1%");
            // Going back makes Open enter the building again in the next round, under the new
            // level.
            player.Tap(building + "/Back");
        }
    }
}

TEST_F(Workbench, PagesDescribesAndNarrowsItsList) {
    for (const char* name : {"Axe", "Cloth Helm", "Ring", "Axe", "Cloth Helm", "Ring", "Cloth Helm", "Ring", "Dirk"})
        Give(name);
    Give("Cloth Helm");
    ItemData& axe = Give("Legendary Axe", 12, 3);
    axe.MergeLevel = 2;
    axe.Attribute = 201;
    *axe.Sockets[1] = {"Mana", 5};

    Open("Blacksmith", "MergeButton");
    // Seven items can be merged, three axes and four helms, so two are left for the second page.
    // The single Dirk and the three rings are not offered.
    EXPECT_EQ(Listed(), (Names{"Axe", "Cloth Helm", "Axe", "Cloth Helm", "Cloth Helm"}));
    EXPECT_FALSE(player.Sees("PrevSmithItem"));
    player.Snap("workbench");
    player.Tap("NextSmithItem");
    EXPECT_FALSE(player.Sees("NextSmithItem"));
    EXPECT_FALSE(player.CanTap("SSlot3"));
    player.Tap("PrevSmithItem");
    player.Tap("SSlot1");
    // Turning the page drops the selection made on the first one, so SelectSmith has nothing to
    // take.
    player.Tap("NextSmithItem");
    player.Tap("SelectSmith");
    EXPECT_EQ(player.ReadMessage(), "You Must Select an Item to Proceed");

    // The refusal has put the list back on its first page, so the page is turned again to reach
    // the Legendary Axe in its second row.
    player.Tap("NextSmithItem");
    player.Tap("SSlot2");
    player.Tap("SelectSmith");
    // The first pick narrows the list to its own kind, and the picked axe itself is gone from it.
    EXPECT_EQ(Listed(), (Names{"Axe", "Axe"}));
    player.Tap("BSelect2");
    EXPECT_EQ(player.Text("ItemDescValue"), "+2 Legendary Axe,  Damage: 201, Efficiency: 12, Sockets: 1/3");
    player.Snap("workbench-merge");
    player.Tap("SmithCraft/Craft");
    EXPECT_EQ(player.ReadMessage(), "You need 3 of the Same Items Selected to Merge");

    SelectFirst(2);
    EXPECT_FALSE(player.Sees("SelectSmith"));
    player.Tap("SmithCraft/Craft");
    player.Tap("CraftCheck/No");
    player.Tap("SmithCraft/Back");
    player.Tap("MergeButton");
    EXPECT_FALSE(player.CanTap("BSelect2"));
    player.Tap("SmithCraft/Close");
    EXPECT_TRUE(player.CanTap("Town/ToBank"));
    // The merge was declined and the bench left twice, yet all 11 items are still in the bags.
    EXPECT_EQ(Carried().size(), 11U);
}

TEST(EfficiencyGain, IsTheBestDrawBelowTheExpertise) {
    // At expertise 1 no scripted number is used. The second call then takes 6 and 2 and keeps the
    // better, and the third takes the remaining 3.
    ScriptedRandom dice{6, 2, 3};
    EXPECT_EQ(RollEfficiencyGain(1, 2, dice), 1);
    EXPECT_EQ(RollEfficiencyGain(7, 2, dice), 6);
    EXPECT_EQ(RollEfficiencyGain(7, 1, dice), 3);
    // Below an expertise of 2 there is just the 1, whatever the dice give once the script has run
    // out.
    for (int roll = 0; roll < 20; ++roll)
        EXPECT_EQ(RollEfficiencyGain(2, 2, dice), 1);
}

TEST_F(Blacksmith, MergesTheBestOfThreeItemsAndSaves) {
    // Each hatchet is best at something else: the first in merges, the Legendary one in
    // efficiency, sockets and seal, the last in its innate value. The result must gather all of
    // these, with 1 efficiency on top of the best 20. The Dirk between them must stay untouched.
    Give("Hatchet", 10, 2).MergeLevel = 5;
    Give("Dirk");
    *Give("Legendary Hatchet", 20, 4).Sockets[1] = {"Mana", 5};
    Give("Hatchet", 5, 1).InnateAttribute = 20;
    const int merges = Quest("MergeWeapon");
    const int weapons = Quest("Weapon");
    const int armors = Quest("Armor");

    Open("Blacksmith", "MergeButton");
    SelectFirst(3);
    EXPECT_EQ(Confirm(),
              "Are You Sure You Want to Merge your Hatchets?\n\nYou will lose all Gems Socketed into these items!");
    EXPECT_EQ(ReadReward(), "You Merged 3 Hatchets for Hatchet with 21 Efficiency");
    EXPECT_TRUE(player.CanTap("Town/ToBank"));

    player.Launch();
    ASSERT_EQ(Carried(), (Names{"Dirk", "Hatchet"}));
    const ItemData& hatchet = *Bags()[2];
    EXPECT_EQ(hatchet.MaxSockets, 4);
    EXPECT_TRUE(hatchet.Sockets[1]->IsBlank());
    EXPECT_EQ(hatchet.Attribute, 72) << "20, doubled by the seal, +50 % for five merges, +21 %";
    EXPECT_EQ(Quest("MergeWeapon"), merges + 1);
    EXPECT_EQ(Quest("Weapon"), weapons + 1);
    EXPECT_EQ(Quest("Armor"), armors);
}

TEST_F(Blacksmith, CountsArmorFromTenEfficiencyAndStopsAtAHundred) {
    const int armors = Quest("Armor");
    // 8 becomes 9, too low for the quest to count; 100 can't rise but does count. The first round
    // adds nothing, so one starting value serves both.
    for (const auto& [before, after, quests] : {std::tuple{8, 9, 0}, {100, 100, 1}}) {
        for (int copy = 0; copy < 3; ++copy)
            Give("Cloth Helm", before);
        Open("Blacksmith", "MergeButton");
        SelectFirst(3);
        Confirm();
        ReadReward();
        // Taking the result out empties the bags for the next round.
        EXPECT_EQ(TakeOut(Bags(), 1)->Efficiency, after);
        EXPECT_EQ(Quest("Armor"), armors + quests);
    }
}

TEST_F(Blacksmith, CrushesItemsForScrollsEvenWithFullBags) {
    // Four sockets are too few for CrushSockets, so the Dirk must not be listed beside the Mace
    // with its five.
    Give("Dirk", 0, 4);
    Give("Mace", 0, 5);
    Give("Mythic Rod");
    FillBagsTo(InventorySlots);
    for (const auto& [craft, listed, report] :
         {std::tuple{"CrushSockets", "Mace", "You Crushed Mace for Scroll of Sockets"},
          {"CrushSeal", "Mythic Rod", "You Crushed Rod for Scroll of Mythic Seal"}}) {
        Open("Blacksmith", craft);
        EXPECT_EQ(Listed(), Names{listed});
        SelectFirst();
        Confirm();
        EXPECT_EQ(ReadReward(), report);
    }
    // The Mace left slot 2 and the rest moved up, which freed the last slot for its scroll.
    // Crushing the Rod moved that scroll to slot 119 and put the new one into 120, hence the
    // indexes 118 and 119.
    EXPECT_EQ(Carried()[1], "Item Bag");
    EXPECT_EQ(Carried()[118], "Scroll of Sockets");
    EXPECT_EQ(Carried()[119], "Scroll of Mythic Seal");
}

TEST_F(Jeweler, SetsAGemOfANewKindIntoTheFirstEmptySocket) {
    Give("Health", 3);
    Give("Mana", 9);
    *Give("Ring", 0, 1).Sockets[1] = {"Dodge", 7};
    ItemData& dirk = Give("Dirk", 0, 3);
    *dirk.Sockets[1] = {"Health", 40};

    Open("Jeweler", "EquipGems");
    EXPECT_EQ(Listed(), Names{"Dirk"});
    SelectFirst();
    // The Dirk already holds a Health gem, so the loose one is not offered. The ring was left out
    // before, as its one socket is taken.
    EXPECT_EQ(Listed(), Names{"Gem of Mana"});
    player.Tap("BSelect3");
    EXPECT_EQ(player.Text("SocketTitleText"), "Dirk Selected");
    player.Tap("Socket1");
    EXPECT_EQ(player.Text("SocketAbilityValue"), "Increases Max HP by 40");
    player.Tap("SocketsMenu/Close");
    player.Tap("SmithCraft/Craft");
    EXPECT_EQ(player.ReadMessage(), "You need an Item Selected and a Gem Highligted to Equip Gems");

    // The gem is just highlighted here, not moved to the bench with SelectSmith as the Dirk was.
    player.Tap("SSlot1");
    EXPECT_EQ(player.Text("ItemDescValue"), "Gem of Mana, Efficiency: 9");
    player.Snap("workbench-gems");
    EXPECT_EQ(Confirm(), "Are You Sure You Want to Equip your Dirk with Gem of Mana?");
    EXPECT_EQ(player.ReadMessage(), "You Socketed Gem of Mana into Dirk");
    EXPECT_EQ(dirk.Sockets[2]->ItemName, "Mana");
    EXPECT_EQ(dirk.Sockets[2]->Efficiency, 9);
    EXPECT_EQ(Carried(), (Names{"Gem of Health", "Ring", "Dirk"}));
}

TEST_F(Jeweler, CombinesGemsUntilTheirBonusIsFull) {
    for (const int efficiency : {100, 100, 100, 40, 40})
        Give("Health", efficiency);
    for (const int efficiency : {40, 60, 66})
        Give("Dodge", efficiency);
    const int improved = Quest("ImproveGem");

    Open("Jeweler", "CombineGems");
    // Health is missing, because its three gems of 100 are full and the two of 40 are one short of
    // a merge.
    EXPECT_EQ(Listed(), Names(3, "Gem of Dodge"));
    SelectFirst(3);
    EXPECT_EQ(Confirm(), "Are You Sure You Want to Merge your Gems of Dodge?");
    // The best gem, 66, gains 1, and at that point the bonus of Dodge is full, so the gem comes
    // out at 100. Health, further down, simply goes from 50 to 51.
    EXPECT_EQ(ReadReward(), "You Merged 3 Gems of Dodge for Gem of Dodge with 100 Efficiency");

    Give("Health", 50);
    Open("Jeweler", "CombineGems");
    SelectFirst(3);
    Confirm();
    EXPECT_EQ(ReadReward(), "You Merged 3 Gems of Health for Gem of Health with 51 Efficiency");
    // Left are the three full Health gems, the Dodge gem and the new Health gem of 51.
    EXPECT_EQ(Carried().size(), 5U);
    EXPECT_EQ(Quest("ImproveGem"), improved + 2);
}

TEST_F(Jeweler, FusesShardsIntoAGem) {
    // A finished gem of the same kind, which must not be used up as a shard. The new gem gets 10
    // from the best shard, 9 + 1.
    Give("Health", 2);
    for (const int efficiency : {5, 9, 1})
        Give("Health", efficiency).ItemName = ShardItem;
    const int crafted = Quest("CraftGem");

    Open("Jeweler", "CombineShards");
    SelectFirst(3);
    EXPECT_EQ(Confirm(), "Are You Sure You Want to Merge your Shards of Health?");
    EXPECT_EQ(ReadReward(), "You Merged 3 Shards of Health for Gem of Health with 10 Efficiency");
    EXPECT_EQ(Carried(), Names(2, "Gem of Health"));
    EXPECT_EQ(Quest("CraftGem"), crafted + 1);
}

TEST_F(Jeweler, RemovesGemsForGoldWhenSixSlotsAreFree) {
    ItemData& dirk = Give("Dirk", 0, 3);
    *dirk.Sockets[1] = {"Health", 40};
    *dirk.Sockets[3] = {"Dodge", 7};
    // Each pair fails on one condition: 999 Gold is one short with plenty of room, and 115 used
    // slots leave five free where six are needed.
    for (const auto& [gold, items] : {std::pair{999, 1}, {1500, 115}}) {
        player.Account().Currencies->Gold = gold;
        FillBagsTo(items);
        Open("Jeweler", "RemoveGems");
        EXPECT_EQ(player.ReadMessage(), "You Need 6 Inventory Slots Free and 1000 Gold to Remove Sockets");
        EXPECT_FALSE(player.Sees("SmithCraft"));
    }

    // Leaves 114 slots in use, so exactly six are free.
    TakeOut(Bags(), 115);
    Open("Jeweler", "RemoveGems");
    SelectFirst();
    // Choosing the item opens its sockets menu, which has to be closed before the craft button is
    // used.
    player.Tap("SocketsMenu/Close");
    Confirm();
    EXPECT_EQ(player.ReadMessage(),
              "You Removed all Gems in Dirk\nYou have 500 Gold Remaninig\nAll Gems have been added to your Inventory");
    EXPECT_EQ(player.Text("GoldValueMain"), "500");
    ASSERT_EQ(Carried().size(), 116U);
    // The two gems follow the 114 items in the order of their sockets: Health in slot 115, Dodge
    // with its 7 in 116.
    EXPECT_EQ(Carried()[114], "Gem of Health");
    EXPECT_EQ(Bags()[116]->Efficiency, 7);
    EXPECT_TRUE(dirk.Sockets[1]->IsBlank() && dirk.Sockets[3]->IsBlank());
}

} // namespace
} // namespace ombrekin::test

/*
 * Works the bags and the equipment by taps and checks the item card, the dialogs and the records
 * behind them. Items are addressed by one index that starts at 1 and runs on through all bags, and
 * the bags stay packed, so an index means another item as soon as an earlier one leaves. The same
 * button equips, unequips and opens bags, depending on what is selected. The last test plays a
 * long random session and compares everything the heroes own before and after each step.
 */
#include "battle/AreaSystem.h"
#include "core/StoryAreaData.h"
#include "core/records/AllCharData.h"
#include "engine/Text.h"
#include "items/InventoryScreen.h"
#include "items/ItemValues.h"
#include "items/Items.h"
#include "items/Loadout.h"
#include "items/PartyTest.h"
#include "items/QuestSystem.h"

#include <set>

namespace ombrekin::test {
namespace {

class Inventory : public PartyTest {
protected:
    void Open() { player.Tap("InventoryButton"); }

    void Select(int index) {
        // The index starts at 1, so 1 is taken off before dividing: index ItemsPerBag is still on
        // the first tab, and the next one is the first slot of the second.
        const std::string tab = engine::Numbered("Inventory", (index - 1) / GameSystem::ItemsPerBag + 1);
        if (player.CanTap(tab))
            player.Tap(tab);
        const std::string slot = engine::Numbered("Inventory/Slot", (index - 1) % GameSystem::ItemsPerBag + 1);
        // A slot that cannot be tapped is passed over, so selecting in empty bags does nothing.
        if (player.CanTap(slot))
            player.Tap(slot);
    }

    void Use(int index) {
        Select(index);
        player.Tap("EquipButton");
    }

    void LearnDualWield() {
        Hero().LearnedSkills[20] = DualWield;
        Hero().EquippedSkills[FirstLegendarySlot] = 20;
    }

    const std::string& Worn(int slot) { return Hero().EquippedItems[slot]->ItemName; }

    /// Everything in the bags and on the heroes.
    std::multiset<Ref<ItemData>> Belongings() {
        // A multiset counts an item twice if it sits in two slots, which a set would hide. Blank
        // items are left out.
        std::multiset<Ref<ItemData>> items;
        for (const ItemSlots* slots : {&Bags(), &Hero(1).EquippedItems, &Hero(2).EquippedItems})
            std::ranges::remove_copy_if(*slots, std::inserter(items, items.end()), &ItemData::IsBlank);
        return items;
    }
};

TEST_F(Inventory, TheCardDescribesEachKindOfItem) {
    Give({"Crystal Helm", "Dark Armor", "Iron Boots", "Ring", "Kite Shield"});
    Open();
    // The item in slot 1 leaves when it is worn and the rest move up, so the same index puts on
    // all five.
    for (int worn = 0; worn < 5; ++worn)
        Use(1);
    Give({"Legendary Excalibur", "Lightning Resistance", "Scroll of Weapon Enhance", "Item Bag", "Necklace",
          "Mythic Reinforced Shield", "Rune Bow", "Health", "Skull Staff", "Chain Gloves", "Poison Resistance"});
    ItemData& sword = *Bags()[1];
    // Three sockets with only the second one filled give the 1/3 checked below.
    std::tie(sword.MergeLevel, sword.Efficiency, sword.MaxSockets) = std::tuple(3, 12, 3);
    *sword.Sockets[2] = {"Health", 40};
    Bags()[2]->Efficiency = 50;
    // The items were changed behind the screen, so leaving the tab and coming back shows them
    // afresh with nothing selected.
    player.Tap("Inventory2");
    player.Tap("Inventory1");
    EXPECT_FALSE(player.CanTap("EquipButton") || player.CanTap("SocketsButton") || player.CanTap("TrashButton"));
    player.Snap("inventory");

    Select(1);
    player.Snap("inventory-weapon");
    EXPECT_EQ(player.Text("TypeValue"), "Legendary Sword");
    EXPECT_EQ(player.Find("TypeValue").GetLabel().Color, SealColor(1));
    EXPECT_EQ(player.Find("DamageValue").GetLabel().Color, ComparisonColor(1, 0));
    EXPECT_EQ(player.Text("BonusValue"), "Defense");
    EXPECT_EQ(player.Text("SocketsValue"), "1/3");

    player.Tap("SocketsButton");
    EXPECT_FALSE(player.CanTap("Socket4"));
    player.Tap("Socket2");
    player.Snap("sockets");
    EXPECT_EQ(player.Text("SocketAbilityValue"), "Increases Max HP by 40");
    player.Tap("Socket1");
    // The joined texts are empty only if both are.
    EXPECT_EQ(player.Text("SocketAbilityValue") + player.Text("SocketEfficiencyValue"), "");
    player.Tap("SocketsMenu/Close");

    Select(2);
    player.Snap("inventory-shard");
    EXPECT_EQ(player.Text("DescriptionValue"), "Increases Resistance to Lightning by 3");
    EXPECT_FALSE(player.CanTap("EquipButton") || player.Sees("Inventory/DamageText"));
    Select(3);
    player.Snap("inventory-scroll");
    EXPECT_EQ(player.Text("ItemNameValue"), "Scroll of Weapon Enhance");
    Select(6);
    player.Snap("inventory-armor");
    EXPECT_EQ(player.Text("Inventory/DamageText"), "Defense:");

    player.Tap("ShieldSlot");
    EXPECT_EQ(player.Text("EquipButton"), "Unequip");
    // A worn item can be taken off here but not thrown away.
    EXPECT_FALSE(player.CanTap("TrashButton"));
}

TEST_F(Inventory, TheLongestNamesFit) {
    Give({"Scroll of Skill Lightning Vulnerability", "Legendary Reinforced Shield", "Legendary Sledgehammer"});
    Bags()[2]->MaxSockets = 1;
    *Bags()[2]->Sockets[1] = {"All Resistances", ItemSystem::MaxEfficiency};
    Open();
    Select(1);
    player.Snap("inventory-longest-name");
    player.Tap("TrashButton");
    player.Snap("trash-longest");
    player.Tap("DeleteItem/No");
    Select(3);
    player.Snap("inventory-longest-type");
    Select(2);
    player.Tap("SocketsButton");
    player.Tap("Socket1");
    player.Snap("sockets-longest");
}

TEST_F(Inventory, AskingAboutAnItemStoresNothingAndNeedsNoRoom) {
    ItemSystem& items = *Game().ItemSys;
    // One slot is left. The first question must not use it, or the next call could not add its
    // item. With the bags full, a question is still answered without a dialog, and only the
    // attempt to add fails.
    FillBagsTo(InventorySlots - 1);
    EXPECT_EQ(items.AddItem("Leather Armor", false, true, true), "Chest");
    EXPECT_EQ(items.AddItem("Troll Club", false, false, false), "Added");
    EXPECT_EQ(items.AddItem("Troll Club", false, false, true), "3");
    EXPECT_FALSE(player.Sees("FullInv"));
    EXPECT_EQ(items.AddItem("Troll Club", false, false, false), "");
    EXPECT_TRUE(player.Sees("FullInv"));
}

TEST_F(Inventory, TrashingEquipmentLeavesSandAndClosesTheGap) {
    FillBagsTo(26);
    Give({"Dirk", "Mana", "Maul"});
    Open();
    // The 26 fillers put the Dirk at 27, Mana at 28 and Maul at 29. Each deletion moves the rest
    // up, so index 27 is used throughout.
    Select(27);
    player.Tap("TrashButton");
    player.Snap("trash");
    player.Tap("DeleteItem/No");
    EXPECT_EQ(Carried(), 29);

    player.Tap("TrashButton");
    player.Tap("DeleteItem/Yes");
    Select(27);
    player.Tap("TrashButton");
    EXPECT_EQ(player.Text("DeleteNameText"), "Shard of Mana");
    // Deleting a shard gives no sand, so the purse ends with the 1 from the Dirk.
    EXPECT_FALSE(player.Sees("DeleteReward"));
    player.Tap("DeleteItem/Yes");
    EXPECT_EQ(Bags()[27]->ItemName, "Maul");

    Purse().Gold = 1250300;
    player.Tap("OpenCurrency");
    player.Snap("currencies");
    EXPECT_EQ(player.Text("Currencies/SandValue"), "1");
}

TEST_F(Inventory, ABagOpensOnlyWithSevenFreeSlots) {
    Give({"Shard Bag", "Item Bag"});
    FillBagsTo(113);
    Open();
    // The bag uses up its own slot and the draw of 2 puts two items in: 113 - 1 + 2 = 114. That
    // leaves six slots free, so the second bag stays shut.
    player.Dice.Draws = {2};
    Use(1);
    EXPECT_EQ(player.ReadMessage(), "Your Item Bag Added 2 Items to your Inventory");
    EXPECT_EQ(Carried(), 114);
    EXPECT_EQ(Bags()[114]->ItemName, "Shard");

    Use(1);
    player.Snap("full-inventory");
    player.Tap("FullInv/Close");
    EXPECT_EQ(Bags()[1]->ItemType, "Item Bag");
}

TEST_F(Inventory, ASecondWeaponLeavesWithTheFirstIfThereIsRoom) {
    LearnDualWield();
    Give({"Dirk", "Rod", "Gladius"});
    Open();
    Use(1);
    EXPECT_EQ(Worn(OffhandSlot), "Dirk");
    Use(1);
    // The Rod needs both hands, so the joined names show that the off hand is empty.
    EXPECT_EQ(Worn(WeaponSlot) + Worn(OffhandSlot), "Rod");
    EXPECT_EQ(Bags()[Carried()]->ItemName, "Dirk");

    Use(1);
    // What a weapon displaces goes to the end of the bags, so the Dirk has moved up to index 2 by
    // now.
    Use(2);
    ASSERT_EQ(Worn(WeaponSlot) + Worn(OffhandSlot), "GladiusDirk");
    // The single free slot takes the Gladius. The Dirk finds no room and stays in the off hand,
    // but the hero now fights with bare fists.
    FillBagsTo(119);
    player.Tap("WeaponSlot");
    player.Tap("EquipButton");
    player.Tap("FullInv/Close");
    EXPECT_EQ(Worn(WeaponSlot) + Worn(OffhandSlot), "Dirk");
    EXPECT_EQ(Hero().DamageType, "Fist");
}

TEST_F(Inventory, TheTenthPieceFinishesAQuest) {
    Give({"Dark Helm", "Dark Armor", "Dark Pants", "Dark Boots", "Dark Gloves", "Necklace", "Ring", "Ring", "Buckler"});
    Open();
    for (int piece = 0; piece < 9; ++piece) {
        // Checked before each piece, so the quest must still stand at 1 with eight of them on. The
        // ninth makes ten together with the weapon the hero already had.
        EXPECT_EQ(Game().QuestSys->GetQuestProgress("Backpack"), 1);
        Use(1);
    }
    EXPECT_EQ(Game().QuestSys->GetQuestProgress("Backpack"), 2);
}

TEST_F(Inventory, GearCountsAtOnceInTownEvenIfTheMonstersMovedLast) {
    // A monster is the active character here, so refreshing the stats of whoever acts would leave
    // the hero's defense as it was.
    Game().CurrentChars->ActiveSide = "Enemy";
    Game().CurrentChars->ActiveChar = EnemySlots;
    Game().AreaSys->EnterTown(false);
    Give({"Crystal Armor"});
    const int defense = Hero().Defense;
    player.Tap("Town/OpenInventory");
    Use(1);
    EXPECT_GT(Hero().Defense, defense);
    player.Tap("Inventory/Close");
}

TEST_F(Inventory, NoItemIsDuplicatedOrLostOverALongSession) {
    LearnDualWield();
    // The fixed seed makes each run play the same session, so a failing step can be found again.
    engine::SeededRandom whim(7);
    int opened = 0;
    Open();
    for (int step = 0; step < 1500; ++step) {
        if (step % 25 == 0 && Carried() < InventorySlots)
            Give({whim.Range(0, 4) == 0 ? ShardBag : ItemBag});
        if (step % 10 == 0)
            player.Tap("RightButton");
        player.Tap(player.CanTap("Inventory5") ? "Inventory5" : "Inventory1");

        // Equipping only moves items about, so what the heroes own before the step is also what
        // they must own after it. Just an opened bag changes this set.
        auto expected = Belongings();
        const std::string_view wornButton = whim.Pick(EquipmentButtons).Name;
        // Keeps the range valid when the bags are empty.
        const int index = whim.Between(1, std::max(1, Carried()));
        // Has to be fetched before the tap, since an opened bag is no longer in its slot
        // afterwards.
        const Ref<ItemData> picked = Bags()[index];
        if (whim.Range(0, 3) == 0 && player.CanTap(wornButton))
            player.Tap(wornButton);
        else
            Select(index);
        if (player.CanTap("EquipButton"))
            player.Tap("EquipButton");

        if (player.Sees("FullInv"))
            player.Tap("FullInv/Close");
        if (player.Sees("BasicDialog")) {
            // In "Your Item Bag Added 2 Items" the words count from 0, so word 4 is the number.
            const int added = *engine::ParseNumber(engine::Words(player.ReadMessage())[4]);
            expected.erase(picked);
            // New items are stowed at the end. With 114 carried and 2 added, the range covers
            // slots 113 and 114.
            expected.insert(Bags().begin() + Carried() - added + 1, Bags().begin() + Carried() + 1);
            ++opened;
        }
        ASSERT_EQ(Belongings(), expected) << "step " << step;
        // Packed bags have their first free slot right after the last item, or 0 when they are
        // full.
        ASSERT_EQ(FirstFreeSlot(Bags()), Carried() == InventorySlots ? 0 : Carried() + 1) << "step " << step;
    }
    // Makes sure the session really opened bags and came close to filling the inventory, as the
    // checks above would also pass if little happened.
    EXPECT_GT(opened, 15);
    EXPECT_GT(Carried(), 113);
}

} // namespace
} // namespace ombrekin::test

/*
 * Opens chests on the board and checks where their item ends up, and separately which item a chest
 * gives. Scripted draws fix the loot, and the test sets the date and the connection that the
 * scroll depends on. Each chest is set up in the area's data first and then shown by loading the
 * area again.
 */
#include "battle/AreaSystem.h"
#include "core/StoryAreaData.h"
#include "core/records/AllCharData.h"
#include "items/PartyTest.h"

namespace ombrekin::test {
namespace {

using namespace std::chrono_literals;

class Chest : public PartyTest {
protected:
    /// Sets a chest down two tiles from the acting hero and has them open it.
    void OpenOne() {
        // A row is board::Width tiles long, so this is the tile two rows away in the same column.
        const int tile = Hero(Game().CurrentChars->ActiveChar).Position - 2 * board::Width;
        InteractData& chest = *Game().CurrentArea->Area[tile]->Interact;
        chest.ImageName = "Treasure";
        chest.Number = 1;
        Game().AreaSys->ChangeArea();
        player.WaitUntil([this] { return !Game().BlockMovement; });

        player.TapTile(tile);
        player.WaitFor("DropReward");
        EXPECT_EQ(Game().UtilSys->ContentOf(tile), TileContent::Nothing);
        EXPECT_FALSE(Game().InteractObj[1].IsActive());
    }

    /// What a chest holds, once the check of the date that it starts is over.
    std::string Loot() {
        const std::string name = Game().ItemSys->RandomChestItem(true);
        player.Wait(2);
        return name;
    }
};

TEST_F(Chest, ItsItemCanBeWornAndStillIsAfterARestart) {
    // The worn weapon is made weak so that the new one must raise the damage clearly. The stats
    // have to follow before the damage is noted.
    Hero().EquippedItems[WeaponSlot]->Attribute = 1;
    Game().StoryAreaInfo->UpdateStats(Hero());
    const int damage = Hero().Damage;
    player.Dice.Draws = {0};
    OpenOne();
    EXPECT_EQ(player.Text("DropDesc"), "Falchion");
    player.Tap("DropReward/Close");

    player.Tap("InventoryButton");
    if (Game().SelectedHeroIndex != 1)
        player.Tap("LeftButton");
    player.Tap("Inventory/Slot1");
    player.Tap("EquipButton");
    const int raised = Hero().Damage;
    EXPECT_GT(raised, damage + 50);
    player.Tap("Inventory/Close");

    player.Launch();
    EXPECT_EQ(Hero().EquippedItems[WeaponSlot]->ItemName, "Falchion");
    EXPECT_EQ(std::tie(Hero().Damage, Hero().DamageType), std::tuple(raised, "Sword"));
}

TEST_F(Chest, FullBagsLoseTheItemAndTheChestIsGoneAllTheSame) {
    FillBagsTo(InventorySlots);
    const ItemSlots before = Bags();
    OpenOne();
    EXPECT_TRUE(player.Sees("FullInv"));
    EXPECT_EQ(Bags(), before);
}

TEST_F(Chest, OneScrollComesAfterEachTenDaysOfServerTime) {
    const std::string scroll = "Scroll of Random Skill";
    Loot();
    // A call uses the date known so far and starts the check that the next call profits from.
    // Exactly 240 hours bring no scroll, one second more does. The check made offline learns
    // nothing, so the first call online still gives an ordinary item, the second the scroll and
    // the third none.
    player.Host.Today += 240h;
    Loot();
    EXPECT_NE(Loot(), scroll);

    player.Host.Today += 1s;
    player.Http.Offline = true;
    Loot();
    player.Http.Offline = false;
    EXPECT_NE(Loot(), scroll);
    EXPECT_EQ(Loot(), scroll);
    EXPECT_NE(Loot(), scroll);
}

} // namespace
} // namespace ombrekin::test

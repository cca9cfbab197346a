/*
 * Exercises the two shops that sell one offer at a time: the bazaar's daily item, paid in Sand,
 * and the hidden merchant's scroll, paid in Gold. The tests set the clock, the dice and the purse
 * of a simulated player, tap panels by name, then read back messages, labels and account records.
 * Both purchases are tried with enough currency, with one unit too little and with full bags,
 * where the price must stay in the purse.
 */
#include "battle/AreaSystem.h"
#include "core/StoryAreaData.h"
#include "items/ItemSystem.h"
#include "support/Adventurer.h"
#include "town/TownSystem.h"

#include <gtest/gtest.h>

namespace ombrekin::test {
namespace {

class Shops : public testing::Test {
protected:
    Shops() { player.LaunchInTown({"Knight"}, 18); }

    Currency& Purse() { return *player.Account().Currencies; }
    const ItemData& LastItem() { return *player.Account().Items[player.Game().ItemSys->GetLastInventory()]; }

    // Ends when InvAvailSlot() answers 0, its sign for no free slot, so it relies on each scroll
    // taking a slot of its own.
    void FillBags() {
        while (player.Game().ItemSys->InvAvailSlot() != 0)
            player.Game().ItemSys->GiveItem("Scroll of Sockets");
    }

    // The purse is set first because the visit judges it at once: 2999 Gold brings the refusal
    // with no offer to tap.
    void MeetMerchant(int gold) {
        Purse().Gold = gold;
        player.Game().TownSys->VisitHiddenMerchant();
    }

    Adventurer player;
};

TEST_F(Shops, TheItemOfTheDayFollowsTheDateAndTheBestHero) {
    struct Case {
        std::string_view Day;
        int Level;
        std::string_view Type;
        int Grade;
    };
    for (const auto [day, level, type, grade] :
         {Case{"2026-12-01", 5, "Boots", 1}, Case{"2026-12-12", 8, "Helm", 3}, Case{"2026-12-23", 30, "Staff", 7},
          Case{"2026-12-31", 40, "Dagger", 8}}) {
        // Both inputs are replaced before each question, and the level may fall as well as rise:
        // the Knight launched at 18 is put at 5 for the first row and gets grade 1, at 40 for the
        // last and gets grade 8.
        player.Host.Today = *engine::ParseDateTime(day);
        player.Account().Hero[1]->Level = level;
        EXPECT_EQ(player.Game().TownSys->GetBazaarItem(), StoryAreaData::SpecifyItem(type, grade));
    }
}

TEST_F(Shops, TheBazaarTakes100SandForAnItemThatFits) {
    // One short of two prices: the first purchase leaves 99, which the second must refuse.
    Purse().Sand = 199;
    player.Tap("ToBazaar");
    player.Snap("bazaar");
    player.Tap("Bazaar/Buy");
    player.Snap("bazaar-check");
    EXPECT_EQ(player.Text("BazaarSandValue"), "for 100 Sand?\n\nYou currently have: 199 Sand");
    player.Tap("BazaarCheck/Yes");
    EXPECT_EQ(player.ReadMessage(), "Item Purchased Sucessfully");
    EXPECT_EQ(LastItem().ItemName, player.Text("BazaarMainName"));
    EXPECT_EQ(player.Text("SandValueMain"), "99");

    player.Tap("Bazaar/Buy");
    EXPECT_EQ(player.LastSound(), "Error");
    EXPECT_EQ(player.ReadMessage(), "You do not have enough Sand to Purchase this Item");

    // Exactly the price, so that only the lack of room can stop this purchase.
    Purse().Sand = 100;
    FillBags();
    player.Tap("Bazaar/Buy");
    player.Tap("BazaarCheck/Yes");
    EXPECT_TRUE(player.Sees("FullInv"));
    EXPECT_EQ(Purse().Sand, 100);
}

TEST_F(Shops, TheHiddenMerchantMakesHisOfferWhenHeFalls) {
    CharacterData& hero = *player.Account().Hero[1];
    hero.BaseStr = hero.BaseDex = hero.BaseCon = 50'000;
    player.Game().AreaSys->EnterTown(false);
    Purse().Gold = 3000;
    player.EnterLevel("Hidden Cave");
    player.Destination = ExitTarget::Town;
    // The limit ends the loop even if the cave is never finished; the assertion after it then
    // stops the test unless the party stands in the boss area.
    for (int activation = 0; activation < 3000 && !player.InTown() && !player.Sees("SecretShop"); ++activation)
        player.PlayActivation();
    ASSERT_TRUE(player.Game().CurrentArea->IsBossArea());
    EXPECT_EQ(player.Game().CurrentArea->EnemyName[1], "");

    // The notices of the kill's loot lie over the offer.
    while (!player.CanTap("SecretShop/Buy"))
        player.Tap("Close");
    const std::string offer = player.Text("HiddenDesc");
    // Read after the fight, as loot may have added to the 3000 Gold the hero came with.
    const int gold = Purse().Gold;
    player.Tap("SecretShop/Buy");
    EXPECT_EQ(LastItem().ItemType, offer);
    EXPECT_EQ(Purse().Gold, gold - 3000);
}

TEST_F(Shops, TheHiddenMerchantTakes3000GoldForAScrollThatFits) {
    player.EnterLevel("Hidden Cave");
    MeetMerchant(2999);
    EXPECT_EQ(player.ReadMessage(), "Hidden Merchant Smirks at You, He only deals with the Wealthy");

    // Queued before the visit, since the offer is drawn during it; a draw of 2 gives the Scroll of
    // Armor Enhance.
    player.Dice.Draws = {2};
    MeetMerchant(3000);
    player.Snap("hidden-merchant");
    player.Tap("SecretShop/Buy");
    EXPECT_EQ(player.ReadMessage(), "Purchase Completed Sucessfully");
    EXPECT_EQ(LastItem().ItemType, "Scroll of Armor Enhance");
    EXPECT_EQ(Purse().Gold, 0);

    FillBags();
    MeetMerchant(3000);
    player.Tap("SecretShop/Buy");
    EXPECT_EQ(player.ReadMessage(), "Inventory Full");
    EXPECT_EQ(Purse().Gold, 3000);
    EXPECT_FALSE(player.Sees("SecretShop"));
}

} // namespace
} // namespace ombrekin::test

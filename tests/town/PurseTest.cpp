/*
 * Guards the time between a price being asked and being paid. A table of StaleSpend rows drives
 * one test: each row opens a question that can be paid, changes the purse, level or bags behind
 * it, gives the answer and expects a refusal that touches neither the account nor its save. The
 * other tests call Pay and AddCurrency directly, or let a late collection or a restored save
 * change the purse while a panel shows its prices.
 */
#include "core/RecordStreams.h"
#include "core/StoryAreaData.h"
#include "items/ItemSystem.h"
#include "town/BuildingLevels.h"
#include "town/TownSystem.h"
#include "town/Workshop.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace ombrekin::test {
namespace {

using testing::ElementsAre;

/// A panel that asked a price of a purse, which has changed before the answer came.
struct StaleSpend {
    // Serves as the test's name and as part of the snap's, so it must be unique and hold only
    // letters and digits.
    std::string_view Name;
    /// Opens the question while the price can be paid.
    void (*Ask)(Workshop& shop);
    /// Changes the purse or the price as something else in the game could meanwhile.
    void (*Meanwhile)(Workshop& shop);
    // Path of the button that accepts the offer.
    std::string_view Answer;
    /// The game's words for it, in the message box; nothing for a dialog of its own.
    std::string_view Refusal;
    /// The panel now shows what the purse holds.
    bool (*Redrawn)(Workshop& shop);
};

// gtest finds this through the namespace of StaleSpend and prints the row's name in its messages;
// without it, the row would appear as raw bytes.
void PrintTo(const StaleSpend& spend, std::ostream* out) {
    *out << spend.Name;
}

// The using-declarations make public what the table's lambdas call, since those stand outside the
// class and have no access to protected members.
class Purses : public Workshop {
public:
    using Workshop::FillBagsTo;
    using Workshop::Give;
    using Workshop::Open;
    using Workshop::player;
    using Workshop::SelectFirst;

    Currency& Purse() { return *player.Account().Currencies; }
    // Tells by the label's colour whether the panel marks an amount as too small.
    bool ShowsNeed(std::string_view label) {
        return player.Find(label).GetLabel().Color == GameSystem::NeedMaterialColor;
    }
};

class Spends : public Purses, public testing::WithParamInterface<StaleSpend> {};

// The rows take a Workshop, but need what Purses adds. The cast is unchecked and holds only
// because the test runs them on a Spends, which derives from Purses; another kind of Workshop must
// not be passed.
Purses& Shop(Workshop& shop) {
    return static_cast<Purses&>(shop);
}

// None of the lambdas captures anything, which lets them turn into the plain function pointers a
// row holds and the table be constexpr. A row that needs a value has to reach it through the shop
// it is given.
constexpr StaleSpend StaleSpends[] = {
    {
        .Name = "LevelUpAfterThePurseShrank",
        .Ask =
            [](Workshop& shop) {
                // Exactly the price of level 2, so the single Stone taken away afterwards is
                // enough to make the answer fail.
                Shop(shop).Purse() = {.Iron = 100, .Stone = 100};
                Shop(shop).player.Tap("ToMill");
                Shop(shop).player.Tap("MillLevelUp");
            },
        .Meanwhile = [](Workshop& shop) { Shop(shop).Purse().Stone = 99; },
        .Answer = "LevelUpCheck/Yes",
        .Refusal = "You need 100 Iron and 100 Stone to Level Up your Mill",
        .Redrawn =
            [](Workshop& shop) {
                return !Shop(shop).player.CanTap("MillLevelUp") && Shop(shop).ShowsNeed("MillNextCost2") &&
                       Shop(shop).player.Text("StoneValueMain") == "99";
            },
    },
    {
        .Name = "LevelUpAfterTheLevelRose",
        .Ask =
            [](Workshop& shop) {
                // 150 pays the 100 that was asked but not the 200 due once the level is 2. The
                // refusal therefore shows that the price is worked out again at the answer; with
                // the old one the purchase would go through.
                Shop(shop).Purse() = {.Iron = 150, .Stone = 150};
                Shop(shop).player.Tap("ToMill");
                Shop(shop).player.Tap("MillLevelUp");
            },
        .Meanwhile = [](Workshop& shop) { Shop(shop).player.Account().BuildingLevels[Building::Mill] = 2; },
        .Answer = "LevelUpCheck/Yes",
        .Refusal = "You need 200 Iron and 200 Stone to Level Up your Mill",
        .Redrawn =
            [](Workshop& shop) {
                // The level rose behind the panel, so level, price and button must all have caught
                // up.
                return Shop(shop).player.Text("MillLevel") == "2" && Shop(shop).player.Text("MillNextCost1") == "200" &&
                       !Shop(shop).player.CanTap("MillLevelUp");
            },
    },
    {
        .Name = "Recruit",
        .Ask =
            [](Workshop& shop) {
                Shop(shop).Purse().Gold = 500;
                Shop(shop).player.Tap("ToTavern");
                Shop(shop).player.Tap("Tavern/Recruit");
            },
        .Meanwhile = [](Workshop& shop) { Shop(shop).Purse().Gold = 499; },
        .Answer = "RecruitCheck/Yes",
        .Refusal = "You need 500 Gold to Recruit a Hero",
        .Redrawn = [](Workshop& shop) { return Shop(shop).ShowsNeed("RecruitNextCost"); },
    },
    {
        .Name = "Conversion",
        .Ask =
            [](Workshop& shop) {
                // Only a Mill at the top level offers the conversion, and 500 Wood is the least it
                // takes.
                Shop(shop).player.Account().BuildingLevels[Building::Mill] = 10;
                Shop(shop).Purse().Wood = 500;
                Shop(shop).player.Tap("ToMill");
                Shop(shop).player.Tap("MillConvert");
            },
        .Meanwhile = [](Workshop& shop) { Shop(shop).Purse().Wood = 499; },
        .Answer = "ConvertCheck/Yes",
        .Refusal = "You need 500 Wood to Convert it to Gold",
        .Redrawn = [](Workshop& shop) { return !Shop(shop).player.Sees("MillConvert"); },
    },
    {
        .Name = "Barber",
        .Ask =
            [](Workshop& shop) {
                // The single token is the whole price; once it is gone the question is still open
                // but can't be paid.
                Shop(shop).Purse().Barber = 1;
                Shop(shop).player.Tap("Town/ToBarber");
                Shop(shop).player.Tap("ChangeColor");
                Shop(shop).player.Tap("ColorNext");
                Shop(shop).player.Tap("Apply");
            },
        .Meanwhile = [](Workshop& shop) { Shop(shop).Purse().Barber = 0; },
        .Answer = "BarberCheck/Yes",
        .Refusal = "You Need at Least 1 Barber Token to Use the Barber",
        .Redrawn = [](Workshop& shop) { return Shop(shop).player.Text("BarberTokens") == "Current Barber Tokens: 0"; },
    },
    {
        .Name = "GemRemoval",
        .Ask =
            [](Workshop& shop) {
                // The price of the removal exactly. The bags keep enough room, so the one Gold
                // taken away is the only reason to refuse.
                Shop(shop).Purse().Gold = 1000;
                *Shop(shop).Give("Dirk", 0, 3).Sockets[1] = {"Health", 40};
                Shop(shop).Open("Jeweler", "RemoveGems");
                Shop(shop).SelectFirst();
                // The sockets menu that comes with the selection has to be closed before Craft can
                // be tapped.
                Shop(shop).player.Tap("SocketsMenu/Close");
                Shop(shop).player.Tap("SmithCraft/Craft");
            },
        .Meanwhile = [](Workshop& shop) { Shop(shop).Purse().Gold = 999; },
        .Answer = "CraftCheck/Yes",
        .Refusal = "You Need 6 Inventory Slots Free and 1000 Gold to Remove Sockets",
        .Redrawn =
            [](Workshop& shop) {
                // The refusal leads back to the jeweler's first view, and the craft with the old
                // selection is gone.
                return Shop(shop).player.Sees("JewelerInfo") && !Shop(shop).player.Sees("SmithCraft");
            },
    },
    {
        .Name = "CraftWhoseItemIsGone",
        .Ask =
            [](Workshop& shop) {
                // Five sockets are the fewest that can be crushed. The whole inventory is then
                // replaced by blank records, so the answer must look at the item again and not
                // trust what was selected earlier.
                Shop(shop).Give("Dirk", 0, 5);
                Shop(shop).Open("Blacksmith", "CrushSockets");
                Shop(shop).SelectFirst();
                Shop(shop).player.Tap("SmithCraft/Craft");
            },
        .Meanwhile =
            [](Workshop& shop) { Shop(shop).player.Account().Items = FreshArray<ItemData>(InventorySlots + 1); },
        .Answer = "CraftCheck/Yes",
        .Refusal = "You need an Item with 5 or more sockets to Crush for Sockets",
        .Redrawn =
            [](Workshop& shop) { return Shop(shop).player.Sees("SmithInfo") && !Shop(shop).player.Sees("SmithCraft"); },
    },
    {
        .Name = "Sacrifice",
        .Ask =
            [](Workshop& shop) {
                GameData100& account = Shop(shop).player.Account();
                // The party was launched without this Archer, who is put straight into slot 2 to
                // be the one given up.
                account.Hero[2] = Shop(shop).player.Game().StoryAreaInfo->GetCharacter("Archer", "");
                account.Hero[2]->Name = "Wren";
                account.Hero[2]->Level = 40;
                Shop(shop).player.Tap("Town/ToAltar");
                Shop(shop).player.Tap("ToSacrifice");
                // What changes after this question is the room and not a price: the bags are
                // filled. The refusal is then the FullInv panel, so the row leaves Refusal empty.
                Shop(shop).player.Tap("SacStrong");
            },
        .Meanwhile = [](Workshop& shop) { Shop(shop).FillBagsTo(InventorySlots); },
        .Answer = "SacrificeCheck/Yes",
        .Refusal = "",
        .Redrawn = [](Workshop& shop) { return Shop(shop).player.Sees("FullInv"); },
    },
    {
        .Name = "Bazaar",
        .Ask =
            [](Workshop& shop) {
                Shop(shop).Purse().Sand = 100;
                Shop(shop).player.Tap("ToBazaar");
                Shop(shop).player.Tap("Bazaar/Buy");
            },
        .Meanwhile = [](Workshop& shop) { Shop(shop).Purse().Sand = 99; },
        .Answer = "BazaarCheck/Yes",
        .Refusal = "You do not have enough Sand to Purchase this Item",
        .Redrawn =
            [](Workshop& shop) {
                // The price is taken from the bar's own Sand, so the bar must show both the new
                // amount and the colour for too little.
                return Shop(shop).player.Text("SandValueMain") == "99" && Shop(shop).ShowsNeed("SandValueMain");
            },
    },
    {
        .Name = "HiddenMerchant",
        .Ask =
            [](Workshop& shop) {
                Shop(shop).Purse().Gold = 3000;
                // The merchant makes his offer only to a purse that holds 3000 at the visit, so
                // the Gold is set before it and lowered after.
                Shop(shop).player.Game().TownSys->VisitHiddenMerchant();
            },
        .Meanwhile = [](Workshop& shop) { Shop(shop).Purse().Gold = 2999; },
        .Answer = "SecretShop/Buy",
        .Refusal = "Hidden Merchant Smirks at You, He only deals with the Wealthy",
        .Redrawn = [](Workshop& shop) { return !Shop(shop).player.Sees("SecretShop"); },
    },
};

// The question was put while the price could be paid; the answer comes to a purse that can't pay it.
TEST_P(Spends, AStalePriceTakesNothingSaysWhyAndRedrawsThePanel) {
    const StaleSpend& spend = GetParam();
    spend.Ask(*this);
    spend.Meanwhile(*this);
    // Taken after the change and before the answer, so that only what the answer does can make a
    // difference. The whole account is written out, which covers every field the record stream
    // holds, not just the currency at stake.
    const std::string account = WriteAccount(player.Account());
    const std::string saved = player.Files.Contents[player.Game().DataPath];

    player.Tap(spend.Answer);
    player.Snap(fmt::format("stale-{}", spend.Name));
    // Compared inside EXPECT_TRUE, so a failure prints these few words and not two complete
    // accounts.
    EXPECT_TRUE(WriteAccount(player.Account()) == account) << "the account has changed";
    EXPECT_TRUE(player.Files.Contents[player.Game().DataPath] == saved) << "the account has been saved";
    if (spend.Refusal.empty())
        EXPECT_FALSE(player.Sees("BasicDialog"));
    else
        EXPECT_EQ(player.ReadMessage(), spend.Refusal);
    // Judged once the message has been read: with the dialog still on top, a button could be out
    // of reach for that reason alone, and the check would pass without a redraw.
    EXPECT_TRUE(spend.Redrawn(*this));
}

// Views the row's name as a std::string, the type gtest expects from a name generator.
INSTANTIATE_TEST_SUITE_P(Town, Spends, testing::ValuesIn(StaleSpends),
                         [](const auto& spend) { return std::string(spend.param.Name); });

TEST_F(Purses, APurseNeverHoldsLessThanNothing) {
    std::vector<std::string> faults;
    // Faults reported by the game are gathered in this list, so the test can tell a plain refusal
    // from a fault.
    player.ExpectedFaults = &faults;
    Purse() = {.Gold = 5, .Wood = 3};
    ItemSystem& items = *player.Game().ItemSys;

    // The Gold could be paid, but the Wood is one short. Pay() must take all or nothing, so the 5
    // Gold has to stay.
    EXPECT_FALSE(items.Pay({{"Gold", 5}, {"Wood", 4}}));
    EXPECT_THAT((std::vector{Purse().Gold, Purse().Wood}), ElementsAre(5, 3));
    // A currency the purse doesn't know is refused like one it lacks, and is no fault either.
    EXPECT_FALSE(items.Pay({{"Gems", 1}}));
    EXPECT_TRUE(faults.empty());

    // AddCurrency() gives no answer a caller could check, so taking more than there is leaves the
    // amount alone and is reported as a fault.
    items.AddCurrency("Gold", -6);
    EXPECT_EQ(Purse().Gold, 5);
    EXPECT_THAT(faults, ElementsAre("a payment of 6 Gold was asked of a purse holding 5"));

    // Paying down to exactly 0 is allowed.
    EXPECT_TRUE(items.Pay({{"Gold", 5}, {"Wood", 3}}));
    EXPECT_THAT((std::vector{Purse().Gold, Purse().Wood}), ElementsAre(0, 0));
    EXPECT_EQ(faults.size(), 1U);
}

// The production panel was left before the collection's reply came; the tavern's price follows it all the same.
TEST_F(Purses, PricesInSightFollowALateCollection) {
    // The Tavern asks 50 Wood and 50 Stone for level 2, so the 10 Wood on its way from the Mill is
    // just what is missing.
    Purse() = {.Wood = 40, .Stone = 50};
    player.Tap("ToMill");
    player.Tap("CollectMill");
    player.Tap("Production/Back");
    player.Tap("ToTavern");
    EXPECT_FALSE(player.CanTap("TavernLevelUp"));
    player.WaitFor("BasicDialog");
    player.ReadMessage();
    // The bonus drawn with the collection may be Wood too, so 50 is the least and not the exact
    // amount.
    EXPECT_GE(Purse().Wood, 50);
    EXPECT_TRUE(player.CanTap("TavernLevelUp"));
    EXPECT_EQ(player.Text("WoodValueMain"), std::to_string(Purse().Wood));
}

// A restore asked for in the hidden menu lands while a level-up waits for its answer, and leaves less than it costs.
TEST_F(Purses, ALevelUpAnsweredAfterARestoreIsRefused) {
    // The amounts the restore will bring back. The 500 of each written after the menu has opened
    // are what the level-up sees when it asks.
    Purse() = {.Iron = 10, .Wood = 10, .Stone = 10};
    player.Tap("Town/OpenSettings");
    // The menu takes several taps on the same spot to appear, and the loop goes on until it does.
    while (!player.Sees("BackupMenu"))
        player.Tap("BackupSpot");
    Purse() = {.Iron = 500, .Wood = 500, .Stone = 500};
    player.Tap("Restore0");
    // Confirms the restore, which takes effect only later; the taps up to the Mill's question come
    // before it.
    player.Tap("BackupCheck/Yes");
    player.Tap("BackupMenu/Close");
    player.Tap("ToMill");
    player.Tap("MillLevelUp");

    player.WaitFor("BasicDialog");
    EXPECT_EQ(player.ReadMessage(), "Old Save Restored");
    // The open question has been rewritten: the price is the same, but it now names the restored
    // amounts.
    EXPECT_EQ(player.Text("LevelUpText"), "Do you want to Level Up your Mill?\n\nIt will Cost 100 Iron and 100 Stone."
                                          "\n\nYou Currently Have 10 Iron and 10 Stone");
    EXPECT_FALSE(player.CanTap("MillLevelUp"));
    // Yes can still be tapped, so the refusal has to come from checking the purse at the answer,
    // as the greyed button beneath can't prevent it.
    player.Tap("LevelUpCheck/Yes");
    EXPECT_EQ(player.ReadMessage(), "You need 100 Iron and 100 Stone to Level Up your Mill");
    EXPECT_EQ(player.Account().BuildingLevels[Building::Mill], 1);
    EXPECT_THAT((std::vector{Purse().Iron, Purse().Stone}), ElementsAre(10, 10));
}

} // namespace
} // namespace ombrekin::test

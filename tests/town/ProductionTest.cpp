/*
 * Checks the daily collection from the Mill, Mine and Quarry and the conversion of a top-level
 * building's material to gold. A collection is answered by the server, so its dialog appears some
 * time after the tap. The waiting time is tested by moving player.Host.Today by hand, each step
 * counting from the one before.
 */
#include "support/Player.h"
#include "town/BuildingLevels.h"
#include "town/Yields.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace ombrekin::test {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

class Production : public testing::Test {
protected:
    Production() { player.LaunchInTown(); }

    Currency& Purse() { return *player.Account().Currencies; }

    // Waits for the dialog, as the reply is not there when the tap returns. Without a name for the
    // snap, none is taken.
    std::string Collect(std::string_view building, std::string_view snap = "") {
        player.Tap(fmt::format("Collect{}", building));
        player.WaitFor("BasicDialog");
        if (!snap.empty())
            player.Snap(snap);
        return player.ReadMessage();
    }

    Player player;
};

TEST_F(Production, EachBuildingYieldsOnceIn22HoursWithABonusFromTheBest) {
    player.Account().BuildingLevels[Building::Quarry] = 4;
    player.Tap("ToMill");
    // A draw of 1 makes the bonus Iron. Its 25 is what the level 4 Quarry yields, the best of the
    // three, and not the Mill's own 10.
    player.Dice.Draws = {1};
    EXPECT_EQ(Collect("Mill", "collected"),
              "You have Collected 10 Wood\nYou now have 10 Wood\nYou Recieved 25 Iron from Wathcing an Ad");
    EXPECT_EQ(player.Text("IronValueMain"), "25");
    EXPECT_THAT(Collect("Quarry"), StartsWith("You have Collected 25 Stone"));

    // After a new launch the time of the last collection has to come from the save.
    player.Launch();
    player.Tap("ToMill");
    // With the server's clock gone back, whole days of the wait are left out.
    player.Host.Today -= 5h;
    // Five hours before the collection, 22 + 5 = 27 hours are left; without the whole day that is
    // 3.
    EXPECT_EQ(Collect("Mill"), "You Must Wait 3 Hours 0 Minutes Before Collecting the Mill again");
    player.Host.Today += 5h + 90min;
    // The clock now stands 90 minutes after the collection: 22 hours less 1:30 leaves 20:30.
    EXPECT_EQ(Collect("Mill"), "You Must Wait 20 Hours 30 Minutes Before Collecting the Mill again");
    player.Host.Today += 20h + 30min;
    // Exactly 22 hours is still too early; the next minute is the first that counts.
    EXPECT_EQ(Collect("Mill"), "You Must Wait 0 Hours 0 Minutes Before Collecting the Mill again");
    player.Host.Today += 1min;
    EXPECT_THAT(Collect("Mill"), StartsWith("You have Collected 10 Wood"));
}

TEST_F(Production, NothingIsCollectedOffline) {
    player.Http.Offline = true;
    player.Tap("ToMine");
    EXPECT_THAT(Collect("Mine"), StartsWith("You Cannot Connect to the Server."));
    EXPECT_EQ(Purse().Iron, 0);
    // An unset time means the failed try has not started a new wait.
    EXPECT_EQ(player.Account().MineCollect, "");
}

TEST_F(Production, ADoubleTapCollectsOnce) {
    player.Tap("ToMine");
    player.Tap("CollectMine");
    player.Tap("CollectMine");
    player.Wait(2);
    EXPECT_THAT(player.ReadMessage(), StartsWith("You have Collected 10 Iron"));
    // One yield of 10 and one bonus of 10. The bonus may be any of the three materials, so only
    // their sum is certain.
    EXPECT_EQ(Purse().Iron + Purse().Wood + Purse().Stone, 20);
}

TEST_F(Production, ATopLevelBuildingConvertsItsMaterialToGold) {
    player.Account().BuildingLevels[Building::Mill] = 10;
    // A conversion takes 500, so 550 Wood leaves 50 and 7 Gold becomes 507. The 600 Iron would
    // also do, but the Mine is below its top level and offers none.
    Purse() = {.Gold = 7, .Iron = 600, .Wood = 550};
    player.Tap("ToMill");
    EXPECT_FALSE(player.Sees("MineConvert"));
    EXPECT_TRUE(player.CanTap("QuarryLevelUp"));

    player.Tap("MillConvert");
    player.Snap("convert-check");
    EXPECT_EQ(player.Text("ConvertText"),
              "Are You Sure You Want Convert 500 Wood to 500 Gold?\n\nYou Currently Have 7 Gold and 550 Wood");
    player.Tap("ConvertCheck/Yes");
    EXPECT_EQ(Purse().Gold, 507);
    EXPECT_EQ(Purse().Wood, 50);
    EXPECT_FALSE(player.Sees("MillConvert"));
    // The remaining 50 Wood no longer pays for the Quarry, so the other buildings' buttons must be
    // redrawn too.
    EXPECT_FALSE(player.CanTap("QuarryLevelUp"));
}

TEST(Yields, AreWhatThePanelPromises) {
    for (const Producer& producer : Producers) {
        for (int level = 1; level <= 9; ++level) {
            EXPECT_EQ(BonusText(*FindPlan(producer.Name), level),
                      fmt::format("{} {} Per Day", DailyYield(level), producer.Material));
        }
    }
    EXPECT_EQ(DailyYield(10), 50);
}

} // namespace
} // namespace ombrekin::test

/*
 * Follows the leaderboard from the server's reply to the panel, the report of a player and the
 * entry to Sky City. Replies arrive some time after the request, so the tests wait for a panel
 * before they read it. Server keeps the names sent to it, while a handler set as Http.Answer
 * receives the request itself and lets a test see its exact address.
 */
#include "battle/AreaSystem.h"
#include "core/UISystem.h"
#include "support/Adventurer.h"
#include "town/TownSystem.h"
#include "world/Zones.h"

#include <gtest/gtest.h>

namespace ombrekin::test {
namespace {

class Leaderboards : public testing::Test {
protected:
    Leaderboards() { player.LaunchInTown(); }

    void View() {
        player.Tap("ToHall");
        player.Tap("Leaderboards");
        player.WaitFor("Leaderboard");
    }

    // Asks for Sky City directly, without the map. The rift level is judged only after
    // EnterSkyCity is tapped, and the leaderboard closes whether the party is let in or not.
    void KnockAtSkyCity() {
        player.Game().TownSys->LaunchZone("Sky City", false);
        player.WaitFor("Leaderboard");
        player.Tap("EnterSkyCity");
        EXPECT_FALSE(player.Sees("Leaderboard"));
    }

    Adventurer player;
};

TEST_F(Leaderboards, ShowTheFirstTenNamesAndReportTheOneChosen) {
    // Twelve names for ten rows, percent-encoded as they travel in an address. The tenth holds a
    // space and an ampersand.
    for (const std::string name : {"Rook", "Marigold", "Old%20Tam", "Vesper", "Quill", "Ironside", "Wren", "Hob",
                                   "Sable", "Rude%20%26%20Loud", "Late", "Later"})
        player.Server.Answer({"GET", "/SendLeader.php?name=" + name});
    View();
    player.Snap("leaderboard");
    EXPECT_EQ(player.Text("Leader1"), "Rook");
    // The server knows an eleventh name, but no row shows it, so it can't be chosen.
    EXPECT_FALSE(player.Game().TownSys->SetReportName(11));

    std::string asked;
    player.Http.Answer = [&](const engine::HttpRequest& request) {
        asked = request.Url;
        return engine::HttpReply{.Status = 200};
    };
    player.Tap("Report10");
    player.Snap("report-check");
    player.Tap("ReportCheck/Yes");
    player.WaitFor("BasicDialog");
    EXPECT_EQ(player.ReadMessage(), "Player Reported");
    // The name must be encoded again on its way out: a bare ampersand would end the name parameter
    // after "Rude ".
    EXPECT_EQ(asked, "http://server.test/SendReport.php?name=Rude%20%26%20Loud");
}

TEST_F(Leaderboards, AnEmptyListAndTheResetLine) {
    View();
    EXPECT_EQ(player.Text("Leader1"), "No One Has Cleared Yet");
    EXPECT_FALSE(player.Sees("Report1"));

    // A word that is no date gives N/A, a date written year first gives Next Clear, and the form
    // with slashes is shown as it came.
    const std::pair<std::string, std::string> cases[] = {
        {"Empty", "N/A"}, {"soon", "N/A"}, {"2026-12-24", "Next Clear"}, {"12/25/2026", "12/25/2026"}};
    for (const auto& [reply, shown] : cases) {
        player.Game().LeaderboardTime = reply;
        player.Game().UISys->ContinueLeaderboard();
        EXPECT_EQ(player.Text("ArenaResetText"), "Leaderboard Reset: " + shown);
    }
}

TEST_F(Leaderboards, SkyCityOpensAtRift12AndItsConquerorIsListed) {
    // The rift level is high enough here, so staying in town shows that a leaderboard opened from
    // the hall lets nobody in.
    player.Account().MaxRift = 12;
    View();
    player.Tap("EnterSkyCity");
    EXPECT_TRUE(player.InTown());
    player.Tap("AdvancedScreen/Back");

    // One below the level that is asked for.
    player.Account().MaxRift = 11;
    KnockAtSkyCity();
    EXPECT_EQ(player.ReadMessage(), "You Must Have Compelted a Level 12 Rift to Enter Sky City");

    player.Account().MaxRift = 12;
    KnockAtSkyCity();
    EXPECT_EQ(player.ReadMessage(), "Entering Sky City, Difficulty Set to Mythic. You can lower it in the Tavern");
    EXPECT_EQ(player.Account().Difficulty, 7);
    EXPECT_EQ(player.Account().LevelName, "Sky City");
    EXPECT_FALSE(player.Sees("Town"));

    // Leaving with the campaign complete sends the account's name to the server; the wait gives
    // that request time to arrive before the list is read.
    player.Game().AreaSys->LeaveArea(ExitTarget::Zone(CampaignComplete), "Right");
    player.Wait(1);
    EXPECT_EQ(player.Server.Answer({"GET", "/GetLeader.php"}).Body, player.Account().AccountName);
}

TEST_F(Leaderboards, AReplyThatFindsThePartyGoneOpensNothing) {
    player.Game().TownSys->LaunchZone("Sky City", false);
    // The party enters a level while the reply is still on its way, and the late reply must not
    // open a panel over it.
    player.EnterLevel("Swamp 1");
    player.Wait(1);
    EXPECT_FALSE(player.Sees("Leaderboard"));
}

} // namespace
} // namespace ombrekin::test

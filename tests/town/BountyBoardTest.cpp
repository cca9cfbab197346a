/*
 * Checks that the board shows as many rows as its building level allows and that finished bounties
 * are paid one after the other, each with its own reward dialog.
 */
#include "support/Player.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace ombrekin::test {
namespace {

TEST(BountyBoard, ShowsARowForEachLevelAndPaysOneBountyATap) {
    Player player;
    player.LaunchInTown();
    player.Tap("ToBounties");
    EXPECT_TRUE(player.Sees("Bounty1Reward"));
    EXPECT_FALSE(player.Sees("Bounty2Reward"));
    player.Tap("Bounties/Back");

    player.Account().BuildingLevels[Building::Bounties] = 2;
    // The copied container holds pointers, so setting Progress through it changes the account's
    // own bounties.
    const auto finished = player.Account().Bounties;
    for (const int row : {1, 2})
        finished[row]->Progress = finished[row]->FinalProgress;
    player.Tap("ToBounties");
    EXPECT_EQ(player.Text("Bounty1Info"),
              fmt::format("{0} ({1}/{1})", finished[1]->Description, finished[1]->Progress));
    EXPECT_EQ(player.Text("Bounty2Reward"), finished[2]->Reward + " Gold");
    EXPECT_TRUE(player.Sees("Bounty1Complete"));
    EXPECT_FALSE(player.Sees("Bounty2Complete"));
    // Opening the board has already paid bounty 1, before any tap on Accept. Bounty 2 follows with
    // the first Accept, and the second Accept closes the dialog.
    EXPECT_EQ(player.Text("GoldValueMain"), finished[1]->Reward);
    player.Snap("bounty-reward");

    player.Tap("BountyReward/Accept");
    player.Tap("BountyReward/Accept");
    EXPECT_FALSE(player.Sees("BountyReward"));
    EXPECT_EQ(player.Account().Currencies->Gold, std::stoi(finished[1]->Reward) + std::stoi(finished[2]->Reward));
    EXPECT_FALSE(player.Sees("Bounty1Complete"));
    player.Snap("bounty-board");
}

} // namespace
} // namespace ombrekin::test

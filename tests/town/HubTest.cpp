/*
 * Covers the ways out of the town: into each building and back, and over the world map into a
 * level. Two progress values steer the map: the account's decides how far the worlds can be paged,
 * the leader's which levels are open, and the leader's SideAreas flags do the same for side areas.
 * The tests set these before tapping LeaveTown, which opens the map. Launches are then judged by
 * the account's level name and area, or by the story, tutorial or leaderboard panel they bring up.
 */
#include "core/StoryAreaData.h"
#include "support/Player.h"
#include "town/TownSystem.h"
#include "world/Worlds.h"
#include "world/Zones.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace ombrekin::test {
namespace {

using testing::StartsWith;

class Hub : public testing::Test {
protected:
    Hub() { player.LaunchInTown(); }

    // Party slots count from 1, so the leader is the hero in slot 1.
    CharacterData& Leader() { return *player.Account().Hero[1]; }

    // Gives the account and the leader the same progress, so neither holds the other back. A test
    // about a difference between the two has to set the fields itself.
    void OpenMapOf(int world, int progress) {
        player.Account().WorldNumber = world;
        player.Account().Progress = Leader().Progress = progress;
        player.Tap("LeaveTown");
    }

    Player player;
};

TEST_F(Hub, TheBarShowsThePurseAndShortensGreatAmounts) {
    *player.Account().Currencies = {.Gold = 1'234'567, .Iron = 99'999, .Wood = 99'998, .Stone = 40};
    // The currencies were replaced behind the bar's back; a visit to the Tavern and back makes it
    // show them.
    player.Tap("ToTavern");
    player.Tap("Tavern/Back");
    player.Snap("town");
    // Amounts are cut and not rounded: 1'234'567 becomes 1234k and 99'999 becomes 99k. Shortening
    // begins at 99'999, as 99'998 is still written out.
    EXPECT_EQ(player.Text("GoldValueMain"), "1234k");
    EXPECT_EQ(player.Text("IronValueMain"), "99k");
    EXPECT_EQ(player.Text("WoodValueMain"), "99998");
    EXPECT_EQ(player.Text("StoneValueMain"), "40");
}

// The panel's name is also the first part of the path to its Back button: "Production" leads to
// "Production/Back".
struct Visit {
    const char* Button;
    const char* Panel;
};

// Adds a Visit to the Hub fixture, so each row of the table runs as a test of its own in a newly
// launched town.
class EachBuilding : public Hub, public testing::WithParamInterface<Visit> {};

TEST_P(EachBuilding, OpensOverTheTownAndHasAWayBack) {
    const auto [button, panel] = GetParam();
    player.Tap(button);
    EXPECT_TRUE(player.Sees(panel));
    // The open panel has to cover the town, or the party could leave from beneath it.
    EXPECT_FALSE(player.CanTap("LeaveTown"));
    player.Snap(fmt::format("town-{}", panel));
    player.Tap(fmt::format("{}/Back", panel));
    EXPECT_TRUE(player.CanTap("LeaveTown"));
}

// Tests are named after the button, because gtest needs unique names and three buttons share the
// Production panel.
INSTANTIATE_TEST_SUITE_P(Town, EachBuilding,
                         testing::Values(Visit{"ToMill", "Production"}, Visit{"ToMine", "Production"},
                                         Visit{"ToQuarry", "Production"}, Visit{"ToTavern", "Tavern"},
                                         Visit{"ToHall", "AdvancedScreen"}, Visit{"ToAltar", "Altar"},
                                         Visit{"ToBlacksmith", "Blacksmith"}, Visit{"ToJeweler", "Jeweler"},
                                         Visit{"ToBounties", "Bounties"}, Visit{"ToBank", "Bank"},
                                         Visit{"ToBarber", "Barber"}, Visit{"ToRifts", "Rifts"},
                                         Visit{"ToArena", "Arena"}, Visit{"ToBazaar", "Bazaar"}),
                         [](const auto& visit) { return visit.param.Button; });

TEST_F(Hub, ANewLeaderHasOnlyTheFirstLevelOpen) {
    player.Tap("LeaveTown");
    player.Snap("world-map-locked");
    // Progress runs one ahead of the levels: 2 opens Level1 and leaves Level2 locked.
    EXPECT_EQ(Leader().Progress, 2);
    EXPECT_TRUE(player.CanTap("World/Level1"));
    EXPECT_FALSE(player.Sees("World/Level1/Lock"));
    EXPECT_TRUE(player.Sees("World/Level2/Lock"));
    for (const char* closed : {"World/Level2", "World/Side1", "PreviousWorld", "NextWorld"}) {
        EXPECT_FALSE(player.CanTap(closed)) << closed;
    }
    player.Tap("World/ToTown");
    EXPECT_TRUE(player.Sees("Town") && !player.Sees("World"));
}

TEST_F(Hub, PagingFollowsTheAccountButLevelsFollowTheLeader) {
    // Only the account moves on; the leader stays at 2, so the Desert can be looked at while its
    // first level is closed.
    player.Account().Progress = 15;
    // Side areas are numbered across worlds: 5 is the Desert's Side2, just as 4 is its Side1.
    Leader().SideAreas[5] = true;
    player.Tap("LeaveTown");
    player.Tap("NextWorld");
    EXPECT_EQ(player.Text("WorldTitle"), "Act I - The Desert");
    EXPECT_FALSE(player.CanTap("World/Level1"));
    EXPECT_TRUE(player.CanTap("World/Side2"));
    EXPECT_FALSE(player.CanTap("NextWorld"));
    player.Tap("PreviousWorld");
    EXPECT_EQ(player.Find("World/Level10").Child(1).Text(), "Swamp 10");
}

TEST_F(Hub, EveryWorldShowsItsOwnLevelsWithinReach) {
    // Opens the side areas a new leader has closed, so that only the world's own counts decide
    // what can be tapped.
    Leader().SideAreas.flip();
    OpenMapOf(1, CampaignComplete);
    for (int number = 1; number <= WorldCount; ++number) {
        const WorldEntry& world = *FindWorld(number);
        player.Snap(fmt::format("world-map-{:02}", number));
        // Runs over every button place the map has and not just this world's, so a button left
        // over from a larger world would be caught.
        for (int place = 1; place <= MaxWorldZones; ++place) {
            EXPECT_EQ(player.CanTap(fmt::format("World/Level{}", place)), place <= world.ZoneCount) << number;
        }
        for (int place = 1; place <= MaxWorldSideAreas; ++place) {
            EXPECT_EQ(player.CanTap(fmt::format("World/Side{}", place)), place <= world.SideCount) << number;
        }
        if (number < WorldCount) {
            player.Tap("NextWorld");
        }
    }
    EXPECT_EQ(player.Find("World/Level10").Child(1).Text(), "Sky City");
    EXPECT_FALSE(player.CanTap("NextWorld"));
}

TEST_F(Hub, ALevelButtonTakesThePartyIntoItsFirstArea) {
    Leader().SideAreas[4] = true;
    OpenMapOf(2, 15);
    player.Tap("World/Side1");
    EXPECT_EQ(player.Account().LevelName, "Side Area 4");
    EXPECT_EQ(player.Game().CurrentArea, player.Account().Zone[1]);
    EXPECT_NE(Leader().Position, 0);
    EXPECT_FALSE(player.Sees("World") || player.Sees("Town"));
}

TEST_F(Hub, AnActsLastLevelTellsItsStoryAndWarns) {
    // Seven story pages have been told, so the launch must show page 8.
    player.Account().AccountQuests[StoryQuestSlot]->Progress = 7;
    OpenMapOf(4, 43);
    player.Tap("World/Level7");
    player.Snap("act-warning");
    EXPECT_THAT(player.ReadMessage(), StartsWith("After defeating the Boss you will clear this Act."));
    EXPECT_TRUE(player.Sees("Story"));
    EXPECT_EQ(player.Game().StoryAreaInfo->StoryPanel, 8);
}

TEST_F(Hub, EarlyLaunchesEachTeachOneMorePage) {
    player.Account().AccountQuests[TutorialQuestSlot]->Progress = 10;
    OpenMapOf(1, 2);
    player.Tap("World/Level1");
    EXPECT_EQ(player.Game().StoryAreaInfo->TutorialPanel, 11);
    // The launch has to move the quest on as well, or the next one would teach page 11 again.
    EXPECT_GT(player.Account().AccountQuests[TutorialQuestSlot]->Progress, 10);
}

TEST_F(Hub, SkyCityIsEnteredOnlyThroughItsLeaderboard) {
    OpenMapOf(10, SkyCityZone);
    player.Tap("World/Level10");
    // The tap only asks for the leaderboard. The panel comes later, and until the party enters
    // from there it remains in town.
    player.WaitFor("Leaderboard");
    EXPECT_EQ(player.Account().CurrentAreaNumber, ExitTarget::Town);
    EXPECT_NE(player.Account().LevelName, "Sky City");
}

TEST_F(Hub, AnUnknownLevelLaunchesNothing) {
    // A known name is put in first, so that any change made by the failed launch would show.
    player.Account().LevelName = "Swamp 3";
    player.Game().TownSys->LaunchZone("Sky City Completed", false);
    EXPECT_EQ(player.Account().LevelName, "Swamp 3");
    EXPECT_EQ(player.Account().CurrentAreaNumber, ExitTarget::Town);
}

} // namespace
} // namespace ombrekin::test

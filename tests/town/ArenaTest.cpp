/*
 * Plays arena matches against a party enlisted on the test's server and checks the streak, the
 * rewards and the weekly reset. BeginMatch enlists the rivals first and then asks for a fight, so
 * that they are there to be found; FightItOut closes the opening dialog, plays until the party is
 * back in town and returns the message shown there. The run of wins is kept as the arena's
 * building level, which Streak reads and writes. VisitAt moves the clock to test the reset.
 */
#include "town/Arena.h"

#include "core/RecordStreams.h"
#include "core/StoryAreaData.h"
#include "core/records/AllCharData.h"
#include "core/records/ArenaData.h"
#include "items/QuestSystem.h"
#include "support/Adventurer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace ombrekin::test {
namespace {

constexpr std::string_view Lost = "You have Lost your Arena Match and Your Wins have been Reset";

class Arena : public testing::Test {
protected:
    Arena() { player.LaunchInTown({"Knight", "Archer", "Wizard", "Barbarian"}, 15); }

    int& Streak() { return player.Account().BuildingLevels[Building::Arena]; }

    ArenaData Rivals(int level) {
        ArenaData party{.PartyRating = 321, .AccountName = "Rook"};
        // Slots count from 1, so Enemy[0] is left as it was made. Health is filled last, because
        // MaxHP has to be worked out for the new level first.
        for (int slot = 1; const char* heroClass : {"Knight", "Archer", "Rogue", "Wizard"}) {
            CharacterData& hero = *(party.Enemy[slot++] = player.Game().StoryAreaInfo->GetCharacter(heroClass, ""));
            hero.Level = level;
            player.Game().StoryAreaInfo->UpdateStats(hero);
            hero.CurHP = hero.MaxHP;
        }
        return party;
    }

    // The address carries the same name and rating for whatever party is passed, the empty one
    // included.
    void Enlist(const ArenaData& party) {
        player.Server.Answer({"PUT", "/SendPlayerData.php?rating=321&name=Rook", WriteArena(party)});
    }

    void Challenge() {
        player.Tap("ToArena");
        player.DismissPopUps();
        player.Tap("Fight");
    }

    void BeginMatch(const ArenaData& rivals) {
        Enlist(rivals);
        Challenge();
        player.WaitFor("ArenaDialog");
    }

    std::string FightItOut() {
        player.Tap("ArenaDialog/Close");
        // The limit keeps a battle that never ends from hanging the test; the check for the town
        // then fails instead.
        for (int activation = 0; activation < 500 && !player.InTown(); ++activation)
            player.PlayActivation();
        EXPECT_TRUE(player.Sees("Town"));
        return player.ReadMessage();
    }

    /// The reset date that the panel shows on a visit at that time.
    std::string VisitAt(std::string_view time) {
        // The text must be a valid date and time, since the parsed result is used without a check.
        player.Host.Today = *engine::ParseDateTime(time);
        player.Tap("ToArena");
        player.DismissPopUps();
        player.Wait(1);
        const std::string shown = player.Text("ArenaResetValue");
        player.Tap("Arena/Back");
        return shown;
    }

    Adventurer player;
};

TEST(OpponentRating, IsWorkedOutInSinglePrecision) {
    EXPECT_EQ(OpponentRating(1000, 0), 700);
    EXPECT_EQ(OpponentRating(333, 5), 299);
    // The expected 1099 instead of a round 1100 pins the single-precision result, which the same
    // sum in double could change.
    EXPECT_EQ(OpponentRating(1000, 10), 1099);
}

TEST_F(Arena, AWinRaisesTheStreakAndTheTenthCountsForTheQuest) {
    const int questBefore = player.Game().QuestSys->GetQuestProgress("Arena");
    // The rounds go from 8 to 9 and from 9 to 10 wins, and only the second moves the quest. A loss
    // would set the streak back to 0 and keep the loop going, so it also stops at the first
    // failure.
    for (Streak() = 8; Streak() < 10 && !HasFailure();) {
        const int next = Streak() + 1;
        BeginMatch(Rivals(1));
        EXPECT_EQ(player.Text("ArenaMsg"), "You have Started an Arena Fight vs Rook with Party Rating of 321");
        EXPECT_EQ(FightItOut(), fmt::format("You have Won! You are at {} Wins in a Row in the Arena", next));
        EXPECT_EQ(player.Game().QuestSys->GetQuestProgress("Arena") - questBefore, next == 10 ? 1 : 0);
    }
    player.Launch();
    EXPECT_EQ(Streak(), 10);
}

TEST_F(Arena, ALossEndsTheStreakAndKeepsTheRewardsTaken) {
    Streak() = 4;
    // With the last reward slot marked as taken, the opening message adds that there is nothing
    // more to win this week.
    player.Account().ArenaReward[ArenaRewardSlots] = true;
    // Rivals of level 40 against a party of level 15 make the loss certain enough to build the
    // test on.
    BeginMatch(Rivals(40));
    player.Snap("arena-match");
    EXPECT_THAT(player.Text("ArenaMsg"), testing::EndsWith("\nYou have Reached the Max Rewards for Arena this Week"));
    const AllCharData& sides = *player.Game().CurrentChars;
    EXPECT_EQ(sides.Hero[1]->Position, 43);
    EXPECT_EQ(sides.Enemy[4]->Position, 24);
    EXPECT_EQ(sides.Enemy[4]->Name, "Rook Wizard");

    EXPECT_EQ(FightItOut(), Lost);
    EXPECT_EQ(Streak(), 0);
    // Only the last slot was set by hand. The first was paid on the visit that began the match,
    // and losing does not take it back.
    EXPECT_TRUE(player.Account().ArenaReward[1]);
}

TEST_F(Arena, LeavingTheGameForfeitsTheMatch) {
    Streak() = 2;
    BeginMatch(Rivals(1));
    // The game is started again in the middle of the match, and the loss is reported on that next
    // start.
    player.Launch();
    EXPECT_EQ(player.ReadMessage(), Lost);
    EXPECT_EQ(Streak(), 0);
}

TEST_F(Arena, OddPartiesCanBeFoughtButAnEmptyOneIsAFailedDownload) {
    // A party without fighters arrives but is treated like a failed connection, so no match
    // begins.
    Enlist({});
    Challenge();
    player.WaitFor("BasicDialog");
    EXPECT_EQ(player.ReadMessage(), "Could Not Connect to Arena Server");
    player.Tap("Arena/Back");

    ArenaData odd = Rivals(5);
    odd.Enemy[1] = Fresh<CharacterData>();
    odd.Enemy[2]->ImageName = "Chimera";
    odd.Enemy[2]->ProjectileName = "Comet";
    // Both slots now refer to the same character, next to a blank first slot and names of pictures
    // that the game may not have. The match must still draw and be winnable.
    odd.Enemy[3] = odd.Enemy[2];
    BeginMatch(odd);
    player.CheckBoard();
    EXPECT_THAT(FightItOut(), testing::StartsWith("You have Won!"));
}

TEST_F(Arena, AnOpponentIsOnlyMetInTownWithFourHeroes) {
    Challenge();
    EXPECT_FALSE(player.CanTap("Fight"));
    // The party loses its fourth member while the search is still running, so the opponent that
    // arrives must not start a match.
    player.Account().PartyIndex[4] = 0;
    player.Wait(1);
    EXPECT_FALSE(player.Account().InArena);
    player.Tap("Fight");
    EXPECT_EQ(player.ReadMessage(), "You Must have 4 Characters in your Party to Fight in the Arena");

    player.Account().PartyIndex[4] = 4;
    player.Tap("Fight");
    player.Tap("Arena/Back");
    player.EnterLevel("Swamp 1");
    // The second search is overtaken by a level. Zone[1] must still be the very same area
    // afterwards, because a match beginning now would replace the board under the party.
    const Ref<AreaData> swamp = player.Game().CurrentArea;
    player.Wait(1);
    EXPECT_FALSE(player.Account().InArena);
    EXPECT_EQ(player.Account().Zone[1], swamp);
}

TEST_F(Arena, ALateOpponentCallsThePartyOutOfAnotherBuilding) {
    Challenge();
    player.Tap("Arena/Back");
    // Unlike a level, another building does not call off the search: the dialog opens over the
    // tavern and the party ends up on the arena board.
    player.Tap("ToTavern");
    player.WaitFor("ArenaDialog");
    player.Tap("ArenaDialog/Close");
    player.Snap("arena-board");
    EXPECT_TRUE(player.CanTap("Area20"));
}

TEST_F(Arena, EachVisitPaysOneRewardThatTheStreakHasEarned) {
    Streak() = 6;
    // Six wins have earned three rewards, but each visit pays just one: 100, 125 and 150 make the
    // 375 checked below. The fourth visit has nothing left to pay and shows no message.
    for (const int gold : {100, 125, 150}) {
        player.Tap("ToArena");
        EXPECT_EQ(player.ReadMessage(), fmt::format("You have Gained {} Gold from Arena Wins!", gold));
        EXPECT_EQ(player.Sees("5WinComplete"), gold == 150);
        player.Tap("Arena/Back");
    }
    player.Tap("ToArena");
    player.Wait(1);
    player.Snap("arena");
    EXPECT_FALSE(player.Sees("BasicDialog"));
    EXPECT_EQ(player.Account().Currencies->Gold, 375);
}

TEST_F(Arena, TheWeekTurnsWhenFridayBegins) {
    Streak() = 1;
    // December 25, 2026 is a Friday, so one second before midnight the reset is still ahead.
    EXPECT_EQ(VisitAt("2026-12-24 23:59:59"), "12/25/2026");
    // A saved reset may carry a time of day. It must not put off the turn of the week until five
    // in the afternoon.
    player.Account().ArenaReset = "12/25/2026 5:00:00 PM";
    VisitAt("2026-12-24 23:59:59");
    // Without a connection the date is not shown and the streak stays, even though the week is
    // over by the local clock.
    player.Http.Offline = true;
    EXPECT_EQ(VisitAt("2026-12-25 00:00:00"), "Network Error");
    EXPECT_EQ(Streak(), 1);

    player.Http.Offline = false;
    // Back online, the same moment turns the week and the next reset is the following Friday. The
    // new start after it shows that the cleared streak and rewards were saved.
    EXPECT_EQ(VisitAt("2026-12-25 00:00:00"), "1/1/2027");
    player.Launch();
    EXPECT_EQ(Streak(), 0);
    EXPECT_FALSE(player.Account().ArenaReward[1]);
}

} // namespace
} // namespace ombrekin::test

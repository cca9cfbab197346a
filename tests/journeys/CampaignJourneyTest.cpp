/*
 * Plays a single account through the tutorial, the worlds, the rifts and Sky City, and ends at the
 * leaderboard. The steps share one player and must run in order, because each takes the account's
 * progress from the one before as its starting point. Levels are entered and left through Enter
 * and ReturnToTown, which also note the story pages that come up. The test compares those notes
 * with the expected pages at the very end.
 */
#include "core/Pages.h"
#include "core/UtilSystem.h"
#include "engine/Text.h"
#include "support/Campaigner.h"
#include "world/Worlds.h"
#include "world/Zones.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ombrekin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;

constexpr int SkyCityRift = 12;
/// The game is restarted in the middle of one level in this many.
constexpr int RestartInterval = 7;

/// One account, played from its first page to its last. The steps build on each other, so they make one test.
class CampaignJourney : public testing::Test {
protected:
    void PlayTheTutorialZoneUnaided() {
        player.Launch();
        player.PlayTutorial();
        player.PlayToTown();
        ASSERT_EQ(player.Account().Progress, Worlds.front().Zone(1));
        player.DismissPopUps();
    }

    // Expects the account to stand in this world already. Each level must raise the progress to
    // its zone's own value before the next one is entered, and Sky City is left for later, even
    // though it may be listed among a world's zones.
    void PlayWorld(int number) {
        const WorldEntry& world = *FindWorld(number);
        ASSERT_EQ(player.Account().WorldNumber, number);
        for (int place = 1; place <= world.ZoneCount && world.Zone(place) != SkyCityZone; ++place) {
            const ZoneEntry& zone = *FindZone(world.Zone(place));
            SCOPED_TRACE(zone.Name);
            // The lair is visited just before Desert 8. A fatal failure in a helper only returns
            // from that helper, so the wrapper is what stops this one as well.
            if (zone.Name == "Desert 8") {
                ASSERT_NO_FATAL_FAILURE(FindTheSecludedLair());
            }

            // The monsters get their turn in a world's first level. If that goes badly, they don't get another.
            player.Sporting = place == 1;
            Enter(zone.Name);
            if (place == 1)
                LookAround(number);
            // Zones numbered 7, 14, 21 and so on are restarted midway.
            if (zone.Number % RestartInterval == 0)
                RestartFartherIn();
            ReturnToTown();
            // The exchange switches Sporting off whatever the outcome. The level is played again
            // only if it was on and the progress still falls short, so the second try is made
            // without it.
            if (std::exchange(player.Sporting, false) && player.Account().Progress != zone.Main.Progress) {
                Enter(zone.Name);
                ReturnToTown();
            }
            ASSERT_EQ(player.Account().Progress, zone.Main.Progress);
        }
        player.Restart();
    }

    // Reaches the lair in three legs, each steered by the exit set as Destination: from Desert 7
    // to side area 6, from there to side area 22, and on to the hidden level with Detect Hidden
    // equipped.
    void FindTheSecludedLair() {
        player.Destination = ExitTarget::SideArea(6);
        Enter("Desert 7");
        ReturnToTown();

        player.Destination = ExitTarget::SideArea(22);
        Enter("Side Area 6");
        player.EquipPassive("Detect Hidden");
        player.PlayUntil([this] { return player.Account().LevelName == "Secluded Lair"; });
        // Being back in town would mean that the lair was missed, and the rest would then test
        // nothing.
        ASSERT_FALSE(player.InTown());
        player.Restart();

        player.Destination = ExitTarget::Town;
        player.PlayUntil([this] { return player.Game().CurrentArea->AreaMusic == "Boss"; });
        ASSERT_EQ(player.Audio.Music, "Boss");
        ReturnToTown();
        // Destination stays in force until it is changed, so it is cleared before the ordinary
        // levels go on.
        player.Destination = ExitTarget::None;
    }

    void ClimbTheRifts() {
        for (int rift = 1; rift <= SkyCityRift; ++rift) {
            // Rift 11 is next here, so only ten are done and Sky City must still turn the party
            // away. The tap on World/ToTown then leads back to where the rifts are entered.
            if (rift == SkyCityRift - 1) {
                AskForSkyCity();
                EXPECT_EQ(player.ReadMessage(), "You Must Have Compelted a Level 12 Rift to Enter Sky City");
                player.Tap("World/ToTown");
            }
            player.Tap("Town/ToRifts");
            player.Tap("Rifts/Enter");
            ASSERT_THAT(player.ReadMessage(), StartsWith(engine::Numbered("You have Started Rift ", rift)));
            if (rift % RestartInterval == 0)
                RestartFartherIn();
            ReturnToTown();
            // MaxRift is the highest rift open, one past the last one cleared: after rift 3 it is
            // 4.
            ASSERT_EQ(player.Account().MaxRift, rift + 1);
        }
    }

    void ConquerSkyCity() {
        AskForSkyCity();
        EXPECT_THAT(player.ReadMessage(), HasSubstr("Difficulty Set to Mythic"));
        // The boss music tells that the last battle has begun, which is the moment to take the
        // picture.
        player.PlayUntil([this] { return player.Game().CurrentArea->AreaMusic == "Boss"; });
        player.Snap("campaign-last-battle");
        ReturnToTown();
        ASSERT_EQ(player.Account().Progress, CampaignComplete);

        player.Wait(1);
        player.DismissPopUps();
        // The restart comes before the leaderboard is opened, so the name on it must have outlived
        // the session.
        player.Restart();
        player.Tap("Town/ToHall");
        player.Tap("Leaderboards");
        player.WaitFor("Leaderboard");
        EXPECT_EQ(player.Text("Leader1"), "Osric");
    }

    Campaigner player{1};
    /// The story pages that were shown, each with the level that the party was in or had just left.
    std::vector<std::pair<int, std::string>> story;

private:
    void Enter(std::string_view level) {
        player.ChooseLevel(level);
        ReadPages();
    }

    void ReturnToTown() {
        player.PlayToTown();
        ReadPages();
    }

    // Notes at most one page per call, so two pages for the same level come from two calls. The
    // level name is taken before the pop-ups are dismissed.
    void ReadPages() {
        if (player.Sees("Story")) {
            const auto* const page = std::ranges::find(StoryPages, player.Text("StoryTitle"), &Page::Title);
            // Pages are numbered from 1, so the seventh entry gives 7. An unknown title gives one
            // more than the number of pages and fails the final comparison.
            story.emplace_back(page - StoryPages + 1, player.Account().LevelName);
        }
        player.DismissPopUps();
    }

    // Waits for a moment when enemies are present and the heroes have the turn, so that each
    // world's picture shows a battle at rest.
    void LookAround(int world) {
        player.ClaimQuests();
        player.PlayUntil([this] {
            const GameSystem& game = player.Game();
            return game.UtilSys->EnemiesLeft() && game.FirstTurn == 0 && !game.isEnemyTurn;
        });
        player.Snap(engine::Numbered("campaign-world-", world));
    }

    // Leaves the first area before restarting, so that the game has to resume in the middle of a
    // level and not at its entrance.
    void RestartFartherIn() {
        player.PlayUntil([this] { return player.Account().CurrentAreaNumber != 1; });
        player.Restart();
    }

    // Valid only while nobody has cleared Sky City, since it expects the leaderboard's
    // placeholder. Both callers ask before the conquest.
    void AskForSkyCity() {
        player.ChooseLevel("Sky City");
        player.WaitFor("Leaderboard");
        EXPECT_EQ(player.Text("Leader1"), "No One Has Cleared Yet");
        player.Tap("EnterSkyCity");
    }
};

TEST_F(CampaignJourney, FromAnEmptyFolderToTheLeaderboard) {
    ASSERT_NO_FATAL_FAILURE(PlayTheTutorialZoneUnaided());
    player.RaiseParty();
    ASSERT_NO_FATAL_FAILURE(PlayWorld(1));

    player.TakeUpInferno();
    for (int world = 2; world <= WorldCount; ++world)
        ASSERT_NO_FATAL_FAILURE(PlayWorld(world));
    ASSERT_NO_FATAL_FAILURE(ClimbTheRifts());
    ASSERT_NO_FATAL_FAILURE(ConquerSkyCity());

    // The list starts at page 7 because the tutorial is played without Enter or ReturnToTown, so
    // its pages are never noted.
    EXPECT_THAT(story, ElementsAre(Pair(7, "Swamp 10"), Pair(8, "Lava 7"), Pair(9, "Lava 7"), Pair(10, "Mountain 1"),
                                   Pair(11, "Temple 1"), Pair(12, "Badlands 1"), Pair(13, "Lair 3"),
                                   Pair(std::ssize(StoryPages), "Sky City")));
}

} // namespace
} // namespace ombrekin::test

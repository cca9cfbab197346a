/*
 * Runs rewarded ads inside a launched game, first to see what each ad type earns when shown, then
 * to time the wait screen. The timing test swaps the game's current ad for one that becomes ready
 * on command, so virtual time alone decides whether it is shown.
 */
#include "support/Player.h"

#include <gtest/gtest.h>

namespace ombrekin::test {
namespace {

/// Loads when the test says so.
struct SlowAd final : engine::RewardedAd {
    void Load(std::string_view /*testDevice*/) override {}
    bool IsLoaded() const override { return Loaded; }
    void Show() override { ++Showings; }

    bool Loaded = false;
    int Showings = 0;
};

TEST(Ads, EachTypeSetsItsOwnFlagAndAnUnknownOneNone) {
    Player player;
    player.LaunchInTown();
    GameSystem& game = player.Game();
    for (const std::string_view type : {"Death", "Clear", "Prod", "Other"}) {
        game.CreateAndLoadRewardedAd(type)->Show();
        // Reading and clearing in one step keeps a flag earned by one type from carrying over into
        // the next round.
        EXPECT_EQ(std::exchange(game.DeathEarned, false), type == "Death");
        EXPECT_EQ(std::exchange(game.ClearEarned, false), type == "Clear");
        EXPECT_EQ(std::exchange(game.ProdEarned, false), type == "Prod");
    }
}

TEST(Ads, TheWaitScreenGoesASecondAfterTheAdOrAfter32Seconds) {
    struct Case {
        float LoadsAfter;
        float ScreenSeconds;
        int Showings;
    };
    Player player;
    player.LaunchInTown();
    for (const auto [loadsAfter, screenSeconds, showings] :
         {Case{0.5F, 2, 1}, Case{30.5F, 32, 1}, Case{31.5F, 32, 0}}) {
        player.Game().ShowAd("Prod");
        auto slow = std::make_unique<SlowAd>();
        SlowAd& ad = *slow;
        player.Game().CurrentRewardedAd = std::move(slow);

        player.Wait(loadsAfter);
        ad.Loaded = true;
        // Stops 0.1 short of the expected end, and the later 0.2 steps past it. The first case
        // looks at 0.5 + 1.4 = 1.9 seconds and again at 2.1.
        player.Wait(screenSeconds - loadsAfter - 0.1F);
        EXPECT_TRUE(player.Sees("AdBlockScreen"));
        player.Snap("ad-wait");
        player.Wait(0.2F);
        EXPECT_FALSE(player.Sees("AdBlockScreen"));
        EXPECT_EQ(ad.Showings, showings);
    }
}

} // namespace
} // namespace ombrekin::test

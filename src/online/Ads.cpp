/*
 * Shows a rewarded ad behind a blocking screen. ShowAd raises the screen, starts loading the ad
 * and leaves a chain of timers to show it once loaded and to lower the screen, whether or not the
 * ad came. The reward callbacks just set a flag on the game.
 */
#include "core/GameSystem.h"
#include "core/UtilSystem.h"

#include <algorithm>

namespace ombrekin {
namespace {

constexpr float PollSeconds = 1;
constexpr int MaxPolls = 30;

struct AdKind {
    std::string_view Type;
    std::string Config::*Unit;
    void (GameSystem::*Reward)();
};

constexpr AdKind AdKinds[] = {
    {"Death", &Config::DeathAdUnit, &GameSystem::HandleDeathEarnedReward},
    {"Clear", &Config::ClearAdUnit, &GameSystem::HandleClearEarnedReward},
    {"Prod", &Config::ProdAdUnit, &GameSystem::HandleProdEarnedReward},
};

// Each timer queues the next with one poll less. With 30 polls left at the start, the ad is looked
// at after 1 second and for the last time after 31; the screen goes a second later.
void AwaitAd(GameSystem& game, int pollsLeft) {
    game.Scene.Time().After(PollSeconds, [&game, pollsLeft] {
        if (game.CurrentRewardedAd->IsLoaded())
            game.CurrentRewardedAd->Show();
        else if (pollsLeft > 0)
            return AwaitAd(game, pollsLeft - 1);
        game.Scene.Time().After(PollSeconds, [&game] { game.UtilSys->GetUIElementByName("AdBlockScreen").Hide(); });
    });
}

} // namespace

std::unique_ptr<engine::RewardedAd> GameSystem::CreateAndLoadRewardedAd(std::string_view AdType) {
    // A type outside the table gets a reward callback that does nothing. The lambda may keep
    // `kind`, as the table is static.
    const auto* const kind = std::ranges::find(AdKinds, AdType, &AdKind::Type);
    auto ad = kind == std::end(AdKinds)
                  ? Ads.CreateRewardedAd("", [] {})
                  : Ads.CreateRewardedAd(Settings.*kind->Unit, [this, kind] { (this->*kind->Reward)(); });
    ad->Load(Settings.AdsTestDevice);
    return ad;
}

void GameSystem::ShowAd(std::string_view AdType) {
    UtilSys->GetUIElementByName("AdBlockScreen").Show();
    ReclaimMemory();
    CurrentRewardedAd = CreateAndLoadRewardedAd(AdType);
    WaitForAdLoad(AdType);
}

void GameSystem::WaitForAdLoad(std::string_view /*AdType*/) {
    AwaitAd(*this, MaxPolls);
}

void GameSystem::HandleDeathEarnedReward() {
    DeathEarned = true;
}

void GameSystem::HandleClearEarnedReward() {
    ClearEarned = true;
}

void GameSystem::HandleProdEarnedReward() {
    ProdEarned = true;
}

} // namespace ombrekin

#pragma once

#include "engine/Services.h"

#include <filesystem>

namespace platform {

class Window;

/// The folder that the operating system gives this user for the game's files.
std::filesystem::path UserDataFolder(const std::string& game);
/// The folder that holds the running program.
std::filesystem::path ProgramFolder();
/// Tells a player who started the game from a menu, and so sees no terminal, why it stops. Returns once the box is
/// closed, or at once where there is no display.
void ShowFailure(const std::string& line);

class Desktop final : public engine::Host {
public:
    Desktop(Window& window, std::filesystem::path dataFolder, std::string version)
        : window_(window), dataFolder_(std::move(dataFolder)), version_(std::move(version)) {}

    engine::DateTime Now() const override;
    std::string DataFolder() const override { return dataFolder_.string(); }
    std::string Version() const override { return version_; }
    void OpenLink(const std::string& url) override;
    void CaptureScreen(const std::string& path) override;
    void ReleaseUnusedAssets() override;
    void Log(std::string_view line) override;

private:
    Window& window_;
    std::filesystem::path dataFolder_;
    std::string version_;
};

/// The ads service of a platform that has none: its ads never finish loading.
class NoAds final : public engine::Ads {
public:
    void Initialize(std::string_view /*applicationId*/) override {}
    std::unique_ptr<engine::RewardedAd> CreateRewardedAd(std::string_view /*unit*/,
                                                         std::function<void()> /*onReward*/) override {
        return std::make_unique<NoAd>();
    }

private:
    struct NoAd final : engine::RewardedAd {
        void Load(std::string_view /*testDevice*/) override {}
        bool IsLoaded() const override { return false; }
        void Show() override {}
    };
};

} // namespace platform

#pragma once

#include <string>

namespace ombrekin {

/// What can be set from outside the game. ombrekin.example.toml explains each value.
struct Config {
    std::string ServerAddress;
    std::string WebSite = "https://ombrekin.example";
    std::string ContactAddress = "contact@ombrekin.example";
    std::string ScreenshotName = "Ombrekin";

    std::string AdsAppId = "ombrekin";
    std::string DeathAdUnit = "ombrekin-death";
    std::string ClearAdUnit = "ombrekin-clear";
    std::string ProdAdUnit = "ombrekin-prod";
    std::string AdsTestDevice;

    int SecretTapNum = 10;
    std::string SecretMenu = "NewGameMenu";

    friend bool operator==(const Config&, const Config&) = default;
};

} // namespace ombrekin

/*
 * Starts from the default Config and lets the keys of a TOML file overwrite its fields one at a
 * time. Text settings are rows of a table that pair a key with a member pointer and a check, while
 * the one whole number has its own branch. Apply reports a bad value as half a sentence, and
 * ReadConfig puts the file, line and key in front and throws it on, so reading ends there.
 */
#include "app/ConfigFile.h"

#include "engine/Text.h"

#include <algorithm>
#include <fmt/format.h>
#include <toml++/toml.h>

namespace ombrekin {
namespace {

constexpr int MostSecretTaps = 1000;

bool IsWebAddress(std::string_view text) {
    return text.starts_with("http://") || text.starts_with("https://");
}

struct TextSetting {
    std::string_view Key;
    std::string Config::*Field;
    std::string_view Expected = "a text";
    bool (*Accepts)(std::string_view) = [](std::string_view) { return true; };
};

constexpr TextSetting TextSettings[] = {
    {"ServerAddress", &Config::ServerAddress, "empty, or an address that starts with http:// or https://",
     [](std::string_view text) { return text.empty() || IsWebAddress(text); }},
    {"WebSite", &Config::WebSite, "an address that starts with http:// or https://", IsWebAddress},
    {"ContactAddress", &Config::ContactAddress, "an e-mail address",
     [](std::string_view text) { return engine::Contains(text, "@"); }},
    {"ScreenshotName", &Config::ScreenshotName, "a file name without a folder",
     [](std::string_view text) { return !text.empty() && !engine::Contains(text, "/"); }},
    {"AdsAppId", &Config::AdsAppId},
    {"DeathAdUnit", &Config::DeathAdUnit},
    {"ClearAdUnit", &Config::ClearAdUnit},
    {"ProdAdUnit", &Config::ProdAdUnit},
    {"AdsTestDevice", &Config::AdsTestDevice},
    {"SecretMenu", &Config::SecretMenu, R"("NewGameMenu" or "DevMenu")",
     [](std::string_view text) { return text == "NewGameMenu" || text == "DevMenu"; }},
};

/// Throws std::invalid_argument with the rest of a sentence that starts with the key.
void Apply(Config& config, std::string_view key, const toml::node& value) {
    // value_exact converts nothing: 5.0 or "5" counts as the wrong type and is refused. The range
    // is checked on the 64-bit number, before the cast to int could cut it short.
    if (key == "SecretTapNum") {
        const auto taps = value.value_exact<std::int64_t>();
        if (!taps || *taps < 0 || *taps > MostSecretTaps)
            throw std::invalid_argument(fmt::format("must be a whole number from 0 to {}", MostSecretTaps));
        config.SecretTapNum = static_cast<int>(*taps);
        return;
    }

    const auto* const setting = std::ranges::find(TextSettings, key, &TextSetting::Key);
    if (setting == std::end(TextSettings))
        throw std::invalid_argument("is not a setting");
    const auto text = value.value_exact<std::string>();
    if (!text || !setting->Accepts(*text))
        throw std::invalid_argument(fmt::format("must be {}", setting->Expected));
    config.*setting->Field = *text;
}

toml::table Parse(const std::filesystem::path& file) {
    // A folder is refused here too, as it is not a regular file.
    if (!std::filesystem::is_regular_file(file))
        throw std::runtime_error(fmt::format("{}: there is no such file", file.string()));
    try {
        return toml::parse_file(file.string());
    } catch (const toml::parse_error& error) {
        throw std::runtime_error(
            fmt::format("{}:{}: {}", file.string(), error.source().begin.line, error.description()));
    }
}

} // namespace

Config ReadConfig(const std::filesystem::path& file) {
    Config config;
    // A toml::table is walked in the order of its keys, not of the file, so with two bad settings
    // the one whose key sorts first is reported.
    for (const auto& [key, value] : Parse(file)) {
        try {
            Apply(config, key.str(), value);
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error(
                fmt::format("{}:{}: {} {}", file.string(), key.source().begin.line, key.str(), error.what()));
        }
    }
    // Strips all trailing slashes, so two at the end go as well as one. It runs after the loop,
    // when the text has already passed its check as written.
    while (config.ServerAddress.ends_with('/'))
        config.ServerAddress.pop_back();
    return config;
}

} // namespace ombrekin

/*
 * Runs ReadConfig on real files, an example and short texts written to a temporary one, and checks
 * the settings or the error that comes back.
 */
#include "app/ConfigFile.h"

#include <fstream>
#include <gmock/gmock.h>
#include <unistd.h>

namespace ombrekin {
namespace {

Config Read(std::string_view text) {
    // The process number keeps test processes that run at once off each other's file.
    const std::filesystem::path file = testing::TempDir() + "ombrekin-" + std::to_string(getpid()) + ".toml";
    std::ofstream(file) << text;
    // The pointer is null, yet a shared_ptr still calls its deleter, so the file goes even when
    // ReadConfig throws.
    const std::shared_ptr<void> cleanUp(nullptr, [&](void*) { std::filesystem::remove(file); });
    return ReadConfig(file);
}

TEST(ConfigFile, TheExampleHoldsTheDefaults) {
    EXPECT_EQ(ReadConfig(OMBREKIN_TEST_DIR "/../ombrekin.example.toml"), Config{});
}

TEST(ConfigFile, SetsWhatItNamesAndLeavesTheRest) {
    // The trailing slash of the address is dropped, and 0 is accepted as a count.
    EXPECT_EQ(Read("ServerAddress = 'http://host:81/'\nSecretTapNum = 0\nSecretMenu = 'DevMenu'"),
              (Config{.ServerAddress = "http://host:81", .SecretTapNum = 0, .SecretMenu = "DevMenu"}));
}

TEST(ConfigFile, SaysWhereAndWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"\nColour = 'red'", ".toml:2: Colour is not a setting"},
        {"SecretTapNum = '3'", ".toml:1: SecretTapNum must be a whole number"},
        {"SecretTapNum = -1", "SecretTapNum must be"},
        {"SecretMenu = 'Settings'", "SecretMenu must be"},
        {"ServerAddress = 'file:///etc'", "ServerAddress must be"},
        {"ScreenshotName = '../shot'", "ScreenshotName must be"},
        {"WebSite = 3", "WebSite must be"},
        {"\n\nWebSite = ", ".toml:3: "},
    };
    for (const auto& wrong : cases)
        EXPECT_THAT([&] { Read(wrong.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(wrong.second)));
}

} // namespace
} // namespace ombrekin

#include "support/Player.h"

#include <gmock/gmock.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ombrekin::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// Every step that the game's code starts by a written name: whether it is a fight step, and its name.
std::set<std::pair<bool, std::string>> StepsStartedInTheCode() {
    std::set<std::pair<bool, std::string>> steps;
    const auto isNamePart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(OMBREKIN_TEST_DIR "/../src")) {
        if (entry.path().extension() != ".cpp")
            continue;
        std::ifstream file(entry.path());
        const std::string code{std::istreambuf_iterator<char>(file), {}};
        for (const std::string_view call : {"WaitForTime(", "GetTime(", "WaitForFight("}) {
            for (auto at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) {
                if (at > 0 && isNamePart(code[at - 1]))
                    continue;
                const auto quote = code.find_first_not_of(" \t\n", at + call.size());
                if (quote == std::string::npos || code[quote] != '"')
                    continue;
                const auto end = code.find('"', quote + 1);
                steps.emplace(call == "WaitForFight(", code.substr(quote + 1, end - quote - 1));
            }
        }
    }
    return steps;
}

TEST(TimedSteps, EveryNameTheGameStartsIsKnown) {
    const auto steps = StepsStartedInTheCode();
    ASSERT_THAT(steps, SizeIs(testing::Ge(25U)));

    Player player;
    player.LaunchInTown();
    GameSystem& game = player.Game();
    // Far enough ahead that none of them runs: a fault, which fails the test, is raised when one is started.
    for (const auto& [fight, name] : steps) {
        if (fight)
            game.WaitForFight(name, 1, 2, 0, 0, 1e6F);
        else
            game.WaitForTime(name, 1e6F);
    }
}

TEST(TimedSteps, AnUnknownNameRunsNothingAndIsReported) {
    Player player;
    player.LaunchInTown();
    std::vector<std::string> faults;
    player.ExpectedFaults = &faults;
    player.Game().WaitForTime("EndTrun", 0);
    player.Game().WaitForFight("ProcesFight", 1, 2, 0, 0, 0);
    player.Wait(1);
    EXPECT_THAT(faults, ElementsAre(R"(no timed step is named "EndTrun")", R"(no fight step is named "ProcesFight")"));
}

} // namespace
} // namespace ombrekin::test

#include "support/Player.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ombrekin::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// Every step that the game's code starts by a written name: whether it is a fight step, and its name.
std::set<std::pair<bool, std::string>> StepsStartedInTheCode() {
    static const std::regex call(R"re(\b(WaitForTime|GetTime|WaitForFight)\(\s*"([^"]*)")re");
    std::set<std::pair<bool, std::string>> steps;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(OMBREKIN_TEST_DIR "/../src")) {
        if (entry.path().extension() != ".cpp")
            continue;
        std::ifstream file(entry.path());
        const std::string code{std::istreambuf_iterator<char>(file), {}};
        for (std::sregex_iterator found(code.begin(), code.end(), call); found != std::sregex_iterator(); ++found)
            steps.emplace((*found)[1] == "WaitForFight", (*found)[2]);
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

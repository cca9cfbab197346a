/*
 * Finds the names of timed steps by reading the game's own .cpp files, then starts each one in a
 * running game, so that a misspelt name fails here and not in the middle of play. Comments are
 * blanked first, calls with a literal name are then picked out of what is left, and the results of
 * all files are merged into one set. The scanner has a test of its own, and the last test shows
 * that a wrong name is in fact reported. Names put together at run time are not covered.
 */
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

/// Whether it is a fight step, and its name.
using Step = std::pair<bool, std::string>;

bool IsNamePart(char c) {
    // The cast matters because isalnum is undefined for negative values, which a plain char
    // holding UTF-8 can have.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// The source with each comment made a blank, and its string and character literals as they are.
std::string WithoutComments(std::string_view source) {
    std::string code;
    code.reserve(source.size());
    // Turns the result of a search into an end position. When nothing was found it is the end of
    // the source, so an unclosed comment or literal takes in all the rest.
    const auto upTo = [&](std::size_t found, std::size_t past) {
        return found == std::string_view::npos ? source.size() : found + past;
    };
    for (std::size_t at = 0; at < source.size();) {
        const std::string_view rest = source.substr(at);
        // Tells a literal's opening from a character inside a word: the quote in 1'000, or an R
        // that only ends a longer name.
        const bool afterName = at > 0 && IsNamePart(source[at - 1]);
        std::size_t end = at + 1;
        if (rest.starts_with("//") || rest.starts_with("/*")) {
            at = rest[1] == '/' ? upTo(source.find('\n', at), 0) : upTo(source.find("*/", at + 2), 2);
            code += ' ';
            continue;
        }
        if (rest.starts_with("R\"") && !afterName) {
            // For R"x(...)x" the text between quote and bracket is x, so only )x" ends the literal
            // and plain quotes inside it do not.
            const std::size_t open = upTo(source.find('(', at), 0);
            const std::string close = ")" + std::string(source.substr(at + 2, open - at - 2)) + '"';
            end = upTo(source.find(close, open), close.size());
        } else if (rest[0] == '"' || (rest[0] == '\'' && !afterName)) {
            // A quote after a digit only separates its thousands.
            while (end < source.size() && source[end] != rest[0])
                end += source[end] == '\\' ? 2 : 1;
            // Takes in the closing quote. Stepping over an escape at the very end can overshoot
            // the source, hence the limit.
            end = std::min(end + 1, source.size());
        }
        // Literals are copied in one piece, so slashes inside them are never taken for a comment.
        code += source.substr(at, end - at);
        at = end;
    }
    return code;
}

/// Every step that the code starts by a written name.
std::set<Step> StepsStartedIn(std::string_view source) {
    std::set<Step> steps;
    const std::string code = WithoutComments(source);
    for (const std::string_view call : {"WaitForTime(", "GetTime(", "WaitForFight("}) {
        for (auto at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) {
            // Passes over longer names that merely end in one of these, such as NotWaitForTime.
            if (at > 0 && IsNamePart(code[at - 1]))
                continue;
            // The name may stand on the line after the bracket. If anything but a quote comes
            // first, as in a declaration or with a variable, there is no name to read.
            const auto quote = code.find_first_not_of(" \t\n", at + call.size());
            if (quote == std::string::npos || code[quote] != '"')
                continue;
            const auto end = code.find('"', quote + 1);
            // WaitForTime and GetTime share one kind of step and WaitForFight has its own, so the
            // flag keeps equal names of the two kinds apart.
            steps.emplace(call == "WaitForFight(", code.substr(quote + 1, end - quote - 1));
        }
    }
    return steps;
}

std::set<Step> StepsStartedInTheCode() {
    std::set<Step> steps;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(OMBREKIN_TEST_DIR "/../src")) {
        // Calls written in headers are not gathered.
        if (entry.path().extension() != ".cpp")
            continue;
        std::ifstream file(entry.path());
        steps.merge(StepsStartedIn(std::string{std::istreambuf_iterator<char>(file), {}}));
    }
    return steps;
}

TEST(TimedSteps, OnlyCodeIsReadForTheirNames) {
    // The sample is itself a raw string that ends at the first )" in it, which is why the raw
    // string inside uses the delimiter x.
    constexpr std::string_view source = R"(
        // WaitForTime("LineComment", 1);
        /* WaitForTime("BlockComment", 1);
           WaitForFight("BlockComment", 1); */
        const char* address = "http://host/*"; WaitForTime("AfterSlashesInAString", 1'000);
        const char quote = '"'; GetTime("AfterAQuoteInQuotes", 2);
        const char* raw = R"x(a "quoted" // word)x"; WaitForFight("AfterARawString", 1);
        WaitForTime("BeforeAComment"); // WaitForTime("InTheComment")
        NotWaitForTime("OtherCall");
    )";
    // The set sorts by the flag and then by name, so fight steps come last whatever their order in
    // the source.
    EXPECT_THAT(StepsStartedIn(source),
                ElementsAre(Step{false, "AfterAQuoteInQuotes"}, Step{false, "AfterSlashesInAString"},
                            Step{false, "BeforeAComment"}, Step{true, "AfterARawString"}));
}

TEST(TimedSteps, EveryNameTheGameStartsIsKnown) {
    const auto steps = StepsStartedInTheCode();
    // With a wrong folder or a broken scanner the set would be empty, and the loop below would
    // pass without checking anything.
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
    // Collects the faults here, where they would otherwise fail the test.
    player.ExpectedFaults = &faults;
    player.Game().WaitForTime("EndTrun", 0);
    player.Game().WaitForFight("ProcesFight", 1, 2, 0, 0, 0);
    player.Wait(1);
    EXPECT_THAT(faults, ElementsAre(R"(no timed step is named "EndTrun")", R"(no fight step is named "ProcesFight")"));
}

} // namespace
} // namespace ombrekin::test

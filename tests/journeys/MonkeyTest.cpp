#include "support/Monkey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace ombrekin::test {
namespace {

/// Each account is played for this many taps, or fewer when the run is shorter, and then the next one begins. An
/// account plays the same whatever its share, so a failure in a short run replays in a long one.
constexpr long TapsPerAccount = 5000;
/// Unless told otherwise, a run of seconds: the four kinds of account, new and advanced with either hidden menu.
constexpr long ShortRunTaps = 8000;
constexpr long ShortRunTapsPerAccount = 2000;

long Setting(const char* name, long otherwise) {
    const char* value = std::getenv(name);
    return value ? std::stol(value) : otherwise;
}

// scripts/monkey runs this for as long as it is told. A failure names the seed and the tap that replay it.
TEST(Monkey, TapsAtRandomAndTheGameStaysSound) {
    const long taps = Setting("OMBREKIN_MONKEY_TAPS", ShortRunTaps);
    const long firstSeed = Setting("OMBREKIN_MONKEY_SEED", 1);
    const long perAccount = std::getenv("OMBREKIN_MONKEY_TAPS") ? TapsPerAccount : ShortRunTapsPerAccount;

    std::set<std::string> unreached;
    std::map<std::string, long> tally;
    bool first = true;
    long done = 0;
    for (long seed = firstSeed; done < taps; ++seed) {
        Monkey monkey(seed);
        monkey.Trace = Setting("OMBREKIN_MONKEY_TRACE", 0) != 0;
        // The sanitizers end the program at once, so what they catch is replayed from the last account announced.
        std::cout << "Seed " << seed << (monkey.Advanced ? ", an advanced account" : ", a new account")
                  << "; scripts/monkey --seed " << seed << " --taps " << perAccount << " replays it" << std::endl;
        const long share = std::min(perAccount, taps - done);
        // A failure ends its account, and the run goes on with the next.
        long tap = 0;
        for (std::string fault = monkey.Start(); !fault.empty() || tap < share; fault = monkey.Step()) {
            if (!fault.empty()) {
                ADD_FAILURE() << "Seed " << seed << (monkey.Advanced ? " (an advanced account)" : " (a new account)")
                              << " failed at tap " << tap << ": " << fault << "\nReplay it with: scripts/monkey --seed "
                              << seed << " --taps " << std::max(tap, 1L);
                break;
            }
            ++tap;
        }
        done += share;

        std::set<std::string> missed = monkey.Unreached();
        if (std::exchange(first, false))
            unreached = std::move(missed);
        else
            std::erase_if(unreached, [&missed](const std::string& name) { return !missed.contains(name); });
        for (const auto& [what, count] : monkey.Tally())
            tally[what] += count;
    }

    std::cout << "Played " << done << " taps on accounts from seed " << firstSeed << ":";
    for (const auto& [what, count] : tally)
        std::cout << " " << what << " " << count << ";";
    std::cout << "\nHandlers never reached (" << unreached.size() << "):";
    for (const std::string& name : unreached)
        std::cout << " " << name;
    std::cout << std::endl;
}

// What the monkey once found, played again tap for tap.
TEST(Monkey, FindsWhatItOnceFoundMended) {
    struct Finding {
        long Seed;
        long Taps;
    };
    constexpr Finding Findings[] = {
        // A restored backup emptied the purse while a level-up waited for its answer, which then paid all the same.
        {.Seed = 26003, .Taps = 1996},
    };
    for (const auto& [seed, taps] : Findings) {
        Monkey monkey(seed);
        std::string fault = monkey.Start();
        for (long tap = 0; fault.empty() && tap < taps; ++tap)
            fault = monkey.Step();
        EXPECT_EQ(fault, "") << "Seed " << seed;
    }
}

} // namespace
} // namespace ombrekin::test

/*
 * Checks that two generators with the same seed draw alike and cover exactly their range, and that
 * saturating arithmetic stops at the ends of int.
 */
#include "engine/Random.h"
#include "engine/Saturate.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace engine {

TEST(Random, DrawsEveryNumberOfTheRangeAndNoOtherTheSameWayForTheSameSeed) {
    SeededRandom dice(7);
    SeededRandom twin(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // Range leaves out its upper end and Between includes it, so both calls draw from -2 to 2.
        const int draw = dice.Range(-2, 3);
        EXPECT_EQ(draw, twin.Between(-2, 2));
        seen.insert(draw);
    }
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2}));
    EXPECT_EQ(dice.Range(4, 4), 4);
}

TEST(Saturate, StopsAtTheEndsOfTheRange) {
    EXPECT_EQ(SatAdd(INT_MAX, 5, -2), INT_MAX);
    EXPECT_EQ(SatSub(INT_MIN, 1), INT_MIN);
    EXPECT_EQ(SatMul(999'999'999, -3), INT_MIN);
    EXPECT_EQ(ToInt(3e9F), INT_MAX);
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(ToInt(std::nan("")), 0);
}

} // namespace engine

#pragma once

#include "engine/Random.h"

#include <deque>
#include <gtest/gtest.h>

namespace ombrekin::test {

/// Answers with the whole numbers it was given, in order, and from its seed once they are used up.
class ScriptedRandom final : public engine::Random {
public:
    explicit ScriptedRandom(std::initializer_list<int> draws = {}, std::uint64_t seed = 1)
        : Draws(draws), rest_(seed) {}

    int Range(int lowest, int end) override {
        if (Draws.empty())
            return rest_.Range(lowest, end);
        const int draw = Draws.front();
        Draws.pop_front();
        EXPECT_TRUE(draw >= lowest && draw < end)
            << draw << " was scripted for a draw of " << lowest << ".." << end - 1;
        return draw;
    }

    float Real(float lowest, float highest) override { return rest_.Real(lowest, highest); }

    std::deque<int> Draws;

private:
    engine::SeededRandom rest_;
};

} // namespace ombrekin::test

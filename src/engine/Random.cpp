/*
 * Draws repeatable numbers: the same starting state gives the same sequence, and Range and Real
 * build on Next.
 */
#include "engine/Random.h"

namespace engine {

// The SplitMix64 generator.
std::uint64_t SeededRandom::Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int SeededRandom::Range(int lowest, int end) {
    // An empty range uses up no number.
    if (end <= lowest)
        return lowest;
    // Subtracted in 64 bits, since the distance between two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - lowest);
    return static_cast<int>(lowest + static_cast<std::int64_t>(Next() % count));
}

float SeededRandom::Real(float lowest, float highest) {
    constexpr int mantissaBits = 24;
    // 24 bits fit a float exactly, so the share runs from 0 to 1, both included.
    const float share = static_cast<float>(Next() >> (64 - mantissaBits)) / ((1 << mantissaBits) - 1);
    return lowest + share * (highest - lowest);
}

} // namespace engine

#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace engine {

/// Narrows to 32 bits, stopping at the ends of the range.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Truncates toward zero, stopping at the ends of the range; not-a-number gives 0.
constexpr int ToInt(std::floating_point auto value) {
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, lowest, highest));
}

constexpr int SatAdd(std::same_as<int> auto... terms) {
    return Saturate((std::int64_t{0} + ... + terms));
}

constexpr int SatSub(int from, int amount) {
    return Saturate(std::int64_t{from} - amount);
}

constexpr int SatMul(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

} // namespace engine

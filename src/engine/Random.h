#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// A source of chance. Tests hand in one that is seeded or scripted.
class Random {
public:
    virtual ~Random() = default;

    /// A whole number from `lowest` up to but excluding `end`; `lowest` when the range is empty.
    virtual int Range(int lowest, int end) = 0;

    /// A number from `lowest` to `highest`.
    virtual float Real(float lowest, float highest) = 0;

    /// A whole number with both ends included.
    int Between(int lowest, int highest) { return Range(lowest, highest + 1); }

    /// One element of a list that is not empty.
    const auto& Pick(const auto& choices) {
        return choices[static_cast<std::size_t>(Range(0, static_cast<int>(std::size(choices))))];
    }
};

/// Gives the same draws for the same seed with every compiler and library.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    int Range(int lowest, int end) override;
    float Real(float lowest, float highest) override;

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

} // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace engine {

inline constexpr int TicksPerSecond = 60;
inline constexpr float SecondsPerTick = 1.0F / TicksPerSecond;

/// Game time, which advances in fixed ticks, and the work that waits for it.
class Clock {
public:
    using Tick = std::int64_t;

    Tick Now() const { return now_; }
    float SecondsSince(Tick start) const { return static_cast<float>(now_ - start) * SecondsPerTick; }

    /// Runs `action` once, after `seconds` and at the earliest on the next tick. Ties run in the order of asking.
    void After(float seconds, std::function<void()> action);

    /// Moves on by one tick and runs what has come due.
    void Advance();

private:
    Tick now_ = 0;
    std::multimap<Tick, std::function<void()>> waiting_;
};

} // namespace engine

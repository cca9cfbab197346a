/*
 * Keeps delayed actions sorted by the tick they are due on.
 */
#include "engine/Clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Clock::After(float seconds, std::function<void()> action) {
    const Tick delay = std::max<Tick>(1, std::lround(seconds * TicksPerSecond));
    waiting_.emplace(now_ + delay, std::move(action));
}

void Clock::Advance() {
    ++now_;
    // Each action leaves the map before it runs, so it may call After itself.
    while (!waiting_.empty() && waiting_.begin()->first <= now_)
        waiting_.extract(waiting_.begin()).mapped()();
}

} // namespace engine

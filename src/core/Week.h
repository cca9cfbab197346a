#pragma once

#include "core/UtilSystem.h"
#include "engine/DateTime.h"

#include <chrono>

namespace ombrekin {

/// The stamp of the week that a time lies in. It names Friday afternoon, but moves on as soon as Friday begins.
inline engine::DateTime WeeklyMark(engine::DateTime serverTime) {
    using namespace std::chrono;
    return floor<days>(UtilSystem::GetNextWeekday(serverTime + days{1}, Friday)) + 17h;
}

} // namespace ombrekin

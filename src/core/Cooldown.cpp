/*
 * Works out waits and dates, taking CollectTime as the present rather than the device's clock.
 * WaitLeft builds on ElapsedSince, and what it returns can be worded by MustWaitText.
 */
#include "core/UtilSystem.h"

#include "core/GameSystem.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>

namespace ombrekin {

std::optional<std::chrono::seconds> UtilSystem::ElapsedSince(std::string_view storedDate) const {
    const auto then = engine::ParseDateTime(storedDate);
    const auto now = engine::ParseDateTime(GameState->CollectTime);
    if (!then || !now)
        return std::nullopt;
    return *now - *then;
}

std::optional<std::chrono::seconds> UtilSystem::WaitLeft(std::string_view storedDate, std::chrono::hours wait) const {
    const auto elapsed = ElapsedSince(storedDate);
    // A wait that has run exactly its length still returns zero seconds. An empty result means
    // that it is over or that a date did not parse.
    if (!elapsed || *elapsed > wait)
        return std::nullopt;
    return wait - *elapsed;
}

std::string UtilSystem::MustWaitText(std::chrono::seconds left, std::string_view deed) {
    const std::chrono::hh_mm_ss time{left % std::chrono::days{1}};
    return fmt::format("You Must Wait {} Hours {} Minutes Before {}", time.hours().count(), time.minutes().count(),
                       deed);
}

engine::DateTime UtilSystem::GetNextWeekday(engine::DateTime start, std::chrono::weekday day) {
    // Weekday subtraction wraps to 0 to 6 days: Wednesday to Monday is 5, and the same weekday
    // returns `start` itself. The time of day is kept.
    return start + (day - std::chrono::weekday{std::chrono::floor<std::chrono::days>(start)});
}

} // namespace ombrekin

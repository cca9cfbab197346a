#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A date and a time of day, in no particular time zone.
using DateTime = std::chrono::sys_seconds;

/// Reads "2026-12-24 08:15:00", ISO 8601 with a T, "1/1/2027 5:00:00 PM" and "01/01/2027 17:00:00" in any locale.
std::optional<DateTime> ParseDateTime(std::string_view text);

/// "2026-12-24 08:15:00"
std::string FormatDateTime(DateTime time);

/// "12/24/2026", without leading zeros.
std::string FormatMonthDayYear(DateTime time);

std::chrono::year_month_day CalendarDay(DateTime time);

} // namespace engine

#include "engine/DateTime.h"

#include "engine/Text.h"

#include <cctype>
#include <date/date.h>
#include <fmt/format.h>
#include <sstream>

namespace engine {
namespace {

// A date alone comes last, since it is the start of every other form.
constexpr const char* Formats[] = {
    "%Y-%m-%d %H:%M:%S",    "%Y-%m-%dT%H:%M:%S", "%Y-%m-%dT%H:%M:%SZ", "%Y-%m-%dT%H:%M:%S%Ez",
    "%m/%d/%Y %I:%M:%S %p", "%m/%d/%Y %H:%M:%S", "%Y-%m-%d",           "%m/%d/%Y"};

/// Game time is kept to the second.
std::string WithoutFraction(std::string_view text) {
    const auto point = text.find('.');
    if (point == std::string_view::npos)
        return std::string(text);
    const auto rest = std::min(text.find_first_not_of("0123456789", point + 1), text.size());
    return std::string(text.substr(0, point)).append(text.substr(rest));
}

/// The reader takes the seconds for a floating-point number, and is left with no number at all, which it then rounds,
/// when they don't begin with a digit. Every number after a colon must.
bool ColonBeforeNonDigit(std::string_view text) {
    for (auto colon = text.find(':'); colon != std::string_view::npos; colon = text.find(':', colon + 1))
        if (colon + 1 == text.size() || !std::isdigit(static_cast<unsigned char>(text[colon + 1])))
            return true;
    return false;
}

} // namespace

std::optional<DateTime> ParseDateTime(std::string_view text) {
    const std::string whole = WithoutFraction(Trim(text));
    if (ColonBeforeNonDigit(whole))
        return std::nullopt;
    for (const char* format : Formats) {
        std::istringstream stream(whole);
        stream.imbue(std::locale::classic());
        DateTime time;
        date::from_stream(stream, format, time);
        if (!stream.fail() && stream.peek() == std::istringstream::traits_type::eof())
            return time;
    }
    return std::nullopt;
}

std::string FormatDateTime(DateTime time) {
    return date::format(std::locale::classic(), "%Y-%m-%d %H:%M:%S", time);
}

std::string FormatMonthDayYear(DateTime time) {
    const auto day = CalendarDay(time);
    return fmt::format("{}/{}/{}", unsigned{day.month()}, unsigned{day.day()}, int{day.year()});
}

std::chrono::year_month_day CalendarDay(DateTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

} // namespace engine

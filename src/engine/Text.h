#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

constexpr bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// The number that the whole of `text` spells.
template <typename Number = int>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc{} && result.ptr == end ? std::optional{value} : std::nullopt;
}

std::string ReplaceAll(std::string_view text, std::string_view part, std::string_view replacement);
std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The pieces between runs of white space.
std::vector<std::string_view> Words(std::string_view text);

/// The characters of a UTF-8 text, each with its continuation bytes.
std::vector<std::string_view> Characters(std::string_view text);

/// The text itself when it has at most `most` characters, else its first `most` - 1 and an ellipsis.
std::string Shortened(std::string_view text, std::size_t most);

/// "Slot" and 3 give "Slot3".
std::string Numbered(std::string_view stem, int number);

} // namespace engine

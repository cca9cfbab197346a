/*
 * Takes from a request what its endpoints need: a name or a number out of the query, or the body.
 * A query value first passes through ValueOf, which finds the key and undoes the encoding, then
 * through the check of the method that asked for it. Whatever is missing or malformed ends in a
 * thrown Refusal, so callers have no error value to test. Nothing is kept between calls: each one
 * searches the target again.
 */
#include "server/Request.h"

#include "engine/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace server {
namespace {

[[noreturn]] void RefuseValue(std::string_view key) {
    throw Refusal(Status::BadRequest, fmt::format("Bad {}", key));
}

// Turns "a%20b+c" into "a b c", and gives nothing when a % isn't followed by two hexadecimal
// digits.
std::optional<std::string> PercentDecoded(std::string_view text) {
    constexpr int hexadecimal = 16;
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            decoded += text[at] == '+' ? ' ' : text[at];
            continue;
        }
        const std::string_view digits = text.substr(at + 1, 2);
        const char* const end = digits.data() + digits.size();
        std::uint8_t octet = 0;
        // "%4" at the end of the text fails by its size; "%4g" fails because parsing stops at the
        // g, short of the end.
        if (digits.size() != 2 || std::from_chars(digits.data(), end, octet, hexadecimal).ptr != end)
            return std::nullopt;
        decoded += static_cast<char>(octet);
        at += digits.size();
    }
    return decoded;
}

std::string ValueOf(const Request& request, std::string_view key) {
    // Skips the '?' too. Without one, the path is the whole target, and the minimum keeps substr
    // from throwing.
    const std::size_t queryStart = std::min(request.Path().size() + 1, request.Target.size());
    const std::string lead = fmt::format("{}=", key);
    for (const std::string_view pair : engine::Split(std::string_view(request.Target).substr(queryStart), '&')) {
        // A pair that can't be decoded is passed over, so "name=%zz&name=b" gives "b".
        if (const auto value = pair.starts_with(lead) ? PercentDecoded(pair.substr(lead.size())) : std::nullopt)
            return *value;
    }
    RefuseValue(key);
}

/// Whether the bytes are UTF-8, each character in its shortest form and none of them a surrogate.
bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        if (length == 0 || at + length > text.size())
            return false;
        // Keeps the lead's own bits: for C3 A9, 0xC3 & 0x1F is 3, and the next octet makes it
        // 0xE9.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t next = 1; next < length; ++next) {
            const auto octet = static_cast<unsigned char>(text[at + next]);
            if ((octet & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (octet & 0x3F);
        }
        constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
        // E0 80 80 comes to 0, below the 0x800 that three bytes must reach.
        if (code < shortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        at += length;
    }
    return true;
}

} // namespace

std::string_view Request::Path() const {
    return std::string_view(Target).substr(0, Target.find('?'));
}

std::string Request::Name() const {
    std::string name = ValueOf(*this, "name");
    constexpr unsigned char Delete = 0x7F;
    const auto isControl = [](unsigned char octet) { return octet < ' ' || octet == Delete; };
    // The size is in decoded bytes, so 64 characters of two bytes each just fit.
    if (name.empty() || name.size() > MaxNameBytes || std::ranges::any_of(name, isControl) || !IsUtf8(name))
        RefuseValue("name");
    return name;
}

template <typename Integer>
Integer Request::Number(std::string_view key) const {
    const auto number = engine::ParseNumber<Integer>(ValueOf(*this, key));
    if (!number)
        RefuseValue(key);
    return *number;
}

// The template's body is in this file alone, so another integer type needs its own line here to
// link.
template int Request::Number(std::string_view) const;
template std::int64_t Request::Number(std::string_view) const;

const std::string& Request::Upload() const {
    if (Body.empty())
        RefuseValue("body");
    if (Body.size() > MaxBodyBytes)
        throw Refusal(Status::TooLarge, "Too large");
    return Body;
}

} // namespace server

/*
 * Builds request URLs, encoding the query values byte by byte.
 */
#include "online/Url.h"

#include <fmt/format.h>

#include <utility>

namespace ombrekin {
namespace {

/// The characters that RFC 3986 lets stand for themselves.
constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    for (const char octet : text) {
        // A UTF-8 letter of two bytes becomes two escapes: C3 A9 gives %C3%A9. Without the cast, a
        // negative char would be formatted with a minus sign.
        if (Unreserved.find(octet) != std::string_view::npos)
            encoded += octet;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(octet));
    }
    return encoded;
}

} // namespace

std::string BuildUrl(std::string_view server, std::string_view path, std::initializer_list<QueryField> query) {
    std::string url = fmt::format("{}{}", server, path);
    // The first field gets '?' and later ones '&', as in ?name=A%20b&id=7; an empty query adds
    // nothing.
    char separator = '?';
    for (const QueryField& field : query)
        url += fmt::format("{}{}={}", std::exchange(separator, '&'), field.Key, PercentEncoded(field.Value));
    return url;
}

} // namespace ombrekin

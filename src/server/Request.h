#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace server {

inline constexpr std::size_t MaxNameBytes = 128;
inline constexpr std::size_t MaxBodyBytes = std::size_t{8} << 20;
/// The header's bytes: every byte from the request line's first to the LF of the blank line that ends the header, both
/// included. One past it is 431.
inline constexpr std::size_t MaxHeaderBytes = std::size_t{16} << 10;
/// The header's fields, the lines between the request line and the blank line. One past it is 431. A browser sends 15.
inline constexpr std::size_t MaxHeaderFields = 100;

namespace Status {
inline constexpr int Ok = 200;
inline constexpr int BadRequest = 400;
inline constexpr int NotFound = 404;
inline constexpr int WrongMethod = 405;
inline constexpr int TooLarge = 413;
inline constexpr int UnknownEncoding = 415;
inline constexpr int ExpectationFailed = 417;
inline constexpr int HeaderTooLarge = 431;
inline constexpr int Failed = 500;
/// Past what the server holds in memory, or does at once.
inline constexpr int Busy = 503;
/// The database has no room for it.
inline constexpr int Full = 507;
} // namespace Status

/// Ends a request with a status of 4xx.
struct Refusal : std::runtime_error {
    Refusal(int code, const std::string& reason) : std::runtime_error(reason), Code(code) {}

    int Code;
};

/// Asked before a request or its answer keeps more bytes in memory, such as a body that grows or a blob about to be
/// read; false when they may not be had.
using Booking = std::function<bool(std::size_t bytes)>;

/// A request as it arrived, by whatever transport.
struct Request {
    std::string Method;
    /// The path and the query, still encoded.
    std::string Target;
    std::string Body;
    /// For the bytes of a large answer, before it is made; empty when anything is allowed.
    Booking Book;

    std::string_view Path() const;

    // Each of these throws a Refusal when what it asks for is missing, malformed or too large.

    /// The value of the key "name": 1 to MaxNameBytes of UTF-8, with no control characters.
    std::string Name() const;
    /// For int and std::int64_t.
    template <typename Integer>
    Integer Number(std::string_view key) const;
    const std::string& Upload() const;
};

struct Response {
    int Code = Status::Ok;
    std::string Body;
};

} // namespace server

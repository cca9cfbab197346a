#include "server/Framing.h"
#include "server/Request.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr int Refusals[] = {server::Status::BadRequest,      server::Status::TooLarge,
                            server::Status::UnknownEncoding, server::Status::ExpectationFailed,
                            server::Status::HeaderTooLarge,  server::Status::Busy};

void Require(bool condition) {
    if (!condition)
        std::abort();
}

/// Asks a request for everything that an endpoint may ask of it.
void Use(const server::Request& request) {
    volatile std::size_t sum = request.Path().size();
    const auto tryTo = [&](auto ask) {
        try {
            ask();
        } catch (const server::Refusal& refusal) {
            Require(refusal.Code == server::Status::BadRequest || refusal.Code == server::Status::TooLarge);
        }
    };
    tryTo([&] { sum = sum + request.Name().size(); });
    tryTo([&] { sum = sum + static_cast<std::size_t>(request.Number<int>("rating")); });
    tryTo([&] { sum = sum + static_cast<std::size_t>(request.Number<std::int64_t>("id")); });
    tryTo([&] { sum = sum + request.Upload().size(); });
}

/// Checks a taken request's header against the limits from the bytes themselves, without the reader: the header ends
/// at the first blank line, and has a line for the request and one for each field before it, each ending in CR LF.
void CheckHeader(std::string_view bytes) {
    const std::size_t end = bytes.find("\r\n\r\n");
    Require(end != std::string_view::npos);
    const std::string_view header = bytes.substr(0, end + 4);
    Require(header.size() <= server::MaxHeaderBytes);
    std::size_t lineEnds = 0;
    for (std::size_t at = 0; at < header.size(); ++at) {
        // Every line break is CR LF.
        Require((header[at] == '\n') == (at > 0 && header[at - 1] == '\r'));
        Require(header[at] != '\r' || (at + 1 < header.size() && header[at + 1] == '\n'));
        lineEnds += header[at] == '\n' ? 1 : 0;
    }
    Require(lineEnds >= 2 && lineEnds - 2 <= server::MaxHeaderFields);
}

} // namespace

/// The bytes of a connection, as the server reads them: the first two give the size of the pieces that arrive, from a
/// byte to 8 KiB, and the memory that the body may have; the rest arrive in those pieces. A request is taken whole,
/// with a header within its limits and a body whose memory is booked, or refused with one of the refusals; never both,
/// and never a byte more than it was given.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    constexpr std::size_t Small = 128;
    constexpr std::size_t Step = 64;
    const std::size_t piece = data[0] < Small ? data[0] + std::size_t{1} : (data[0] - Small + 1) * Step;
    const std::size_t budget = std::size_t{data[1]} << 8;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);

    std::size_t booked = 0;
    const server::Booking book = [&](std::size_t count) {
        if (booked + count > budget)
            return false;
        booked += count;
        return true;
    };
    server::RequestReader reader(book);
    // What the connection holds that the reader has not taken, at most what the server's buffer holds.
    std::string held;
    for (std::size_t at = 0; at < bytes.size() && reader.Refusal() == 0 && !reader.Done(); at += piece) {
        held += bytes.substr(at, piece);
        const std::size_t taken = reader.Feed(held);
        Require(taken <= held.size());
        held.erase(0, taken);
        Require(reader.BodyMemory() <= booked);
        if (held.size() > server::MaxHeaderBytes + piece)
            break;
    }
    Require(!(reader.Done() && reader.Refusal() != 0));
    if (reader.Refusal() != 0)
        Require(std::ranges::find(Refusals, reader.Refusal()) != std::end(Refusals));
    if (reader.Done()) {
        CheckHeader(bytes);
        const server::Request request = reader.Take();
        // Its block is booked, and its growth never went past what it has.
        const std::size_t inPlace = std::string().capacity();
        Require(request.Body.capacity() == inPlace || request.Body.capacity() < booked);
        Require(booked <= std::max(request.Body.size(), 2 * inPlace) + 1 &&
                request.Body.size() <= server::MaxBodyBytes);
        Use(request);
    }
    return 0;
}

#include "server/Framing.h"
#include "server/Request.h"

#include <cstdint>
#include <cstdlib>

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

} // namespace

/// The bytes of a connection, as the server reads them: the first two give the size of the pieces that arrive and the
/// memory that the body may have; the rest arrive in those pieces. A request is taken whole, with its body booked to
/// the byte, or refused with one of the refusals; never both, and never a byte more than it was given.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::size_t piece = data[0] % 128 + 1;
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
        if (held.size() > server::MaxHeaderBytes + piece)
            break;
    }
    Require(!(reader.Done() && reader.Refusal() != 0));
    if (reader.Refusal() != 0)
        Require(std::ranges::find(Refusals, reader.Refusal()) != std::end(Refusals));
    if (reader.Done()) {
        const server::Request request = reader.Take();
        Require(request.Body.size() == booked && request.Body.size() <= server::MaxBodyBytes);
        Use(request);
    }
    return 0;
}

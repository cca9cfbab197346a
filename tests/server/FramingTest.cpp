#include "server/Framing.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace server {
namespace {

/// How the bytes of a connection arrive: the length of the piece that starts at `at`.
struct Split {
    const char* Name;
    std::function<std::size_t(std::string_view stream, std::size_t at)> Piece;
};

Split InPiecesOf(std::size_t bytes) {
    return {"", [bytes](std::string_view, std::size_t) { return bytes; }};
}

const Split Splits[] = {
    {"whole", [](std::string_view stream, std::size_t) { return stream.size(); }},
    {"a byte at a time", InPiecesOf(1).Piece},
    {"7 bytes at a time", InPiecesOf(7).Piece},
    {"2 KiB at a time", InPiecesOf(2048).Piece},
    // As a client that wants each piece taken whole sends them: whole lines and a byte of the next field's name.
    {"2 KiB of whole lines and a byte",
     [](std::string_view stream, std::size_t at) {
         const std::size_t lineEnd = stream.substr(at, 2047).rfind('\n');
         return lineEnd == std::string_view::npos ? std::size_t{2048} : lineEnd + 2;
     }},
};

struct Outcome {
    /// 200 when the request is taken, the refusal, or 0 while it waits for more.
    int Status = 0;
    /// The bytes that had arrived by then.
    std::size_t Arrived = 0;
    /// What the reader had not taken of them.
    std::string Held;
};

/// Feeds the reader as a connection does: what it has not taken comes again with the next piece.
Outcome Read(RequestReader& reader, std::string_view stream, const Split& split) {
    std::string held;
    for (std::size_t at = 0; at < stream.size();) {
        const std::size_t piece = std::max<std::size_t>(split.Piece(stream, at), 1);
        held += stream.substr(at, piece);
        at = std::min(at + piece, stream.size());
        const std::size_t taken = reader.Feed(held);
        EXPECT_LE(taken, held.size());
        held.erase(0, taken);
        if (reader.Refusal() != 0)
            return {reader.Refusal(), at, held};
        if (reader.Done())
            return {Status::Ok, at, held};
    }
    return {0, stream.size(), held};
}

const Booking Anything = [](std::size_t) { return true; };

Outcome Read(std::string_view stream, const Split& split) {
    RequestReader reader(Anything);
    return Read(reader, stream, split);
}

/// A request whose header has exactly `bytes` bytes, from its request line's first to its blank line's LF, in the
/// request line and `fields` fields.
std::string HeaderOf(std::size_t bytes, std::size_t fields, std::string_view version = "HTTP/1.1") {
    const std::string line = fmt::format("GET /Time.php {}\r\n", version);
    constexpr std::string_view Field = "X:\r\n";
    const std::size_t padding = bytes - line.size() - fields * Field.size() - 2;
    std::string header;
    if (fields == 0) {
        header =
            fmt::format("GET /Time.php{} {}\r\n", padding == 0 ? "" : "?" + std::string(padding - 1, 'q'), version);
    } else {
        header = line + "X:" + std::string(padding, 'v') + "\r\n";
        for (std::size_t field = 1; field < fields; ++field)
            header += Field;
    }
    header += "\r\n";
    EXPECT_EQ(header.size(), bytes);
    return header;
}

/// A header that goes on and on in lines of `lineBytes`, each a field.
std::string Endless(std::size_t lineBytes, std::size_t bytes = std::size_t{1} << 20) {
    std::string header = "GET /Time.php HTTP/1.1\r\n";
    const std::string line = "X:" + std::string(lineBytes - 4, 'v') + "\r\n";
    while (header.size() < bytes)
        header += line;
    return header;
}

TEST(RequestReader, TakesAHeaderUpToItsLimitsInBytesAndFieldsHoweverItsPiecesCome) {
    const struct {
        const char* What;
        std::string Stream;
        int Status;
    } cases[] = {
        {"16 KiB of header", HeaderOf(MaxHeaderBytes, 1), Status::Ok},
        {"a byte more", HeaderOf(MaxHeaderBytes + 1, 1), Status::HeaderTooLarge},
        {"16 KiB of request line", HeaderOf(MaxHeaderBytes, 0), Status::Ok},
        {"a byte more of it", HeaderOf(MaxHeaderBytes + 1, 0), Status::HeaderTooLarge},
        {"the fields allowed", HeaderOf(1000, MaxHeaderFields), Status::Ok},
        {"the fields allowed, in 16 KiB", HeaderOf(MaxHeaderBytes, MaxHeaderFields), Status::Ok},
        {"a field more", HeaderOf(1000, MaxHeaderFields + 1), Status::HeaderTooLarge},
        {"lines of 500 bytes without end", Endless(500), Status::HeaderTooLarge},
        {"empty fields without end", Endless(4), Status::HeaderTooLarge},
        {"HTTP/1.2", HeaderOf(100, 1, "HTTP/1.2"), Status::Ok},
        {"HTTP/1.9", HeaderOf(MaxHeaderBytes, 0, "HTTP/1.9"), Status::Ok},
        {"HTTP/1.0", HeaderOf(100, 1, "HTTP/1.0"), Status::Ok},
        {"HTTP/2.0", HeaderOf(100, 1, "HTTP/2.0"), Status::BadRequest},
        {"HTTP/1.10", HeaderOf(100, 1, "HTTP/1.10"), Status::BadRequest},
        {"HTTP/1.2 with a bare LF", "GET /Time.php HTTP/1.2\nX: y\n\n", Status::BadRequest},
    };
    for (const auto& [what, stream, status] : cases) {
        for (const Split& split : Splits) {
            const Outcome outcome = Read(stream, split);
            EXPECT_EQ(outcome.Status, status) << what << ", " << split.Name;
            // Refused by the piece that brought the byte or the field past the limit, not later.
            if (status == Status::HeaderTooLarge && split.Piece(stream, 0) < stream.size()) {
                EXPECT_LE(outcome.Arrived, MaxHeaderBytes + 2048) << what << ", " << split.Name;
            }
        }
    }
}

TEST(RequestReader, WaitsForTheRestOfAHeaderWithinItsLimits) {
    const std::string header = HeaderOf(MaxHeaderBytes, MaxHeaderFields);
    for (const Split& split : Splits) {
        RequestReader reader(Anything);
        const Outcome waiting = Read(reader, std::string_view(header).substr(0, header.size() - 1), split);
        EXPECT_EQ(waiting.Status, 0) << split.Name;
        const std::string rest = waiting.Held + "\n";
        EXPECT_EQ(reader.Feed(rest), rest.size()) << split.Name;
        EXPECT_TRUE(reader.Done()) << split.Name;
    }
}

/// Counts what the body books, and refuses past `allowed`.
struct Book {
    explicit Book(std::size_t allowed = MaxBodyBytes * 2) : Allowed(allowed) {}

    std::size_t Allowed;
    std::size_t Booked = 0;
    const Booking Asked = [this](std::size_t bytes) {
        if (Booked + bytes > Allowed)
            return false;
        Booked += bytes;
        return true;
    };
};

std::string PutHeader(std::size_t length) {
    return fmt::format("PUT /CloudUpload.php?id=7&name=Ash HTTP/1.1\r\nContent-Length: {}\r\n\r\n", length);
}

TEST(RequestReader, ABodyGrowsAsItsBytesArriveAndHoldsNoMoreThanItHasBooked) {
    const struct {
        std::size_t Stated;
        std::size_t Sent;
        std::size_t Piece;
    } cases[] = {
        {300'000, 300'000, 1000}, {300'000, 300'000, 16 << 10},     {300'000, 300'000, 300'000}, {20, 20, 1},
        {MaxBodyBytes, 1, 1},     {MaxBodyBytes, 40'000, 16 << 10},
    };
    for (const auto& [stated, sent, piece] : cases) {
        const auto what = fmt::format("{} of {} in pieces of {}", sent, stated, piece);
        Book book;
        RequestReader reader(book.Asked);
        ASSERT_EQ(reader.Feed(PutHeader(stated)), PutHeader(stated).size());
        for (std::size_t received = 0; received < sent;) {
            const std::size_t count = std::min(piece, sent - received);
            ASSERT_EQ(reader.Feed(std::string(count, 'b')), count) << what;
            received += count;
            EXPECT_GE(book.Booked, reader.BodyMemory()) << what << ", at " << received;
            // Doubling, so never past twice what has come, nor past what the header states.
            EXPECT_LE(book.Booked, std::min(2 * received, std::max(stated, std::size_t{30})) + 1)
                << what << ", at " << received;
        }
        if (sent == stated) {
            ASSERT_TRUE(reader.Done()) << what;
            const std::string body = reader.Take().Body;
            EXPECT_EQ(body.size(), stated);
            EXPECT_TRUE(body.capacity() == std::string().capacity() || body.capacity() < book.Booked) << what;
        }
    }
}

TEST(RequestReader, ABodyWhoseMemoryIsRefusedIsBusyAndHoldsNoMore) {
    for (const std::size_t allowed : {std::size_t{0}, std::size_t{5000}, std::size_t{100'000}}) {
        Book book(allowed);
        RequestReader reader(book.Asked);
        const std::string request = PutHeader(200'000) + std::string(200'000, 'b');
        EXPECT_EQ(Read(reader, request, InPiecesOf(16 << 10)).Status, Status::Busy) << allowed;
        EXPECT_LE(book.Booked, allowed);
        EXPECT_LE(reader.BodyMemory(), book.Booked);
    }
}

TEST(RequestReader, ARequestIsBusyWhenMemoryRunsShort) {
    const Booking failing = [](std::size_t) -> bool { throw std::bad_alloc(); };
    RequestReader reader(failing);
    EXPECT_EQ(Read(reader, PutHeader(100) + std::string(100, 'b'), InPiecesOf(50)).Status, Status::Busy);
}

} // namespace
} // namespace server

#include "server/Framing.h"

#include <boost/beast/http/error.hpp>

#include <algorithm>
#include <new>
#include <optional>

namespace server {
namespace {

namespace http = boost::beast::http;

/// What a booking that is refused gives the parser, to tell it from the parser's own errors.
const boost::beast::error_code NoRoom = make_error_code(boost::system::errc::not_enough_memory);

int StatusOf(const boost::beast::error_code& problem) {
    if (problem == http::error::header_limit)
        return Status::HeaderTooLarge;
    if (problem == http::error::body_limit)
        return Status::TooLarge;
    if (problem == NoRoom)
        return Status::Busy;
    return Status::BadRequest;
}

std::string_view Text(boost::beast::string_view text) {
    return {text.data(), text.size()};
}

bool IsDecimal(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// Compares ASCII letters without regard to case, and leaves every other byte as it is.
bool SameWord(std::string_view text, std::string_view word) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(text, word, [&](char a, char b) { return lower(a) == lower(b); });
}

/// The request line as it is to be read when its version is HTTP/1.x for a digit x past 1: as the highest minor
/// version known, HTTP/1.1, since the parser refuses any version past 1.1. Nothing for any other line.
std::optional<std::string> AsKnownVersion(std::string_view line) {
    constexpr std::string_view Lead = " HTTP/1.";
    constexpr std::size_t Tail = Lead.size() + 3; // the digit, CR and LF
    if (line.size() < Tail || !line.ends_with("\r\n") || line.substr(line.size() - Tail, Lead.size()) != Lead)
        return std::nullopt;
    const char minor = line[line.size() - 3];
    if (minor < '2' || minor > '9')
        return std::nullopt;
    std::string known(line);
    known[known.size() - 3] = '1';
    return known;
}

} // namespace

void BookedBody::reader::init(const boost::optional<std::uint64_t>& length, boost::beast::error_code& problem) {
    problem = {};
    // Nothing is held yet: the body grows as its bytes arrive, and never past what can still come.
    stated_ = length ? std::min<std::uint64_t>(*length, MaxBodyBytes) : MaxBodyBytes;
}

bool BookedBody::reader::BookUpTo(std::size_t bytes) {
    if (bytes <= booked_)
        return true;
    if (body_.Book != nullptr && !(*body_.Book)(bytes - booked_))
        return false;
    booked_ = bytes;
    return true;
}

bool BookedBody::reader::Grow(std::size_t needed) {
    std::string& held = body_.Bytes;
    // Doubling keeps the copies few, and the stated length is all that can come, so nothing is asked for beyond it.
    const std::size_t wanted =
        std::max<std::size_t>(needed, std::min<std::uint64_t>(std::uint64_t{2} * held.capacity(), stated_));
    // A string's block is its capacity and the NUL after it. The old block is freed once its bytes have moved, so the
    // new one is what stays booked.
    if (!BookUpTo(wanted + 1))
        return false;
    std::string grown;
    grown.reserve(wanted);
    // Whatever the library rounds the block up by is booked too, before a byte is moved into it.
    if (!BookUpTo(grown.capacity() + 1))
        return false;
    grown.append(held);
    held.swap(grown);
    return true;
}

std::size_t BookedBody::reader::Append(std::string_view bytes, boost::beast::error_code& problem) {
    std::string& held = body_.Bytes;
    if (held.size() + bytes.size() > held.capacity() && !Grow(held.size() + bytes.size())) {
        problem = NoRoom;
        return 0;
    }
    held.append(bytes);
    return bytes.size();
}

RequestReader::RequestReader(const Booking& book) {
    // Only a second fence: the parser applies its limit to what it holds unparsed together with each new piece, so
    // the header is counted in PutHeader.
    parser_.header_limit(MaxHeaderBytes);
    parser_.body_limit(MaxBodyBytes);
    // The parser then stops at the header's end, so that all it takes while the header comes is header.
    parser_.eager(false);
    parser_.get().body().Book = &book;
}

std::size_t RequestReader::Put(std::string_view bytes, boost::beast::error_code& problem) {
    return parser_.put(boost::asio::buffer(bytes.data(), bytes.size()), problem);
}

std::size_t RequestReader::Feed(std::string_view bytes) {
    std::size_t taken = 0;
    // The parser's fields, the body and its booking all take memory, which may be short; the request is then refused
    // and what the parser holds is dropped with the reader.
    try {
        while (refusal_ == 0 && !parser_.is_done() && taken < bytes.size()) {
            const std::string_view rest = bytes.substr(taken);
            std::size_t used = 0;
            if (!parser_.is_header_done()) {
                used = PutHeader(rest);
            } else {
                boost::beast::error_code problem;
                used = Put(rest, problem);
                if (problem && problem != http::error::need_more)
                    Refuse(StatusOf(problem));
            }
            taken += used;
            if (used == 0)
                break;
        }
    } catch (const std::bad_alloc&) {
        Refuse(Status::Busy);
    }
    return taken;
}

std::size_t RequestReader::PutHeader(std::string_view bytes) {
    // The header's bytes are counted here over every piece that the parser takes, and it is never shown a byte past
    // the limit: its own limit applies to each piece with what it left unparsed, and a client that sends whole lines
    // would never reach it.
    const std::size_t room = MaxHeaderBytes - headerBytes_;
    std::string_view shown = bytes.substr(0, room);
    const bool cut = shown.size() < bytes.size();
    std::string startLine;
    bool lineAlone = false;
    if (lineEnds_ == 0) {
        // The parser takes the request line whole or not at all, so it is shown the line once its end has come, and
        // alone when its version is read as another.
        // The bytes come again with more after them, so what has been searched already is not searched again.
        const std::size_t end = shown.find('\n', searched_);
        if (end == std::string_view::npos) {
            searched_ = shown.size();
            if (cut)
                Refuse(Status::HeaderTooLarge);
            return 0;
        }
        const std::string_view line = shown.substr(0, end + 1);
        if (std::optional<std::string> known = AsKnownVersion(line)) {
            startLine = std::move(*known);
            shown = startLine;
            lineAlone = true;
        }
    } else if (room == 0) {
        Refuse(Status::HeaderTooLarge);
        return 0;
    }
    boost::beast::error_code problem;
    const std::size_t used = Put(shown, problem);
    headerBytes_ += used;
    WalkLines(shown.substr(0, used));
    if (problem == http::error::need_more) {
        // It was shown every byte up to the limit, and the header did not end among them.
        if (cut && !lineAlone)
            Refuse(Status::HeaderTooLarge);
    } else if (problem) {
        Refuse(StatusOf(problem));
    }
    // The request line and, once the header is done, the blank line are no fields.
    const std::size_t lines = parser_.is_header_done() ? 2 : 1;
    if (lineEnds_ > lines && lineEnds_ - lines > MaxHeaderFields)
        Refuse(Status::HeaderTooLarge);
    if (refusal_ == 0 && parser_.is_header_done())
        CheckHeader();
    return used;
}

/// The parser joins a folded line to the one before it, but a line that starts with a blank is refused here: one
/// reader of the header would see a field where another sees part of a value. The parser refuses a line that does
/// not end in CR LF, so each LF ends a line.
void RequestReader::WalkLines(std::string_view header) {
    for (const char c : header) {
        if (endedWithLineFeed_ && (c == ' ' || c == '\t'))
            Refuse(Status::BadRequest);
        endedWithLineFeed_ = c == '\n';
        if (endedWithLineFeed_)
            ++lineEnds_;
    }
}

void RequestReader::CheckHeader() {
    const auto& fields = parser_.get();
    // The parser allows a length listed twice, or as a list, so long as the values agree, and a transfer coding: the
    // body's end would then be in doubt for some other reader on the way.
    const auto lengths = fields.equal_range(http::field::content_length);
    const auto lengthCount = std::distance(lengths.first, lengths.second);
    if (lengthCount > 1 || (lengthCount == 1 && !IsDecimal(Text(lengths.first->value()))) ||
        fields.count(http::field::transfer_encoding) != 0)
        return Refuse(Status::BadRequest);
    // Nothing is decoded, so a coded body would be stored as it came.
    if (fields.count(http::field::content_encoding) != 0)
        return Refuse(Status::UnknownEncoding);
    const auto expects = fields.equal_range(http::field::expect);
    const auto expectCount = std::distance(expects.first, expects.second);
    if (expectCount > 1 || (expectCount == 1 && !SameWord(Text(expects.first->value()), "100-continue")))
        return Refuse(Status::ExpectationFailed);
    goAheadAsked_ = expectCount == 1;
}

bool RequestReader::AwaitsGoAhead() const {
    return goAheadAsked_ && refusal_ == 0 && !parser_.is_done() && parser_.get().body().Bytes.empty();
}

std::size_t RequestReader::BodyMemory() const {
    const std::string& bytes = parser_.get().body().Bytes;
    return bytes.capacity() > std::string().capacity() ? bytes.capacity() + 1 : 0;
}

Request RequestReader::Take() {
    auto& message = parser_.get();
    Request request{std::string(message.method_string()), std::string(message.target()),
                    std::move(message.body().Bytes)};
    return request;
}

} // namespace server

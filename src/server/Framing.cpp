#include "server/Framing.h"

#include <boost/beast/http/error.hpp>

#include <algorithm>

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

} // namespace

void BookedBody::reader::init(const boost::optional<std::uint64_t>& length, boost::beast::error_code& problem) {
    problem = {};
    // Address space only: the pages are touched, and booked, as the bytes arrive.
    if (length)
        body_.Bytes.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(*length, MaxBodyBytes)));
}

std::size_t BookedBody::reader::Append(std::string_view bytes, boost::beast::error_code& problem) {
    if (body_.Book != nullptr && !(*body_.Book)(bytes.size())) {
        problem = NoRoom;
        return 0;
    }
    body_.Bytes.append(bytes);
    return bytes.size();
}

RequestReader::RequestReader(const Booking& book) {
    parser_.header_limit(MaxHeaderBytes);
    parser_.body_limit(MaxBodyBytes);
    parser_.get().body().Book = &book;
}

std::size_t RequestReader::Feed(std::string_view bytes) {
    std::size_t taken = 0;
    while (refusal_ == 0 && !parser_.is_done() && taken < bytes.size()) {
        const bool inHeader = !parser_.is_header_done();
        boost::beast::error_code problem;
        const std::string_view rest = bytes.substr(taken);
        const std::size_t used = parser_.put(boost::asio::buffer(rest.data(), rest.size()), problem);
        if (inHeader)
            LookForFolds(rest.substr(0, used));
        taken += used;
        if (problem == http::error::need_more)
            break;
        if (problem) {
            Refuse(StatusOf(problem));
            break;
        }
        if (inHeader && parser_.is_header_done())
            CheckHeader();
        if (used == 0)
            break;
    }
    return taken;
}

/// The parser joins a folded line to the one before it, but a line that starts with a blank is refused here: one
/// reader of the header would see a field where another sees part of a value.
void RequestReader::LookForFolds(std::string_view header) {
    for (const char c : header) {
        if (endedWithLineFeed_ && (c == ' ' || c == '\t'))
            Refuse(Status::BadRequest);
        endedWithLineFeed_ = c == '\n';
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

std::uint64_t RequestReader::BodyBytes() const {
    return parser_.get().body().Bytes.size();
}

Request RequestReader::Take() {
    auto& message = parser_.get();
    Request request{std::string(message.method_string()), std::string(message.target()),
                    std::move(message.body().Bytes)};
    return request;
}

} // namespace server

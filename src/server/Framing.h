#pragma once

#include "server/Request.h"

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/optional.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace server {

/// A request's body, which grows as its bytes arrive and books each growth of its memory before it is made, never the
/// length that the header states.
struct BookedBody {
    struct value_type {
        std::string Bytes;
        /// Anything is allowed without one.
        const Booking* Book = nullptr;
    };

    class reader {
    public:
        template <bool isRequest, class Fields>
        reader(boost::beast::http::header<isRequest, Fields>& /*header*/, value_type& body) : body_(body) {}

        void init(const boost::optional<std::uint64_t>& length, boost::beast::error_code& problem);
        template <class Buffers>
        std::size_t put(const Buffers& buffers, boost::beast::error_code& problem) {
            std::size_t taken = 0;
            for (auto at = boost::asio::buffer_sequence_begin(buffers); at != boost::asio::buffer_sequence_end(buffers);
                 ++at) {
                const boost::asio::const_buffer piece = *at;
                taken += Append({static_cast<const char*>(piece.data()), piece.size()}, problem);
                if (problem)
                    break;
            }
            return taken;
        }
        void finish(boost::beast::error_code& problem) { problem = {}; }

    private:
        std::size_t Append(std::string_view bytes, boost::beast::error_code& problem);
        /// Moves the bytes into a block for at least `needed`; false when its memory is refused.
        bool Grow(std::size_t needed);
        /// Books what it takes to hold `bytes` in all.
        bool BookUpTo(std::size_t bytes);

        value_type& body_;
        std::uint64_t stated_ = 0;
        std::size_t booked_ = 0;
    };
};

/// Reads one request from the bytes that arrive for it, with one parser, and decides whether it is taken: the whole
/// of the framing and its limits. It knows no sockets, so that it can be fed from memory.
class RequestReader {
public:
    /// Bodies are booked with `book`, which must outlive the reader.
    explicit RequestReader(const Booking& book);

    /// Takes what it can of the bytes, and gives how many it took; the rest must come again, with more after it. When
    /// memory runs short it refuses the request with 503.
    std::size_t Feed(std::string_view bytes);

    bool HeaderDone() const { return parser_.is_header_done(); }
    /// The request is whole and taken.
    bool Done() const { return refusal_ == 0 && parser_.is_done(); }
    /// The status of the refusal, or 0.
    int Refusal() const { return refusal_; }
    /// Whether the client waits for a go-ahead before it sends its body, which it has not sent yet.
    bool AwaitsGoAhead() const;
    /// Whether more of the request may still come: a body that is not whole, or bytes whose end is not known.
    bool LeftUnread() const { return !parser_.is_done(); }
    /// The memory that the body's bytes take: their block, or nothing while they fit within the string itself.
    std::size_t BodyMemory() const;

    /// Once it is Done.
    Request Take();

private:
    void Refuse(int status) { refusal_ = refusal_ != 0 ? refusal_ : status; }
    /// Gives the parser what it may take of the header, and gives how many bytes it took.
    std::size_t PutHeader(std::string_view bytes);
    std::size_t Put(std::string_view bytes, boost::beast::error_code& problem);
    void CheckHeader();
    /// Counts the lines of what the parser took of the header, and looks for folds.
    void WalkLines(std::string_view header);

    boost::beast::http::request_parser<BookedBody> parser_;
    int refusal_ = 0;
    /// What the parser has taken of the header so far.
    std::size_t headerBytes_ = 0;
    /// The ends of the lines among them, the request line's included.
    std::size_t lineEnds_ = 0;
    /// How far the bytes have been searched for the request line's end.
    std::size_t searched_ = 0;
    bool endedWithLineFeed_ = false;
    bool goAheadAsked_ = false;
};

} // namespace server

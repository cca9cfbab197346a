#pragma once

#include "server/Clock.h"
#include "server/Connections.h"
#include "server/Framing.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/string_body.hpp>

#include <array>
#include <atomic>
#include <memory>
#include <optional>

namespace server {

struct Response;
struct Service;

/// One connection and the one request that it carries, from the first byte to the end of its answer. Only the thread
/// that accepted it touches its socket; the worker that answers it sees its request and its answer, never its socket.
class Session final : public Closable, public std::enable_shared_from_this<Session> {
public:
    Session(Service& service, boost::asio::ip::tcp::socket socket);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    boost::asio::ip::tcp::socket& Socket() { return stream_.socket(); }
    /// Once it has its place in the table.
    void Start(ConnectionTable::Id place);
    void Drop(std::shared_ptr<Closable> self) override;
    /// On any thread. It closes once its answer is written, or after `grace`, whichever comes first.
    static void CloseSoon(std::shared_ptr<Session> session, std::chrono::milliseconds grace);

private:
    void Read();
    void Received(std::size_t count);
    void SayGoAhead();
    void Dispatch();
    /// While the request is answered, learns whether the client resets the connection.
    void Watch();
    /// On a worker.
    static void Work(const std::shared_ptr<Session>& self, Request request);
    bool Take(std::size_t bytes, ConnectionTable::Use use);
    void Answer(Response response, const char* type);
    void Refuse(int status);
    void Write();
    /// Reads and drops what is left of a refused request for a moment, so that a client that sends it all before it
    /// reads gets to read its answer.
    void Linger();
    void Drain();
    /// Closes the connection at `at`, whatever it waits for then.
    void CloseAt(Clock::Time at);
    void StopCounting();
    void Close();

    Service& service_;
    boost::beast::tcp_stream stream_;
    const boost::asio::any_io_executor executor_;
    const std::unique_ptr<Clock::Alarm> timeUp_;
    std::optional<ConnectionTable::Id> place_;
    Booking book_;
    boost::beast::flat_buffer buffer_;
    std::optional<RequestReader> reader_;
    boost::beast::http::response<boost::beast::http::string_body> answer_;
    /// What is read and dropped: bytes after a whole request, and the rest of a refused one.
    std::array<char, 2048> scrap_{};
    Clock::Time deadline_;
    std::uint64_t received_ = 0;
    std::size_t dropped_ = 0;
    /// Set on its own thread, read by the worker: it has been reset or closed, and needs no answer.
    std::atomic<bool> gone_ = false;
    /// Whether the alarm counts: not while its work is done and its answer written.
    bool counting_ = false;
    bool goAheadSent_ = false;
    bool writing_ = false;
    bool lingerAfter_ = false;
};

} // namespace server

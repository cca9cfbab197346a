#pragma once

#include "server/Clock.h"
#include "server/Connections.h"
#include "server/Framing.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/serializer.hpp>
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

    /// Once accepted, on its own thread: asks the table for a place, and starts once it has one, or tells the client
    /// that it can't be taken.
    void Arrive(const boost::asio::ip::address& from);
    void Drop(std::shared_ptr<Closable> self) override;
    /// On any thread. It closes once its answer is written, or after `grace`, whichever comes first.
    static void CloseSoon(std::shared_ptr<Session> session, std::chrono::milliseconds grace);

private:
    /// Where it stands. Set on its own thread only; a worker reads it to learn whether its client has gone.
    enum class Phase : std::uint8_t {
        /// Its request is coming, and its time counts.
        Reading,
        /// Its request is whole, and is answered at once or by a worker; the client is heard meanwhile, for a reset.
        Answering,
        /// Its answer is being written; it then closes.
        Writing,
        /// A refusal is being written, and what is left of the request is then read and dropped.
        Refusing,
        /// What is left of a refused request is read and dropped, for a moment.
        Draining,
        Closed,
    };

    /// What had arrived on a connection by the time that it was looked at.
    enum class Arrival : std::uint8_t { Nothing, Bytes, Gone };

    /// Takes in what the client has sent, without waiting: a request sent whole and waiting to be read is then no
    /// silent connection, and one that has been reset already needs no place.
    Arrival Greet();
    void Admit(bool sentAlready);
    /// Waits a moment, without a place, for the first bytes of a newcomer that would be taken once it sends.
    void AwaitFirstBytes(Clock::Time until);
    /// Tells a newcomer that can't be taken why, without waiting for it: the answer fits into the socket at once.
    void TurnAway();
    /// Once it has its place in the table, which it keeps until it closes.
    void Start(ConnectionTable::Place place);
    /// The one place where its phase changes, and where the table is told.
    void Become(Phase phase);
    void Read();
    void Received(std::size_t count);
    void SayGoAhead();
    void Dispatch();
    /// While the request is answered, learns whether the client resets the connection.
    void HearTheClient();
    /// On a worker.
    static void Work(const std::shared_ptr<Session>& self, ConnectionTable::Id place, Request request);
    /// From any thread.
    static bool Take(ConnectionTable& table, ConnectionTable::Id place, std::size_t bytes, ConnectionTable::Use use);
    void Answer(Response response, const char* type);
    void Refuse(int status);
    void Write();
    void WriteSome();
    /// Once the answer's last byte is with the socket.
    void Written();
    /// Reads and drops what is left of a refused request for a moment, so that a client that sends it all before it
    /// reads gets to read its answer.
    void Drain();
    /// Closes the connection at `at`, if it is still reading or draining then.
    void CloseAt(Clock::Time at);
    void Close();

    Service& service_;
    boost::beast::tcp_stream stream_;
    const boost::asio::any_io_executor executor_;
    const std::unique_ptr<Clock::Alarm> timeUp_;
    boost::asio::ip::address from_;
    ConnectionTable::Wait waiting_;
    ConnectionTable::Place place_;
    std::atomic<Phase> phase_ = Phase::Reading;
    Booking book_;
    boost::beast::flat_buffer buffer_;
    /// What had arrived before it had its place.
    std::size_t greeted_ = 0;
    std::optional<RequestReader> reader_;
    boost::beast::http::response<boost::beast::http::string_body> answer_;
    std::optional<boost::beast::http::response_serializer<boost::beast::http::string_body>> writer_;
    /// What is read and dropped: bytes after a whole request, and the rest of a refused one.
    std::array<char, 2048> scrap_{};
    Clock::Time deadline_;
    std::uint64_t received_ = 0;
    std::size_t dropped_ = 0;
    bool goAheadSent_ = false;
    /// When the table last heard that its answer moves.
    std::optional<Clock::Time> toldMoving_;
    /// Whether any of its body was booked, and so needs to be given back once its answer is made. Set on its own
    /// thread before the request goes to a worker, who reads it.
    bool bodyBooked_ = false;
};

} // namespace server

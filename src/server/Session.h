#pragma once

#include "server/Clock.h"
#include "server/Connections.h"
#include "server/Endpoints.h"
#include "server/Framing.h"
#include "server/HttpServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/string_body.hpp>

#include <condition_variable>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>

namespace server {

/// The requests that wait for a worker, at most a number of them beyond those that free workers are about to take;
/// past it a request is turned away.
class WorkQueue {
public:
    using Job = std::function<void()>;

    WorkQueue(std::size_t length, std::size_t workers, Handover* watch)
        : length_(length), workers_(workers), watch_(watch) {}

    /// False when it is full or stopped.
    bool Push(Job job);
    /// Runs jobs on the calling thread, one of the workers, until it is stopped.
    void Serve();
    /// Drops the jobs that wait, and wakes every worker.
    void Stop();

private:
    /// Waits for a job; empty once it is stopped.
    Job Pop();

    const std::size_t length_;
    const std::size_t workers_;
    Handover* const watch_;
    std::mutex lock_;
    std::condition_variable ready_;
    std::deque<Job> jobs_;
    /// The workers that have taken a job and not yet finished it.
    std::size_t busy_ = 0;
    bool stopped_ = false;
};

class Session;

/// What every connection shares.
struct Service {
    Service(Endpoints& endpoints, const Limits& limits);

    void Enter(const std::shared_ptr<Session>& session);
    void Leave(const Session* session);
    /// Closes every connection but those whose answers are being written, which get a moment more.
    void CloseAll();
    std::size_t Sessions() const;

    Endpoints& Answers;
    const Limits Allowed;
    Clock& Time;
    ConnectionTable Table;
    WorkQueue Work;

private:
    mutable std::mutex lock_;
    std::unordered_map<const Session*, std::weak_ptr<Session>> sessions_;
};

/// One connection and the one request that it carries, from the first byte to the end of its answer.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(Service& service, boost::asio::ip::tcp::socket socket, const boost::asio::ip::address& from);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ConnectionTable::Place& Place() { return place_; }
    boost::asio::ip::tcp::socket& Socket() { return stream_.socket(); }
    void Start();
    /// On any thread.
    void CloseSoon(std::chrono::milliseconds grace);

private:
    void Read();
    void Received(std::size_t count);
    void SayGoAhead();
    void Dispatch();
    void Work(Request request);
    void Answer(Response response, const char* type);
    void Refuse(int status);
    void Write();
    void Drain();
    /// Closes the connection when the request's time is up, whatever it waits for then.
    void CloseAtDeadline();
    void StopCounting();
    void Close();

    Service& service_;
    boost::beast::tcp_stream stream_;
    const std::unique_ptr<Clock::Alarm> timeUp_;
    ConnectionTable::Place place_;
    Booking book_;
    boost::beast::flat_buffer buffer_;
    std::optional<RequestReader> reader_;
    boost::beast::http::response<boost::beast::http::string_body> answer_;
    Clock::Time deadline_;
    std::uint64_t received_ = 0;
    /// Whether the request's time counts: not while its work is done and its answer written.
    bool counting_ = false;
    bool goAheadSent_ = false;
    bool writing_ = false;
    bool drainAfter_ = false;
};

} // namespace server

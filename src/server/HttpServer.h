#pragma once

#include "server/Endpoints.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace server {

inline constexpr const char* Loopback = "127.0.0.1";

class Clock;

/// Where the server hands its requests to its workers, so that a test can hold the workers and see what waits for them.
class Handover {
public:
    virtual ~Handover() = default;
    /// A request has been queued for a worker.
    virtual void Queued() = 0;
    /// On a worker, which has taken the request's `work` from the queue and waits while this runs it.
    virtual void Run(const std::function<void()>& work) = 0;
};

/// What the server allows its clients and its database.
struct Limits {
    /// For a whole request, its header and its body together, counted from the moment the connection was accepted;
    /// and as much again for writing the answer. A client that takes longer is dropped. The game gives up after 15 s.
    std::chrono::milliseconds RequestTime{15'000};
    /// Connections open at once. When they are all taken, a new one takes the place of another whose request is not
    /// yet whole: see ConnectionTable for which.
    std::size_t Connections = 512;
    /// See Database.
    std::uint64_t DatabaseBytes = DefaultDatabaseBytes;
    /// The bytes of bodies and large answers held in memory at once. When they run short, the address that holds the
    /// most gives way.
    std::size_t HeldBytes = std::size_t{64} << 20;
    /// Of HeldBytes, what bodies may not take, so that answers can still be made.
    std::size_t ReservedBytes = std::size_t{1} << 20;
    /// Requests that wait for a worker, while every worker is busy. Past them a request gets 503.
    std::size_t QueuedRequests = 64;
    /// What the answers being written may still take once the server is asked to stop.
    std::chrono::milliseconds StopGrace{500};
    /// None but in tests: the workers then run each request's work themselves.
    Handover* Watch = nullptr;
    /// The clock that RequestTime is counted on; none, as everywhere but in tests, for the steady clock. Writing an
    /// answer is timed on the steady clock whatever this is.
    Clock* Time = nullptr;
};

/// Serves the endpoints over HTTP, on threads of its own, for as long as it lives. Five threads serve the connections,
/// each those that it accepts, and read each request whole into memory before it is answered, so a client that is
/// slow or silent holds no thread; answers that need no database are given at once, the others by four workers. A
/// connection carries one request. It keeps no log, since a query can hold a cloud id.
class HttpServer {
public:
    static constexpr int AnyPort = 0;
    static constexpr std::size_t WorkerCount = 4;

    /// Returns once it is listening. Throws when the database or the port can't be had.
    explicit HttpServer(const std::string& databaseFile, const std::string& host = Loopback, int port = AnyPort,
                        const Limits& limits = {});
    /// Closes every connection, finishes the requests that the workers have begun, and gives the answers being written
    /// StopGrace.
    ~HttpServer();

    /// "http://127.0.0.1:40123", or "http://[::1]:40123"
    const std::string& Address() const { return address_; }

    struct Load {
        std::size_t Connections = 0;
        /// Of bodies and large answers.
        std::size_t HeldBytes = 0;
    };
    /// What it holds now.
    Load Now() const;

private:
    struct Listener;

    Endpoints endpoints_;
    std::unique_ptr<Listener> listener_;
    std::string address_;
};

} // namespace server

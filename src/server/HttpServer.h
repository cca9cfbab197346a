#pragma once

#include "server/Endpoints.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace server {

inline constexpr const char* Loopback = "127.0.0.1";

/// What the server allows its clients and its database.
struct Limits {
    /// For a whole request, its header and its body together, counted from the moment the connection was accepted;
    /// and as much again for writing the answer. A client that takes longer is dropped. The game gives up after 15 s.
    std::chrono::milliseconds RequestTime{15'000};
    /// Connections open at once. A new one beyond them takes the place of the oldest that is still sending its request.
    std::size_t Connections = 512;
    /// See Database.
    std::uint64_t DatabaseBytes = DefaultDatabaseBytes;
};

/// Serves the endpoints over HTTP, on threads of its own, for as long as it lives. One thread waits on every
/// connection at once and reads each request whole into memory before a worker answers it, so a client that is slow or
/// silent holds no worker. A connection carries one request.
/// It keeps no log, since a query can hold a cloud id.
class HttpServer {
public:
    static constexpr int AnyPort = 0;
    /// What the limits on time are counted by.
    using TimeSource = std::function<std::chrono::steady_clock::time_point()>;

    /// Returns once it is listening. Throws when the database or the port can't be had.
    explicit HttpServer(const std::string& databaseFile, const std::string& host = Loopback, int port = AnyPort,
                        const Limits& limits = {}, TimeSource now = std::chrono::steady_clock::now);
    /// Finishes the requests that have been read, and gives their answers a second to be written.
    ~HttpServer();

    /// "http://127.0.0.1:40123"
    const std::string& Address() const { return address_; }

private:
    struct Listener;

    Endpoints endpoints_;
    std::unique_ptr<Listener> listener_;
    std::string address_;
};

} // namespace server

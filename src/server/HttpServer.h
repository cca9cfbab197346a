#pragma once

#include "server/Endpoints.h"
#include "server/Limits.h"

#include <chrono>
#include <memory>
#include <string>

namespace server {

inline constexpr const char* Loopback = "127.0.0.1";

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
        /// Refused requests whose rest is read and dropped.
        std::size_t Draining = 0;
        /// Newcomers at a full table that wait for their first bytes.
        std::size_t Waiting = 0;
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

#pragma once

#include "server/Endpoints.h"

#include <memory>
#include <string>

namespace server {

inline constexpr const char* Loopback = "127.0.0.1";

/// Serves the endpoints over HTTP, on threads of its own, for as long as it lives.
/// It keeps no log, since a query can hold a cloud id.
class HttpServer {
public:
    static constexpr int AnyPort = 0;

    /// Returns once it is listening. Throws when the database or the port can't be had.
    explicit HttpServer(const std::string& databaseFile, const std::string& host = Loopback, int port = AnyPort);
    /// Finishes the requests that have begun.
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

#pragma once

#include "support/Eventually.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace server {

/// The status of a raw reply, or 0.
inline int StatusOf(std::string_view reply) {
    return reply.starts_with("HTTP/1.1 ") && reply.size() >= 12 ? std::stoi(std::string(reply.substr(9, 3))) : 0;
}

/// A client's end of a connection on loopback, for what an HTTP library would not send, or not so slowly: the server's
/// tests and the attacks of scripts/attack-server both use it.
struct RawClientOptions {
    /// Another address of loopback to come from, such as "127.0.0.2".
    const char* From = nullptr;
    /// A small receive buffer, so that an answer that is not read stays with the server; 0 for the usual one.
    int ReceiveBuffer = 0;
};

class RawClient {
public:
    using Options = RawClientOptions;
    using Time = std::chrono::steady_clock::time_point;

    explicit RawClient(int port, Options options = {}) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (options.ReceiveBuffer > 0)
            setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &options.ReceiveBuffer, sizeof options.ReceiveBuffer);
        if (options.From != nullptr) {
            sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
            inet_pton(AF_INET, options.From, &from.sin_addr);
            bind(socket_, reinterpret_cast<const sockaddr*>(&from), sizeof from);
        }
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(static_cast<std::uint16_t>(port)),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)},
                                  .sin_zero = {}};
        connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    ~RawClient() {
        if (socket_ >= 0)
            close(socket_);
    }
    RawClient(RawClient&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
    RawClient& operator=(RawClient&&) = delete;

    /// False once the server has closed or reset the connection, or it was never made.
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    /// Sends each piece in a segment of its own, at once.
    void NoDelay() {
        const int on = 1;
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    /// Closes the sending end, as a client that has sent all that it will does, and waits until the server's end has
    /// taken that in, whether or not the server has closed its own end since.
    bool HalfClose() {
        shutdown(socket_, SHUT_WR);
        return ombrekin::test::Eventually([this] {
            tcp_info state{};
            socklen_t size = sizeof state;
            return getsockopt(socket_, IPPROTO_TCP, TCP_INFO, &state, &size) == 0 &&
                   (state.tcpi_state == TCP_FIN_WAIT2 || state.tcpi_state == TCP_TIME_WAIT ||
                    state.tcpi_state == TCP_CLOSE);
        });
    }

    /// Ends the connection with a reset, as a client that has gone does.
    void Reset() {
        const linger now{.l_onoff = 1, .l_linger = 0};
        setsockopt(socket_, SOL_SOCKET, SO_LINGER, &now, sizeof now);
        close(std::exchange(socket_, -1));
    }

    /// All that the server sends until it closes the connection; what came if a hang keeps it open.
    std::string Reply() {
        std::string reply;
        ReadUntilClosed(Deadline(), &reply);
        return reply;
    }

    /// The status of what the server sends until it closes the connection or `deadline` comes, 0 if it is not an
    /// answer; the bytes that came are counted into `length`, not kept.
    int StatusBy(Time deadline, std::size_t* length = nullptr) {
        std::string head;
        ReadUntilClosed(deadline, &head, 12, length);
        return StatusOf(head);
    }

    /// What arrives first; nothing if a hang keeps it from coming.
    std::string ReceiveSome() {
        pollfd ready{.fd = socket_, .events = POLLIN, .revents = 0};
        if (poll(&ready, 1, static_cast<int>(std::chrono::milliseconds(ombrekin::test::Patience).count())) <= 0)
            return "";
        char bytes[4096];
        const ssize_t got = recv(socket_, bytes, sizeof bytes, 0);
        return got > 0 ? std::string(bytes, static_cast<std::size_t>(got)) : "";
    }

    /// Whether the server closes the connection, waiting for it until only a hang would keep it open; what it sends
    /// before is kept in `sent`, if given, or else dropped.
    bool Closes(std::string* sent = nullptr) { return ReadUntilClosed(Deadline(), sent); }
    /// Whether the server has closed the connection by now, without waiting; what it sent is dropped.
    bool HasClosed() { return ClosedBy(std::chrono::steady_clock::now()); }
    /// As Closes, for many clients that share one deadline.
    bool ClosedBy(Time deadline) { return ReadUntilClosed(deadline, nullptr); }
    static Time Deadline() { return std::chrono::steady_clock::now() + ombrekin::test::Patience; }

private:
    /// Whether the server closed the connection by the deadline. Keeps the first `keep` bytes in `reply`, and counts
    /// them all into `length`.
    bool ReadUntilClosed(Time deadline, std::string* reply, std::size_t keep = std::string::npos,
                         std::size_t* length = nullptr) {
        if (length != nullptr)
            *length = 0;
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd ready{.fd = socket_, .events = POLLIN, .revents = 0};
            if (poll(&ready, 1, static_cast<int>(std::max<long>(left.count(), 0))) <= 0)
                return false;
            char bytes[1 << 14];
            const ssize_t got = recv(socket_, bytes, sizeof bytes, 0);
            if (got <= 0)
                return true;
            const auto count = static_cast<std::size_t>(got);
            if (length != nullptr)
                *length += count;
            if (reply != nullptr && reply->size() < keep)
                reply->append(bytes, std::min(count, keep - reply->size()));
        }
    }

    int socket_;
};

} // namespace server

/*
 * Runs a small HTTP or HTTPS server on the local machine, with replies supplied by the test. One
 * thread runs the accept loop, and each connection is served on a thread of its own. A shared
 * future tells connections held open without a reply that the server is ending.
 */
#include "support/LoopbackServer.h"

#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>
#include <fmt/format.h>

namespace ombrekin {
namespace {

namespace net = boost::asio;
namespace http = boost::beast::http;
using net::ip::tcp;

/// Reads one request and writes the answer that the test gives it.
template <typename Stream>
void Exchange(Stream& stream, const LoopbackServer::Answer& answer, const std::shared_future<void>& ended) {
    boost::beast::flat_buffer buffer;
    http::request<http::string_body> request;
    boost::system::error_code problem;
    http::read(stream, buffer, request, problem);
    if (problem)
        return;
    const auto reply = answer({std::string(request.method_string()), std::string(request.target()), request.body()});
    // No reply means silence: the connection stays open until the destructor sets the future, so a
    // client can run into its timeout.
    if (!reply) {
        ended.wait();
        return;
    }
    net::write(stream, net::buffer(*reply), problem);
}

} // namespace

// The stated length is independent of the body: stating 10 for a body of 5 bytes imitates a reply
// that breaks off.
std::string HttpAnswer(int status, const std::string& body, std::size_t statedLength) {
    const auto reason = http::obsolete_reason(static_cast<http::status>(status));
    return fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: text/plain\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
        std::string_view(reason.data(), reason.size()), statedLength, body);
}

LoopbackServer::LoopbackServer(Answer answer, net::ssl::context* secure) : answer_(std::move(answer)), secure_(secure) {
    // Port 0 lets the system pick a free port, which is read back after binding.
    const tcp::endpoint any{net::ip::address_v4::loopback(), 0};
    acceptor_.open(any.protocol());
    acceptor_.bind(any);
    acceptor_.listen();
    port_ = acceptor_.local_endpoint().port();
    // Queued before the thread starts, because run() returns at once when it has no work.
    Accept();
    accepting_ = std::thread([this] { io_.run(); });
}

LoopbackServer::~LoopbackServer() {
    // Closing on the accepting thread keeps the acceptor to one thread. The pending accept then
    // fails, no new one follows, and run() ends.
    net::post(io_, [this] { acceptor_.close(); });
    accepting_.join();
    // Comes after the first join, when `connections_` can no longer grow, and before the others,
    // which would otherwise wait forever on silent connections.
    end_.set_value();
    for (std::thread& connection : connections_)
        connection.join();
}

void LoopbackServer::Accept() {
    acceptor_.async_accept([this](boost::system::error_code problem, tcp::socket socket) {
        if (problem)
            return;
        {
            const std::scoped_lock locked(lock_);
            connections_.emplace_back([this, socket = std::move(socket)]() mutable { Serve(std::move(socket)); });
        }
        Accept();
    });
}

void LoopbackServer::Serve(tcp::socket socket) {
    if (secure_ == nullptr) {
        Exchange(socket, answer_, ended_);
    } else {
        // The stream merely refers to the socket, so the shutdown below serves both kinds of
        // connection.
        net::ssl::stream<tcp::socket&> stream(socket, *secure_);
        boost::system::error_code problem;
        stream.handshake(net::ssl::stream_base::server, problem);
        if (!problem)
            Exchange(stream, answer_, ended_);
    }
    boost::system::error_code ignored;
    socket.shutdown(tcp::socket::shutdown_both, ignored);
}

} // namespace ombrekin

/*
 * Makes one blocking HTTP exchange per call against a server on 127.0.0.1. Both verbs go through
 * one routine that builds the request, chains connect, write and read on a private io_context, and
 * returns once that chain has ended. No connection or other state outlives a call except the port
 * number.
 */
#pragma once

#include "server/HttpServer.h"
#include "support/Eventually.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include <string>
#include <string_view>

namespace server {

inline int PortOf(const HttpServer& running) {
    return std::stoi(running.Address().substr(running.Address().rfind(':') + 1));
}

/// An answer as a client sees it; Status is 0 when the exchange failed.
struct Reply {
    int Status = 0;
    std::string Body;
};

/// Sends each request on a connection of its own to a port of loopback, as the game does, and waits for the answer
/// as long as a test waits for anything.
class HttpClient {
public:
    explicit HttpClient(int port) : port_(port) {}

    Reply Get(std::string_view target) const { return Exchange(boost::beast::http::verb::get, target, nullptr); }
    Reply Put(std::string_view target, const std::string& body) const {
        return Exchange(boost::beast::http::verb::put, target, &body);
    }

private:
    // A null body means none; an empty one still gets a Content-Type.
    Reply Exchange(boost::beast::http::verb method, std::string_view target, const std::string* body) const {
        namespace http = boost::beast::http;
        boost::asio::io_context io;
        boost::beast::tcp_stream stream(io);
        // Set once, so connecting, writing and reading share this one allowance. It bounds only
        // asynchronous operations, hence the handlers below.
        stream.expires_after(ombrekin::test::Patience);
        http::request<http::string_body> request{method, {target.data(), target.size()}, 11};
        request.set(http::field::host, "127.0.0.1");
        if (body != nullptr) {
            request.set(http::field::content_type, "application/octet-stream");
            request.body() = *body;
        }
        // Derives Content-Length from the body, so it must follow the body's assignment.
        request.prepare_payload();
        boost::beast::flat_buffer buffer;
        http::response_parser<http::string_body> answer;
        answer.body_limit(std::uint64_t{64} << 20);
        Reply reply;
        const boost::asio::ip::tcp::endpoint server{boost::asio::ip::address_v4::loopback(),
                                                    static_cast<unsigned short>(port_)};
        stream.async_connect(server, [&](boost::beast::error_code problem) {
            if (problem)
                return;
            http::async_write(stream, request, [&](boost::beast::error_code written, std::size_t) {
                if (written)
                    return;
                http::async_read(stream, buffer, answer, [&](boost::beast::error_code read, std::size_t) {
                    // Refusals such as 400 arrive here too; only a failed step leaves Status at 0.
                    if (!read)
                        reply = {static_cast<int>(answer.get().result_int()), std::move(answer.get().body())};
                });
            });
        });
        // The handlers refer to locals, which stay alive because this returns only when no
        // operation is pending.
        io.run();
        return reply;
    }

    int port_;
};

} // namespace server

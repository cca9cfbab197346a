#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include <sys/socket.h>

#include <string>
#include <string_view>

namespace server {

/// An answer as a client sees it; Status is 0 when the exchange failed.
struct Reply {
    int Status = 0;
    std::string Body;
};

/// Sends each request on a connection of its own to a port of loopback, as the game does, and waits for the answer
/// for a minute at most.
class HttpClient {
public:
    explicit HttpClient(int port) : port_(port) {}

    Reply Get(std::string_view target) const { return Exchange(boost::beast::http::verb::get, target, nullptr); }
    Reply Put(std::string_view target, const std::string& body) const {
        return Exchange(boost::beast::http::verb::put, target, &body);
    }

private:
    Reply Exchange(boost::beast::http::verb method, std::string_view target, const std::string* body) const {
        namespace http = boost::beast::http;
        using boost::asio::ip::tcp;
        boost::asio::io_context io;
        tcp::socket socket(io);
        boost::system::error_code problem;
        socket.connect({boost::asio::ip::address_v4::loopback(), static_cast<unsigned short>(port_)}, problem);
        if (problem)
            return {};
        const timeval wait{.tv_sec = 60, .tv_usec = 0};
        setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        http::request<http::string_body> request{method, {target.data(), target.size()}, 11};
        request.set(http::field::host, "127.0.0.1");
        if (body != nullptr) {
            request.set(http::field::content_type, "application/octet-stream");
            request.body() = *body;
        }
        request.prepare_payload();
        http::write(socket, request, problem);
        boost::beast::flat_buffer buffer;
        http::response_parser<http::string_body> answer;
        answer.body_limit(std::uint64_t{64} << 20);
        if (!problem)
            http::read(socket, buffer, answer, problem);
        if (problem)
            return {};
        return {static_cast<int>(answer.get().result_int()), std::move(answer.get().body())};
    }

    int port_;
};

} // namespace server

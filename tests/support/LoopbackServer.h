#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <functional>
#include <future>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace boost::asio::ssl {
class context;
}

namespace ombrekin {

/// A request as a test server sees it.
struct Asked {
    std::string Method;
    std::string Target;
    std::string Body;
};

/// A whole answer as it goes over the wire, closing the connection after it.
std::string HttpAnswer(int status, const std::string& body, std::size_t statedLength);
inline std::string HttpAnswer(int status, const std::string& body) {
    return HttpAnswer(status, body, body.size());
}

/// A server on a free port of loopback, on threads of its own, that gives each request the bytes that the test
/// wants, however wrong they are; or nothing at all until it ends, for an answer of nullopt. Plain HTTP, or HTTPS
/// with the given context.
class LoopbackServer {
public:
    using Answer = std::function<std::optional<std::string>(const Asked&)>;

    explicit LoopbackServer(Answer answer, boost::asio::ssl::context* secure = nullptr);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port_; }

private:
    void Accept();
    void Serve(boost::asio::ip::tcp::socket socket);

    Answer answer_;
    boost::asio::ssl::context* secure_;
    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_{io_};
    int port_ = 0;
    std::promise<void> end_;
    std::shared_future<void> ended_ = end_.get_future();
    std::mutex lock_;
    std::list<std::thread> connections_;
    std::thread accepting_;
};

} // namespace ombrekin

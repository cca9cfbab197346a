#include "server/HttpServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <future>

namespace server {
namespace {

constexpr std::size_t WorkerThreads = 4;

void Send(Response answer, httplib::Response& response) {
    response.status = answer.Code;
    response.body = std::move(answer.Body);
    response.set_header("Content-Type", "application/octet-stream");
}

/// An upload must state its length, or one that was cut short could pass for whole.
Response AnswerUpload(Endpoints& endpoints, const httplib::Request& request, const httplib::ContentReader& read) {
    Request upload{request.method, request.target};
    const auto append = [&](const char* bytes, std::size_t count) {
        return upload.Body.append(bytes, count).size() <= MaxBodyBytes;
    };
    if (request.is_multipart_form_data() || !request.has_header("Content-Length") || !read(append))
        return {upload.Body.size() > MaxBodyBytes ? Status::TooLarge : Status::BadRequest, "Bad body"};
    return endpoints.Answer(upload);
}

void Configure(httplib::Server& http, Endpoints& endpoints) {
    http.new_task_queue = [] { return new httplib::ThreadPool(WorkerThreads); };
    // An idle connection would hold a worker, and delay the server's end.
    http.set_keep_alive_max_count(1);
    // The library's default lets a second server share the port, and take half of the requests.
    http.set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    http.set_pre_routing_handler([&](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "PUT")
            return httplib::Server::HandlerResponse::Unhandled;
        Send(endpoints.Answer({request.method, request.target}), response);
        return httplib::Server::HandlerResponse::Handled;
    });
    http.Put(R"([\s\S]*)",
             [&](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
                 Send(AnswerUpload(endpoints, request, read), response);
             });
}

} // namespace

struct HttpServer::Listener {
    httplib::Server Http;
    std::future<bool> Listening;
};

HttpServer::HttpServer(const std::string& databaseFile, const std::string& host, int port)
    : endpoints_(databaseFile), listener_(std::make_unique<Listener>()) {
    httplib::Server& http = listener_->Http;
    Configure(http, endpoints_);
    const int bound = port == AnyPort ? http.bind_to_any_port(host) : http.bind_to_port(host, port) ? port : 0;
    if (bound <= 0)
        throw std::runtime_error(fmt::format("cannot listen on {}, port {}", host, port));
    address_ = fmt::format("http://{}:{}", host, bound);

    // A stop that came before the loop had begun would be lost.
    listener_->Listening = std::async(std::launch::async, [&http] { return http.listen_after_bind(); });
    while (!http.is_running()) {
        if (listener_->Listening.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready)
            throw std::runtime_error("cannot accept connections at " + address_);
    }
}

HttpServer::~HttpServer() {
    listener_->Http.stop();
    listener_->Listening.wait();
}

} // namespace server

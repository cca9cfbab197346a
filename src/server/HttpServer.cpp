#include "server/HttpServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <netdb.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::size_t WorkerThreads = 4;
/// The request line and all header fields together.
constexpr std::size_t MaxHeaderBytes = std::size_t{16} << 10;
/// The requests and answers held in memory at once. Past them a new request is turned away for a moment.
constexpr std::size_t MaxHeldBytes = std::size_t{64} << 20;
constexpr std::size_t ReadChunk = std::size_t{64} << 10;
/// How often the connections that took too long are looked for.
constexpr auto SweepInterval = 50ms;
/// What the answers being written may still take once the server is asked to stop.
constexpr auto StopGrace = 1s;
constexpr int MostEvents = 64;
/// What is left of a request that has no length that can be believed: all that comes until the client stops.
constexpr std::uint64_t UnknownLength = std::numeric_limits<std::uint64_t>::max();

namespace Refused {
constexpr int LengthRequired = 411;
constexpr int HeaderTooLarge = 431;
constexpr int Busy = 503;
} // namespace Refused

/// A client's connection, and the one request that it carries.
struct Connection {
    enum class Phase : std::uint8_t { Reading, Discarding, Writing };

    Connection(int socket, Clock::time_point now, Clock::duration timeLimit)
        : Socket(socket), Opened(now), Deadline(now + timeLimit) {}

    int Socket;
    Clock::time_point Opened;
    Clock::time_point Deadline;
    Phase Doing = Phase::Reading;
    std::string In;
    /// 0 until the header has come whole.
    std::size_t HeaderEnd = 0;
    /// The header and the body that it states.
    std::size_t RequestEnd = 0;
    /// What is left of a refused body, which is read so that the client can read its answer.
    std::uint64_t ToDiscard = 0;
    std::string Out;
    std::size_t Sent = 0;
    /// Its share of MaxHeldBytes.
    std::size_t Held = 0;
    /// With the door's epoll, which it stays with until it is closed.
    bool Registered = false;
};

using Owned = std::unique_ptr<Connection>;

/// How the header frames the body, or why it is refused.
struct Framing {
    int Refusal = 0;
    std::uint64_t Length = 0;
    /// The line of an Expect field, with its line break, which the reader answers itself; empty when there is none.
    std::size_t ExpectFrom = 0;
    std::size_t ExpectTo = 0;
};

bool SameName(std::string_view name, std::string_view wanted) {
    return std::ranges::equal(name, wanted, [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

std::string_view TrimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

/// Reads only what says where the body ends; the library reads the rest. Both see the same lines, since a line
/// break that is not CR LF is refused.
Framing FrameOf(std::string_view header) {
    constexpr std::size_t LongestLength = 18;
    Framing framing;
    bool hasLength = false;
    for (std::size_t at = header.find("\r\n") + 2; at < header.size() - 2;) {
        const std::size_t end = header.find("\r\n", at);
        const std::string_view line = header.substr(at, end - at);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || line.find_first_of("\r\n") != std::string_view::npos)
            return {Status::BadRequest};
        const std::string_view name = line.substr(0, colon);
        if (name.empty() || TrimBlanks(name) != name)
            return {Status::BadRequest};
        const std::string_view value = TrimBlanks(line.substr(colon + 1));
        if (SameName(name, "Content-Length")) {
            // A second length, even an equal one, would leave the body's end to whichever is believed.
            if (hasLength || value.empty() || value.size() > LongestLength ||
                !std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; }))
                return {Status::BadRequest};
            hasLength = true;
            framing.Length = std::stoull(std::string(value));
        } else if (SameName(name, "Transfer-Encoding")) {
            return {Refused::LengthRequired};
        } else if (SameName(name, "Expect")) {
            framing.ExpectFrom = at;
            framing.ExpectTo = end + 2;
        }
        at = end + 2;
    }
    if (header.substr(0, header.find("\r\n")).find_first_of("\r\n") != std::string_view::npos)
        return {Status::BadRequest};
    return framing;
}

std::string Plain(int code, std::string_view reason) {
    return fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: text/plain\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", code, reason,
        reason.size(), reason);
}

std::string RefusalText(int code) {
    switch (code) {
    case Status::BadRequest: return Plain(code, "Bad Request");
    case Refused::LengthRequired: return Plain(code, "Length Required");
    case Status::TooLarge: return Plain(code, "Payload Too Large");
    case Refused::HeaderTooLarge: return Plain(code, "Request Header Fields Too Large");
    default: return Plain(Refused::Busy, "Service Unavailable");
    }
}

/// The library's parser and handlers, fed from memory.
class MemoryServer : public httplib::Server {
public:
    /// Writes the answer to the request, however it went.
    void Process(httplib::Stream& exchange) {
        bool closed = false;
        process_request(exchange, true, closed, nullptr);
    }
};

/// A request that has been read whole, and its answer, for the library.
class Exchange final : public httplib::Stream {
public:
    explicit Exchange(Connection& connection) : connection_(connection) {}

    bool is_readable() const override { return read_ < connection_.RequestEnd; }
    bool is_writable() const override { return true; }

    ssize_t read(char* bytes, size_t size) override {
        const std::size_t count = std::min(size, connection_.RequestEnd - read_);
        std::memcpy(bytes, connection_.In.data() + read_, count);
        read_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        connection_.Out.append(bytes, size);
        return static_cast<ssize_t>(size);
    }

    // Nothing is logged, so the addresses are not needed.
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip.clear();
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip.clear();
        port = 0;
    }
    socket_t socket() const override { return connection_.Socket; }

private:
    Connection& connection_;
    std::size_t read_ = 0;
};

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
    if (request.is_multipart_form_data() || request.get_header_value_count("Content-Length") != 1 || !read(append))
        return {upload.Body.size() > MaxBodyBytes ? Status::TooLarge : Status::BadRequest, "Bad body"};
    return endpoints.Answer(upload);
}

void Configure(httplib::Server& http, Endpoints& endpoints) {
    http.set_payload_max_length(MaxBodyBytes);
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

int Listen(const std::string& host, int port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return -1;
    const int listening = socket(found->ai_family, found->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    // Without SO_REUSEPORT, so that a second server can't share the port and take half of the requests.
    const bool bound = listening >= 0 && setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0 &&
                       bind(listening, found->ai_addr, found->ai_addrlen) == 0 && listen(listening, SOMAXCONN) == 0;
    freeaddrinfo(found);
    if (!bound && listening >= 0)
        close(listening);
    return bound ? listening : -1;
}

int PortOf(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    const auto* const v4 = reinterpret_cast<const sockaddr_in*>(&address);
    const auto* const v6 = reinterpret_cast<const sockaddr_in6*>(&address);
    return ntohs(address.ss_family == AF_INET6 ? v6->sin6_port : v4->sin_port);
}

/// Sends what the socket takes without waiting. False when the connection has failed.
bool SendSome(Connection& connection) {
    while (connection.Sent < connection.Out.size()) {
        const ssize_t sent = send(connection.Socket, connection.Out.data() + connection.Sent,
                                  connection.Out.size() - connection.Sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        connection.Sent += static_cast<std::size_t>(sent);
    }
    return true;
}

} // namespace

struct HttpServer::Listener {
    Listener(Endpoints& endpoints, int listening, const Limits& limits, TimeSource now)
        : Allowed(limits), Now(std::move(now)), Listening(listening), Events(epoll_create1(EPOLL_CLOEXEC)),
          Wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
        if (Events < 0 || Wake < 0)
            throw std::runtime_error("cannot wait for connections");
        Configure(Http, endpoints);
        Watch(Listening, EPOLLIN);
        Watch(Wake, EPOLLIN);
        for (std::size_t count = 0; count < WorkerThreads; ++count)
            Workers.emplace_back([this] { Work(); });
        Door = std::thread([this] { Serve(); });
    }

    ~Listener() {
        Stopping = true;
        Nudge();
        Door.join();
        {
            const std::scoped_lock lock(JobsLock);
            NoMoreJobs = true;
        }
        JobsReady.notify_all();
        for (std::thread& worker : Workers)
            worker.join();
        close(Wake);
        close(Events);
        if (Listening >= 0)
            close(Listening);
    }

    void Watch(int socket, std::uint32_t events, int operation = EPOLL_CTL_ADD) const {
        epoll_event event{.events = events, .data = {.fd = socket}};
        epoll_ctl(Events, operation, socket, &event);
    }

    void Nudge() const {
        const std::uint64_t one = 1;
        static_cast<void>(::write(Wake, &one, sizeof one));
    }

    /// Closes the connection, wherever it is.
    void Close(Connection& connection) {
        close(connection.Socket);
        Held -= connection.Held;
        --Open;
    }

    // The workers

    void Work() {
        for (;;) {
            Owned connection;
            {
                std::unique_lock lock(JobsLock);
                JobsReady.wait(lock, [this] { return !Jobs.empty() || NoMoreJobs; });
                if (Jobs.empty())
                    return;
                connection = std::move(Jobs.front());
                Jobs.pop_front();
            }
            Answer(std::move(connection));
            --Busy;
            if (Stopping)
                Nudge();
        }
    }

    void Answer(Owned connection) {
        try {
            Exchange exchange(*connection);
            Http.Process(exchange);
        } catch (const std::exception&) {
            connection->Out = Plain(Status::Failed, "Internal Server Error");
        }
        Held -= std::exchange(connection->Held, 0);
        std::string().swap(connection->In);
        // Nearly every answer fits into the socket at once; only the rest goes back to the door.
        if (!SendSome(*connection) || connection->Sent == connection->Out.size()) {
            Close(*connection);
            return;
        }
        connection->Held = connection->Out.size() - connection->Sent;
        Held += connection->Held;
        connection->Doing = Connection::Phase::Writing;
        connection->Deadline = Now() + Allowed.RequestTime;
        {
            const std::scoped_lock lock(ReturnLock);
            Returned.push_back(std::move(connection));
        }
        Nudge();
    }

    // The door: one thread for every connection that is not with a worker

    void Serve() {
        epoll_event events[MostEvents];
        Clock::time_point nextSweep = Now() + SweepInterval;
        bool stopped = false;
        for (;;) {
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextSweep - Now());
            const int count = epoll_wait(Events, events, MostEvents, static_cast<int>(std::max<long>(wait.count(), 0)));
            for (int index = 0; index < count; ++index) {
                const int socket = events[index].data.fd;
                if (socket == Listening)
                    AcceptSome();
                else if (socket == Wake)
                    TakeReturned();
                else if (const auto found = Watched.find(socket); found != Watched.end())
                    Continue(found, Progress(found, events[index].events));
            }
            const Clock::time_point now = Now();
            if (Stopping && !stopped) {
                stopped = true;
                Stop(now);
            }
            if (now >= nextSweep) {
                Sweep(now);
                nextSweep = now + SweepInterval;
            }
            if (stopped && Busy == 0 && NothingReturned() && Watched.empty())
                return;
        }
    }

    /// A few at a time, so that a flood of connections leaves time for the others.
    void AcceptSome() {
        for (int accepted = 0; accepted < MostEvents; ++accepted) {
            const int socket = accept4(Listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0) {
                const int problem = errno;
                if (problem == ECONNABORTED || problem == EINTR)
                    continue;
                const bool outOfRoom =
                    problem == EMFILE || problem == ENFILE || problem == ENOBUFS || problem == ENOMEM;
                if (outOfRoom && EvictOldest())
                    continue;
                if (outOfRoom) {
                    // Until the next sweep, rather than be woken again at once.
                    Watch(Listening, 0, EPOLL_CTL_MOD);
                    Paused = true;
                }
                return;
            }
            if (Open >= Allowed.Connections && !EvictOldest()) {
                close(socket);
                continue;
            }
            ++Open;
            const auto [at, _] =
                Watched.emplace(socket, std::make_unique<Connection>(socket, Now(), Allowed.RequestTime));
            // A request has often come by now, and is then answered without waiting for it.
            Continue(at, Progress(at, 0));
        }
    }

    /// Drops the connection that has been sending its request the longest. False when there is none.
    bool EvictOldest() {
        auto oldest = Watched.end();
        for (auto at = Watched.begin(); at != Watched.end(); ++at)
            if (at->second->Doing != Connection::Phase::Writing &&
                (oldest == Watched.end() || at->second->Opened < oldest->second->Opened))
                oldest = at;
        if (oldest == Watched.end())
            return false;
        Drop(oldest);
        return true;
    }

    using Place = std::unordered_map<int, Owned>::iterator;

    /// What has become of a connection that the door was serving.
    enum class Next : std::uint8_t { Wait, Gone };

    Next Drop(Place at) {
        Close(*at->second);
        Watched.erase(at);
        return Next::Gone;
    }

    /// Each connection is watched for one event at a time, so that one that is with a worker needs no change.
    void Continue(Place at, Next next) {
        if (next == Next::Gone)
            return;
        Connection& connection = *at->second;
        const std::uint32_t events = connection.Doing == Connection::Phase::Writing ? EPOLLOUT : EPOLLIN;
        Watch(connection.Socket, events | EPOLLONESHOT, connection.Registered ? EPOLL_CTL_MOD : EPOLL_CTL_ADD);
        connection.Registered = true;
    }

    Next Progress(Place at, std::uint32_t events) {
        Connection& connection = *at->second;
        if (connection.Doing == Connection::Phase::Writing) {
            if ((events & (EPOLLERR | EPOLLHUP)) != 0 || !SendSome(connection) ||
                connection.Sent == connection.Out.size())
                return Drop(at);
            return Next::Wait;
        }
        if (connection.Doing == Connection::Phase::Discarding)
            return Discard(at);
        const std::size_t had = connection.In.size();
        const std::size_t room = connection.HeaderEnd != 0 ? connection.RequestEnd - had : ReadChunk;
        connection.In.resize(had + room);
        const ssize_t got = recv(connection.Socket, connection.In.data() + had, room, 0);
        connection.In.resize(had + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return Next::Wait;
        if (got <= 0)
            return Drop(at);
        if (connection.HeaderEnd == 0) {
            const std::size_t end = connection.In.find("\r\n\r\n", had < 3 ? 0 : had - 3);
            if (end == std::string::npos && connection.In.size() <= MaxHeaderBytes)
                return Next::Wait;
            if (end == std::string::npos || end + 4 > MaxHeaderBytes)
                return Refuse(at, Refused::HeaderTooLarge, UnknownLength);
            connection.HeaderEnd = end + 4;
            if (const int refusal = Frame(connection); refusal != 0)
                return Refuse(at, refusal, connection.ToDiscard);
        }
        if (connection.In.size() < connection.RequestEnd)
            return Next::Wait;
        Dispatch(at);
        return Next::Gone;
    }

    /// Sets the request's end once its header has come. The status of a refusal, with what is left to discard; or 0.
    int Frame(Connection& connection) {
        Framing framing = FrameOf(std::string_view(connection.In).substr(0, connection.HeaderEnd));
        const std::uint64_t arrived = connection.In.size() - connection.HeaderEnd;
        connection.ToDiscard = framing.Length > arrived ? framing.Length - arrived : 0;
        if (framing.Refusal != 0) {
            connection.ToDiscard = UnknownLength;
            return framing.Refusal;
        }
        if (framing.Length > MaxBodyBytes)
            return Status::TooLarge;
        const std::size_t whole = connection.HeaderEnd + framing.Length;
        if (Held + whole > MaxHeldBytes)
            return Refused::Busy;
        connection.Held = whole;
        Held += whole;
        if (framing.ExpectTo != 0) {
            // The library would ask for the body a second time, after it has come.
            connection.In.erase(framing.ExpectFrom, framing.ExpectTo - framing.ExpectFrom);
            connection.HeaderEnd -= framing.ExpectTo - framing.ExpectFrom;
            if (connection.ToDiscard > 0) {
                connection.Out = "HTTP/1.1 100 Continue\r\n\r\n";
                SendSome(connection);
                connection.Out.clear();
                connection.Sent = 0;
            }
        }
        connection.ToDiscard = 0;
        connection.RequestEnd = connection.HeaderEnd + framing.Length;
        connection.In.resize(std::min(connection.In.size(), connection.RequestEnd));
        connection.In.reserve(connection.RequestEnd);
        return 0;
    }

    /// Answers at once, then reads what is left of the body, so that a client that sends it before it reads gets to
    /// read the answer, and one that waits for a go-ahead hears why it won't get one.
    Next Refuse(Place at, int code, std::uint64_t unread) {
        Connection& connection = *at->second;
        std::string().swap(connection.In);
        connection.Out = RefusalText(code);
        connection.ToDiscard = unread;
        if (unread == 0)
            return StartWriting(at);
        connection.Doing = Connection::Phase::Discarding;
        if (!SendSome(connection))
            return Drop(at);
        // A client that reads until the end then needn't wait for the rest of its own request to be read.
        if (connection.Sent == connection.Out.size())
            shutdown(connection.Socket, SHUT_WR);
        return Next::Wait;
    }

    Next Discard(Place at) {
        Connection& connection = *at->second;
        char scrap[ReadChunk];
        const ssize_t got = recv(connection.Socket, scrap,
                                 static_cast<std::size_t>(std::min<std::uint64_t>(ReadChunk, connection.ToDiscard)), 0);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return Next::Wait;
        if (got <= 0)
            return Drop(at);
        connection.ToDiscard -= static_cast<std::uint64_t>(got);
        return connection.ToDiscard == 0 ? StartWriting(at) : Next::Wait;
    }

    Next StartWriting(Place at) {
        Connection& connection = *at->second;
        connection.Doing = Connection::Phase::Writing;
        connection.Deadline = Now() + Allowed.RequestTime;
        if (!SendSome(connection) || connection.Sent == connection.Out.size())
            return Drop(at);
        return Next::Wait;
    }

    /// The connection stays registered, but is watched for nothing until it comes back.
    void Dispatch(Place at) {
        Owned connection = std::move(at->second);
        Watched.erase(at);
        ++Busy;
        {
            const std::scoped_lock lock(JobsLock);
            Jobs.push_back(std::move(connection));
        }
        JobsReady.notify_one();
    }

    void TakeReturned() {
        std::uint64_t count = 0;
        static_cast<void>(::read(Wake, &count, sizeof count));
        std::vector<Owned> returned;
        {
            const std::scoped_lock lock(ReturnLock);
            returned.swap(Returned);
        }
        for (Owned& connection : returned) {
            if (Stopping)
                connection->Deadline = std::min(connection->Deadline, Now() + StopGrace);
            const int socket = connection->Socket;
            Continue(Watched.emplace(socket, std::move(connection)).first, Next::Wait);
        }
    }

    bool NothingReturned() {
        const std::scoped_lock lock(ReturnLock);
        return Returned.empty();
    }

    void Sweep(Clock::time_point now) {
        for (auto at = Watched.begin(); at != Watched.end();) {
            const auto next = std::next(at);
            if (at->second->Deadline <= now)
                Drop(at);
            at = next;
        }
        if (Paused) {
            Paused = false;
            Watch(Listening, EPOLLIN, EPOLL_CTL_MOD);
        }
    }

    /// Takes no new request, and gives the answers that are being written a moment more.
    void Stop(Clock::time_point now) {
        epoll_ctl(Events, EPOLL_CTL_DEL, Listening, nullptr);
        close(Listening);
        Listening = -1;
        Paused = false;
        for (auto at = Watched.begin(); at != Watched.end();) {
            const auto next = std::next(at);
            if (at->second->Doing != Connection::Phase::Writing)
                Drop(at);
            else
                at->second->Deadline = std::min(at->second->Deadline, now + StopGrace);
            at = next;
        }
    }

    const Limits Allowed;
    const TimeSource Now;
    MemoryServer Http;
    int Listening;
    const int Events;
    const int Wake;
    std::atomic<bool> Stopping{false};
    std::atomic<std::size_t> Open{0};
    std::atomic<std::size_t> Held{0};
    /// Requests with the workers, waiting or being answered.
    std::atomic<std::size_t> Busy{0};

    std::mutex JobsLock;
    std::condition_variable JobsReady;
    std::deque<Owned> Jobs;
    bool NoMoreJobs = false;

    std::mutex ReturnLock;
    std::vector<Owned> Returned;

    // The door's own.
    std::unordered_map<int, Owned> Watched;
    bool Paused = false;

    std::vector<std::thread> Workers;
    std::thread Door;
};

HttpServer::HttpServer(const std::string& databaseFile, const std::string& host, int port, const Limits& limits,
                       TimeSource now)
    : endpoints_(databaseFile, UtcNow, limits.DatabaseBytes) {
    const int listening = Listen(host, port);
    if (listening < 0)
        throw std::runtime_error(fmt::format("cannot listen on {}, port {}", host, port));
    address_ = fmt::format("http://{}:{}", host, PortOf(listening));
    try {
        listener_ = std::make_unique<Listener>(endpoints_, listening, limits, std::move(now));
    } catch (...) {
        close(listening);
        throw;
    }
}

HttpServer::~HttpServer() = default;

} // namespace server

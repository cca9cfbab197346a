#include "server/HttpServer.h"

#include "server/Service.h"
#include "server/Session.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <fmt/format.h>

#include <deque>
#include <thread>

namespace server {
namespace {

namespace net = boost::asio;
using net::ip::tcp;
using namespace std::chrono_literals;

/// Each with a context of its own, so that they never wait for one another.
constexpr std::size_t IoThreads = 5;
/// How long accepting waits when the process has no file descriptor left: a moment for a connection that gave way to
/// close, or longer when none could.
constexpr auto ClosePause = 2ms;
constexpr auto AcceptPause = 50ms;
/// What the server waits for its connections to close once it is asked to stop, beyond the grace of the answers.
constexpr auto StopMargin = 500ms;

/// What accepting fails with when the process or the system has run out of what a connection takes. The error comes
/// in the system's category, so it is compared with the portable condition, never with a code of another category.
bool OutOfDescriptors(const boost::system::error_code& problem) {
    namespace errc = boost::system::errc;
    return problem == errc::too_many_files_open || problem == errc::too_many_files_open_in_system ||
           problem == errc::no_buffer_space || problem == errc::not_enough_memory;
}

/// Runs the context's handlers until it is stopped. A handler that throws ends, and with it the connection that it
/// served, whose last handle it held; the others go on.
void Serve(net::io_context& io) {
    for (;;) {
        try {
            io.run();
            return;
        } catch (...) {
        }
    }
}

} // namespace

struct HttpServer::Listener {
    Listener(Endpoints& endpoints, const tcp::endpoint& at, const Limits& limits)
        : Shared(endpoints, limits), Contexts(IoThreads) {
        tcp::acceptor& first = Contexts.front().Acceptor;
        first.open(at.protocol());
        // Without SO_REUSEPORT, so that a second server can't share the port and take half of the requests.
        first.set_option(tcp::acceptor::reuse_address(true));
        first.bind(at);
        first.listen(net::socket_base::max_listen_connections);
        // Each thread accepts the connections that it serves, from the same socket.
        for (Context& context : Contexts) {
            if (&context != &Contexts.front())
                context.Acceptor.assign(at.protocol(), dup(first.native_handle()));
            Accept(context);
        }
        for (Context& context : Contexts)
            IoRunners.emplace_back([&context] { Serve(context.Io); });
    }

    ~Listener() {
        for (Context& context : Contexts)
            net::post(context.Io, [&context] {
                boost::system::error_code ignored;
                context.Acceptor.close(ignored);
                context.Pause.cancel();
            });
        Shared.Work.Stop();
        // The workers finish what they have begun, which may wait for its connection to close.
        Shared.CloseAll();
        Shared.Work.Join();
        for (Context& context : Contexts)
            context.Running.reset();
        const auto end = std::chrono::steady_clock::now() + Shared.Allowed.StopGrace + StopMargin;
        while (!Shared.Table.Open().empty() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(5ms);
        for (Context& context : Contexts)
            context.Io.stop();
        for (std::thread& runner : IoRunners)
            runner.join();
    }

    tcp::endpoint Local() const { return Contexts.front().Acceptor.local_endpoint(); }

    /// One thread's own, for the connections that it serves.
    struct Context {
        net::io_context Io{1};
        net::executor_work_guard<net::io_context::executor_type> Running = net::make_work_guard(Io);
        tcp::acceptor Acceptor{Io};
        net::steady_timer Pause{Io};
        /// Where the connection being accepted comes from.
        tcp::endpoint Peer;
    };

    void Accept(Context& context) {
        context.Acceptor.async_accept(
            context.Peer, [this, &context](boost::system::error_code problem, tcp::socket socket) {
                if (problem == net::error::operation_aborted || !context.Acceptor.is_open())
                    return;
                if (OutOfDescriptors(problem)) {
                    const ConnectionTable::Handle dropped = Shared.Table.MakeRoom();
                    const bool room = !dropped.expired();
                    Drop(dropped);
                    context.Pause.expires_after(room ? ClosePause : AcceptPause);
                    context.Pause.async_wait([this, &context](boost::system::error_code waited) {
                        if (!waited)
                            Accept(context);
                    });
                    return;
                }
                if (!problem) {
                    try {
                        Take(std::move(socket), context.Peer.address());
                    } catch (...) {
                        // The newcomer is closed as it goes; accepting goes on.
                    }
                }
                Accept(context);
            });
    }

    void Take(tcp::socket socket, const net::ip::address& from) {
        // Its place leaves the table with whoever holds it last, the session once it has it.
        std::make_shared<Session>(Shared, std::move(socket))->Arrive(from);
    }

    /// Before the contexts, whose handlers hold connections that leave it as they go.
    Service Shared;
    std::deque<Context> Contexts;
    std::vector<std::thread> IoRunners;
};

HttpServer::HttpServer(const std::string& databaseFile, const std::string& host, int port, const Limits& limits)
    : endpoints_(databaseFile, UtcNow, limits.DatabaseBytes) {
    tcp::endpoint at;
    try {
        net::io_context resolving;
        tcp::resolver resolver(resolving);
        at = *resolver
                  .resolve(host, std::to_string(port),
                           tcp::resolver::passive | tcp::resolver::numeric_service | tcp::resolver::address_configured)
                  .begin();
        listener_ = std::make_unique<Listener>(endpoints_, at, limits);
    } catch (const boost::system::system_error&) {
        throw std::runtime_error(fmt::format("cannot listen on {}, port {}", host, port));
    }
    const tcp::endpoint local = listener_->Local();
    const std::string shown = local.address().is_v6() ? fmt::format("[{}]", host) : host;
    address_ = fmt::format("http://{}:{}", shown, local.port());
}

HttpServer::~HttpServer() = default;

HttpServer::Load HttpServer::Now() const {
    const ConnectionTable::Figures figures = listener_->Shared.Table.Now();
    return {.Connections = figures.Connections,
            .HeldBytes = figures.Held,
            .Draining = figures.Draining,
            .Waiting = figures.Waiting};
}

} // namespace server

#include "platform/CurlHttp.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;

// A request to a server that never answers gives up at its time limit. With a limit of 200 ms, it should end well
// within 800 ms.

/// A port on loopback whose connections are taken, but never accepted nor answered.
class SilentPort {
public:
    SilentPort() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        if (bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(socket_, SOMAXCONN) != 0 ||
            getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("cannot listen on loopback");
        port_ = ntohs(address.sin_port);
    }
    ~SilentPort() { close(socket_); }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int socket_;
    int port_ = 0;
};

void GivingUp(benchmark::State& state) {
    const SilentPort silent;
    for ([[maybe_unused]] auto _ : state) {
        CurlHttp client({.Time = 200ms});
        std::optional<engine::HttpReply> reply;
        client.Send({.Url = silent.Address()}, [&reply](const engine::HttpReply& arrived) { reply = arrived; });
        for (; !reply; std::this_thread::sleep_for(1ms))
            client.Poll();
        if (!reply->NetworkError)
            state.SkipWithError("a silent server answered");
    }
}
BENCHMARK(GivingUp)->Name("CurlHttpGivesUpAfter200ms")->UseRealTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace platform

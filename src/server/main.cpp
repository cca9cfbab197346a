#include "server/HttpServer.h"

#include <CLI/CLI.hpp>

#include <sys/resource.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

/// Call it before any thread starts, so that the signals reach nobody but sigwait.
sigset_t HoldBackStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// Every connection takes a file descriptor, and a few more are needed for the database and the server itself.
void RaiseFileLimit(std::size_t connections) {
    constexpr rlim_t Spare = 64;
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= connections + Spare)
        return;
    files.rlim_cur = std::min<rlim_t>(files.rlim_max, connections + Spare);
    setrlimit(RLIMIT_NOFILE, &files);
}

} // namespace

int main(int argc, char** argv) try {
#ifdef __GLIBC__
    // Bodies and answers of up to 8 MiB come and go on many threads. Left to itself, glibc raises the size from which
    // it takes a block straight from the system to that of the largest block freed, and lets each thread's heap keep
    // twice that free at its top, so that freed memory piles up past what the server books. Fixed sizes keep it
    // bounded: a block of 1 MiB or more, such as a body grown past 512 KiB, goes back to the system as it is freed,
    // and a heap keeps at most 2 MiB free at its top, 22 MiB for the server's eleven threads. A smaller mmap threshold
    // costs the save downloads half their rate, the pages of each answer being taken from the system and given back
    // every time.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 2 << 20);
#endif
    std::string host = server::Loopback;
    int port = server::HttpServer::AnyPort;
    std::string databaseFile;
    server::Limits limits;
    double requestSeconds = std::chrono::duration<double>(limits.RequestTime).count();
    std::uint64_t databaseMegabytes = limits.DatabaseBytes >> 20;
    CLI::App options("A stand-in for Ombrekin's game server", "ombrekin-server");
    options.add_option("--host", host, "The address to listen on")->capture_default_str();
    options.add_option("--port", port, "The port to listen on; by default a free one")->check(CLI::Range(0, 65535));
    options.add_option("--db", databaseFile, "The database, created if missing")->type_name("FILE")->required();
    options
        .add_option("--db-limit", databaseMegabytes,
                    "The database's size in MiB, past which old parties and reports "
                    "give way and new cloud saves are refused")
        ->type_name("MIB")
        ->check(CLI::Range(std::uint64_t{1}, std::uint64_t{1} << 20))
        ->capture_default_str();
    options.add_option("--request-time", requestSeconds, "Seconds that a client may take to send a whole request")
        ->type_name("SECONDS")
        ->check(CLI::Range(0.1, 3600.0))
        ->capture_default_str();
    options.add_option("--connections", limits.Connections, "Connections open at once")
        ->check(CLI::Range(std::size_t{1}, std::size_t{100'000}))
        ->capture_default_str();
    CLI11_PARSE(options, argc, argv);
    limits.DatabaseBytes = databaseMegabytes << 20;
    limits.RequestTime = std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(requestSeconds));
    RaiseFileLimit(limits.Connections);

    const sigset_t stopSignals = HoldBackStopSignals();
    const server::HttpServer running(databaseFile, host, port, limits);
    std::printf("Listening on %s\n", running.Address().c_str());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "ombrekin-server: %s\n", error.what());
    return EXIT_FAILURE;
}

#include "server/HttpServer.h"

#include <CLI/CLI.hpp>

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

} // namespace

int main(int argc, char** argv) try {
    std::string host = server::Loopback;
    int port = server::HttpServer::AnyPort;
    std::string databaseFile;
    CLI::App options("A stand-in for Ombrekin's game server", "ombrekin-server");
    options.add_option("--host", host, "The address to listen on")->capture_default_str();
    options.add_option("--port", port, "The port to listen on; by default a free one")->check(CLI::Range(0, 65535));
    options.add_option("--db", databaseFile, "The database, created if missing")->type_name("FILE")->required();
    CLI11_PARSE(options, argc, argv);

    const sigset_t stopSignals = HoldBackStopSignals();
    const server::HttpServer running(databaseFile, host, port);
    std::printf("Listening on %s\n", running.Address().c_str());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "ombrekin-server: %s\n", error.what());
    return EXIT_FAILURE;
}

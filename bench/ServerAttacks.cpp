// What a hostile client on loopback can do to a game server, attack by attack, each against a fresh server started by
// this program: the server's peak memory (VmHWM), and what its honest clients see meanwhile. Run by
// scripts/attack-server; the figures are in docs/performance.md. It knows nothing of the server but its program, its
// options and its endpoints, so that it can measure an earlier build too.

#include "AttackTools.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <sys/resource.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace attacks;

int main(int argc, char** argv) try {
    std::string program;
    std::string only;
    CLI::App options("Attacks a game server on loopback", "ombrekin_server_attacks");
    options.add_option("--server", program, "The server's program")->required();
    options.add_option("--only", only, "Only the attacks whose name contains this");
    CLI11_PARSE(options, argc, argv);

    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    std::printf("open files allowed: %llu\n\n", static_cast<unsigned long long>(files.rlim_cur));

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("attacks-{}", getpid());
    std::filesystem::create_directories(folder);
    const std::string save = StreamOfBytes("GameData100", (std::size_t{8} << 20) - 200);
    const std::string smallSave = StreamOfBytes("GameData100", 800'000);
    const auto run = [&](const std::string& name, const std::function<void()>& attack) {
        if (name.find(only) != std::string::npos)
            attack();
    };
    std::printf("| Attack | What the others saw | Peak memory MiB |\n|---|---|--:|\n");

    run("stated bodies", [&] {
        Server server(program, folder, {});
        // Each states the body that with its header makes 8 MiB, so that eight of them take 64 MiB to the byte.
        const std::string target = "/CloudUpload.php?id=7&name=Ash";
        const std::size_t header = PutHeader(target, std::size_t{8} << 20).size();
        std::vector<RawClient> stating;
        for (int count = 0; count < 100; ++count) {
            stating.emplace_back(server.Port());
            stating.back().Send(PutHeader(target, (std::size_t{8} << 20) - header));
        }
        int status = 0;
        const double took = TimeToTellTheTime(server.Port(), &status);
        Report("100 connections state bodies of 8 MiB with their headers, and send none",
               fmt::format("the time: {} in {:.1f} ms", status, took), server);
    });

    run("unread downloads", [&] {
        Server server(program, folder, {});
        Upload(server.Port(), "/CloudUpload.php?id=7&name=Ash", save);
        std::vector<RawClient> unread;
        for (int count = 0; count < 400; ++count) {
            unread.emplace_back(server.Port(), RawClient::Options{.ReceiveBuffer = 4096});
            unread.back().Send(Get("/CloudDownload.php?id=7&name=Ash"));
        }
        std::this_thread::sleep_for(2s);
        int status = 0;
        const double took = TimeToTellTheTime(server.Port(), &status);
        Report("400 downloads of an 8 MiB save, never read", fmt::format("the time: {} in {:.1f} ms", status, took),
               server);
    });

    run("silent", [&] {
        Server server(program, folder, {"--connections", "3000"});
        std::vector<RawClient> silent;
        for (int count = 0; count < 2'500; ++count)
            silent.emplace_back(server.Port());
        std::this_thread::sleep_for(1s);
        int status = 0;
        const double took = TimeToTellTheTime(server.Port(), &status);
        Report("2,500 silent connections", fmt::format("the time: {} in {:.1f} ms", status, took), server);
    });

    run("ranges", [&] {
        Server server(program, folder, {});
        Upload(server.Port(), "/CloudUpload.php?id=7&name=Ash", smallSave);
        std::string ranges = "Range: bytes=0-";
        for (int range = 0; range < 100; ++range)
            ranges += fmt::format(",{}-{}", range * 10, range * 10 + 700'000);
        RawClient client(server.Port());
        client.Send(Get("/CloudDownload.php?id=7&name=Ash", ranges + "\r\n"));
        std::size_t length = 0;
        const int status = client.StatusBy(Clock::now() + 60s, &length);
        Report(fmt::format("100 ranges of a save of {} bytes", smallSave.size()),
               fmt::format("{} with {} bytes", status, length), server);
    });

    run("replacements", [&] {
        Server server(program, folder, {"--db-limit", "1"});
        const auto target = [](int count) { return fmt::format("/CloudUpload.php?id={}&name=Ash", 1000 + count); };
        for (int count = 0; count < 24; ++count)
            Upload(server.Port(), target(count), StreamOfBytes("GameData100", 10));
        int full = 0;
        for (int count = 0; count < 24; ++count)
            full += Upload(server.Port(), target(count), save) == 507 ? 1 : 0;
        // With its journal, before the server stops and folds the journal into the file.
        const auto bytesOf = [](const std::filesystem::path& file) {
            return std::filesystem::exists(file) ? static_cast<double>(std::filesystem::file_size(file)) / (1 << 20)
                                                 : 0;
        };
        const std::filesystem::path journal = server.Database().string() + "-wal";
        const double running = bytesOf(server.Database()) + bytesOf(journal);
        const double memory = server.Memory();
        server.Stop();
        std::printf(
            "| --db-limit 1: 24 small saves, each replaced by one of 8 MiB | %d of 24 refused with 507; the file "
            "and its journal %.2f MiB, the file alone once stopped %.2f MiB | %.0f |\n",
            full, running, bytesOf(server.Database()), memory);
    });

    run("bare line feeds", [&] {
        Server server(program, folder, {});
        const auto asked = Clock::now();
        RawClient client(server.Port());
        client.Send("GET /Time.php HTTP/1.1\nHost: 127.0.0.1\n\n");
        const int status = client.StatusBy(Clock::now() + 20s);
        Report("a request whose lines end in a bare line feed",
               fmt::format("{} after {:.1f} ms", status, Milliseconds(Clock::now() - asked)), server);
    });

    run("resets", [&] {
        Server server(program, folder, {});
        Upload(server.Port(), "/CloudUpload.php?id=7&name=Ash", smallSave);
        std::atomic<bool> storming = true;
        std::vector<std::thread> storm;
        for (int thread = 0; thread < 8; ++thread)
            storm.emplace_back([&] {
                while (storming) {
                    RawClient client(server.Port());
                    client.Send(Get("/CloudDownload.php?id=7&name=Ash"));
                    client.Reset();
                }
            });
        std::this_thread::sleep_for(5s);
        storming = false;
        for (std::thread& thread : storm)
            thread.join();
        int status = 0;
        const double took = TimeToTellTheTime(server.Port(), &status);
        const double memory = server.Memory();
        const double stop = server.Stop();
        std::printf(
            "| 5 s of downloads of a save whose clients reset at once, from 8 threads | the time just after: %d "
            "in %.1f ms; SIGTERM then: exit after %.2f s | %.0f |\n",
            status, took, stop, memory);
    });

    run("stop", [&] {
        Server server(program, folder, {"--connections", "4000"});
        Upload(server.Port(), "/CloudUpload.php?id=7&name=Ash", smallSave);
        std::vector<RawClient> open;
        for (int count = 0; count < 3'000; ++count) {
            open.emplace_back(server.Port(), RawClient::Options{.ReceiveBuffer = 4096});
            if (count % 3 == 1)
                open.back().Send(PutHeader("/CloudUpload.php?id=8&name=Ash", smallSave.size()) +
                                 smallSave.substr(0, smallSave.size() / 2));
            else if (count % 3 == 2)
                open.back().Send(Get("/CloudDownload.php?id=7&name=Ash"));
        }
        std::this_thread::sleep_for(1s);
        const double memory = server.Memory();
        const double seconds = server.Stop();
        std::printf("| SIGTERM with 3,000 connections: silent, uploading, downloading | exit after %.2f s | %.0f |\n",
                    seconds, memory);
    });

    run("time while uploading", [&] {
        Server server(program, folder, {});
        std::atomic<bool> uploading = true;
        std::vector<std::thread> uploaders;
        for (int client = 0; client < 8; ++client)
            uploaders.emplace_back([&, client] {
                while (uploading)
                    Upload(server.Port(), fmt::format("/CloudUpload.php?id={}&name=Ash", 100 + client), save);
            });
        std::this_thread::sleep_for(1s);
        std::vector<double> times;
        for (int asked = 0; asked < 200; ++asked) {
            times.push_back(TimeToTellTheTime(server.Port()));
            std::this_thread::sleep_for(10ms);
        }
        uploading = false;
        for (std::thread& thread : uploaders)
            thread.join();
        std::ranges::sort(times);
        Report("8 clients upload 8 MiB saves over and over",
               fmt::format("the time: median {:.2f} ms, 99th percentile {:.1f} ms", times[100], times[198]), server);
    });

    for (const auto& [name, party] :
         {std::pair{"bytes", StreamOfBytes("ArenaData", (std::size_t{8} << 20) - 200)},
          std::pair{"classes", StreamOfClasses("ArenaData", ((std::size_t{8} << 20) - 1000) / 15)}})
        for (const int atOnce : {1, 4})
            run(fmt::format("crafted {}", name), [&] {
                Server server(program, folder, {});
                std::vector<std::thread> uploads;
                std::atomic<int> taken = 0;
                for (int client = 0; client < atOnce; ++client)
                    uploads.emplace_back([&, client] {
                        taken += Upload(server.Port(), fmt::format("/SendPlayerData.php?rating=1&name=C{}", client),
                                        party) == 200;
                    });
                for (std::thread& thread : uploads)
                    thread.join();
                Report(fmt::format("{} crafted well-formed party of {:.1f} MiB, {} at once", atOnce,
                                   static_cast<double>(party.size()) / (1 << 20), name),
                       fmt::format("{} of {} taken", taken.load(), atOnce), server);
            });

    run("drip", [&] {
        Server server(program, folder, {});
        RawClient client(server.Port());
        client.Send(PutHeader("/CloudUpload.php?id=7&name=Ash", std::size_t{8} << 20));
        client.NoDelay();
        const double before = server.Processor();
        const auto started = Clock::now();
        std::size_t sent = 0;
        while (Clock::now() - started < 3s && client.Send("x"))
            ++sent;
        const double busy = (server.Processor() - before) / 3;
        int status = 0;
        const double took = TimeToTellTheTime(server.Port(), &status);
        Report(fmt::format("one client sends an 8 MiB body a byte at a time: {} bytes in 3 s", sent),
               fmt::format("the server busy {:.0f} % of a core; the time: {} in {:.1f} ms", busy * 100, status, took),
               server);
    });

    std::filesystem::remove_all(folder);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "ombrekin_server_attacks: %s\n", error.what());
    return EXIT_FAILURE;
}

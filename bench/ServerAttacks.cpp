// What a hostile client on loopback can do to a game server, attack by attack, each against a fresh server started by
// this program: the server's peak memory (VmHWM), whether it lives through the attack, and what its honest clients see
// meanwhile. Run by
// scripts/attack-server; the figures are in docs/performance.md. It knows nothing of the server but its program, its
// options and its endpoints, so that it can measure an earlier build too.

#include "AttackTools.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <concepts>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <type_traits>
#include <vector>

using namespace attacks;

int main(int argc, char** argv) try {
    std::string program;
    std::string only;
    CLI::App options("Attacks a game server on loopback", "ombrekin_server_attacks");
    options.add_option("--server", program, "The server's program")->required();
    options.add_option("--only", only, "Only the attacks whose name contains this");
    int runs = 1;
    options.add_option("--runs", runs, "How many times the attacks on memory are made, each against a fresh server")
        ->check(CLI::Range(1, 100))
        ->capture_default_str();
    bool inNamespace = false;
    options.add_flag("--in-namespace", inNamespace,
                     "Only the attacks from IPv6 addresses that are on no device, which only a network namespace of "
                     "the attacks' own lets them bind");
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
    const auto run = [&](const std::string& name, const std::function<void()>& attack, bool namespaced = false) {
        if (name.find(only) != std::string::npos && namespaced == inNamespace)
            attack();
    };
    std::printf("| Attack | What the others saw | Peak memory MiB | Load |\n|---|---|--:|--:|\n");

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
            "and its journal %.2f MiB, the file alone once stopped %.2f MiB | %.0f | %s |\n",
            full, running, bytesOf(server.Database()), memory, Load().c_str());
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
            "in %.1f ms; SIGTERM then: exit after %.2f s | %.0f | %s |\n",
            status, took, stop, memory, Load().c_str());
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
        std::printf(
            "| SIGTERM with 3,000 connections: silent, uploading, downloading | exit after %.2f s | %.0f | %s |\n",
            seconds, memory, Load().c_str());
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

    const std::string craftedParty = StreamOfClasses("ArenaData", ((std::size_t{8} << 20) - 1000) / 15);
    for (const auto& [name, party] : {std::pair{"bytes", StreamOfBytes("ArenaData", (std::size_t{8} << 20) - 200)},
                                      std::pair{"classes", craftedParty}})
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

    std::printf("\n| Attack | What it got | The server then | The time from 127.0.0.2 meanwhile | Peak memory MiB | "
                "Load |\n|---|---|---|---|--:|--:|\n");
    // Waits for the server to end, up to `most`; how long it lived, or the whole wait.
    const auto lifetime = [](const Server& server, Clock::duration most) {
        const auto started = Clock::now();
        while (server.Alive() && Clock::now() - started < most)
            std::this_thread::sleep_for(5ms);
        return std::chrono::duration<double>(Clock::now() - started).count();
    };
    const auto death = [](const Server& server, double seconds) {
        return server.Alive() ? std::string() : fmt::format(", dead after {:.2f} s", seconds);
    };

    run("flood of newcomers", [&] {
        Server server(program, folder, {});
        Renewing flood(server, AddressesOf(1, 600), 8);
        Probe probe(server.Port());
        const double lived = lifetime(server, 3s);
        const std::string time = probe.Stop();
        const std::size_t opened = flood.Stop();
        Report("600 addresses at a full table of 512 each renew one silent connection, from 8 threads, for 3 s",
               fmt::format("{} connections opened{}", Grouped(opened), death(server, lived)), server, time);
    });

    run("honest crowd", [&] {
        Server server(program, folder, {});
        const std::string party = StreamOfBytes("ArenaData", 24'000);
        std::mutex lock;
        std::map<int, std::size_t> statuses;
        std::vector<std::thread> crowd;
        const auto end = Clock::now() + 5s;
        for (int client = 0; client < 600; ++client)
            crowd.emplace_back([&, client] {
                const std::string from = AddressOf(1, client);
                const std::string request =
                    PutHeader(fmt::format("/SendPlayerData.php?rating=1&name=C{}", client), party.size()) + party;
                std::map<int, std::size_t> own;
                while (Clock::now() < end && server.Alive()) {
                    // In four pieces over 0.75 s, as over a slow line.
                    RawClient uploading(server.Port(), {.From = from.c_str()});
                    const std::size_t piece = request.size() / 4 + 1;
                    for (std::size_t at = 0; at < request.size(); at += piece) {
                        if (at > 0)
                            std::this_thread::sleep_for(250ms);
                        uploading.Send(std::string_view(request).substr(at, piece));
                    }
                    ++own[uploading.StatusBy(Clock::now() + 5s)];
                }
                const std::scoped_lock locked(lock);
                for (const auto& [status, count] : own)
                    statuses[status] += count;
            });
        Probe probe(server.Port());
        const double lived = lifetime(server, 5s);
        const std::string time = probe.Stop();
        for (std::thread& thread : crowd)
            thread.join();
        std::string answers;
        for (const auto& [status, count] : statuses)
            answers += fmt::format("{}{} × {}", answers.empty() ? "" : ", ",
                                   status == 0 ? "none" : std::to_string(status), Grouped(count));
        Report("600 honest clients from 600 addresses upload a party of 24 kB over and over, each in four pieces over "
               "0.75 s, for 5 s",
               fmt::format("answers: {}{}", answers, death(server, lived)), server, time);
    });

    run("resetting newcomers", [&] {
        Server server(program, folder, {"--connections", "1"});
        std::atomic<std::size_t> opened = 0;
        std::vector<std::thread> storm;
        const auto end = Clock::now() + 3s;
        for (int thread = 0; thread < 8; ++thread)
            storm.emplace_back([&] {
                while (Clock::now() < end && server.Alive()) {
                    RawClient client(server.Port());
                    client.Reset();
                    ++opened;
                }
            });
        Probe probe(server.Port());
        const double lived = lifetime(server, 3s);
        const std::string time = probe.Stop();
        for (std::thread& thread : storm)
            thread.join();
        Report("`--connections 1`: one address connects and resets at once, from 8 threads, for 3 s",
               fmt::format("{} connections opened{}", Grouped(opened), death(server, lived)), server, time);
    });

    run("header in pieces", [&] {
        Server server(program, folder, {});
        // Each piece ends the field before it, holds 510 empty ones, and starts the next one's name, as the server
        // reads 2 KiB at a time.
        constexpr std::size_t Piece = 2048;
        std::string fields;
        for (int field = 0; field < 510; ++field)
            fields += "X:\r\n";
        const std::string start = "GET /Time.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        const std::string head = start + fields.substr(0, 1'600);
        const std::string first = head + "X-Pad: " + std::string(Piece - head.size() - 10, 'v') + "\r\nX";
        const std::string piece = "-:vvv\r\n" + fields + "X";
        // A segment of its own for each piece, never one that the socket had to split, so that the server reads
        // whole pieces.
        RawClient client(server.Port(), {.From = "127.0.0.3"});
        client.NoDelay();
        const auto started = Clock::now();
        bool open = client.Send(first);
        std::size_t sent = first.size();
        while (open && sent < (std::size_t{32} << 20) && Clock::now() - started < 3s) {
            std::this_thread::sleep_for(50us);
            open = client.Send(piece);
            sent += piece.size();
        }
        open = open && client.Send("-End: 1\r\n\r\n");
        if (first.size() != Piece || piece.size() != Piece)
            throw std::logic_error("the pieces are not of 2 KiB");
        const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
        const int status = client.StatusBy(Clock::now() + 10s);
        const Told told = TellTheTime(server.Port(), 5s);
        Report(fmt::format(
                   "a header of empty fields sent in pieces of 2 KiB, each ending a byte into the next field's name: "
                   "{:.1f} MB in {:.1f} s",
                   static_cast<double>(sent) / 1e6, seconds),
               fmt::format("{}{}", status == 0 ? std::string("no answer") : std::to_string(status),
                           open ? "" : ", the connection cut while sending"),
               server, told.Text());
    });

    run("plain header", [&] {
        Server server(program, folder, {});
        std::string statuses;
        for (const std::size_t bytes : {std::size_t{16'384}, std::size_t{16'385}}) {
            const std::string start = "GET /Time.php HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: ";
            const std::string request = start + std::string(bytes - start.size() - 4, 'v') + "\r\n\r\n";
            RawClient client(server.Port(), {.From = "127.0.0.3"});
            client.Send(request);
            statuses += fmt::format("{}{} bytes: {}", statuses.empty() ? "" : "; ", Grouped(request.size()),
                                    client.StatusBy(Clock::now() + 10s));
        }
        Report("a plain request whose header, with its last empty line, has 16,384 and then 16,385 bytes", statuses,
               server, TellTheTime(server.Port(), 5s).Text());
    });

    // Headers that are never ended, of 4,079 empty fields of 4 bytes each, under 16 KiB, or of 100 fields of some 160
    // bytes each, 16,382 bytes, which the blank line would bring to 16,384: each at one limit or both.
    const std::string fieldsStart = "GET /Time.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    std::string emptyFields = fieldsStart;
    for (int field = 0; field < 4'079; ++field)
        emptyFields += "X:\r\n";
    std::string fullFields = fieldsStart;
    for (int field = 1; field < 100; ++field) {
        const std::size_t left = 16'382 - fullFields.size();
        fullFields += "X:" + std::string(field < 99 ? 161 : left - 4, 'v') + "\r\n";
    }
    const auto stillOpen = [](std::vector<RawClient>& held) {
        return std::ranges::count_if(held, [](RawClient& client) { return !client.HasClosed(); });
    };
    // How many are still open, and what the others were answered, none for no answer.
    const auto heldAndAnswered = [](std::vector<RawClient>& held) {
        std::size_t open = 0;
        std::map<int, std::size_t> answers;
        for (RawClient& client : held) {
            const int status = client.StatusBy(Clock::now());
            if (!client.HasClosed())
                ++open;
            else
                ++answers[status];
        }
        std::string text = fmt::format("{} of the {} still open", open, held.size());
        for (const auto& [status, count] : answers)
            text += fmt::format(", {} closed with {}", count, status == 0 ? "no answer" : std::to_string(status));
        return text;
    };
    for (const auto& [header, fields] : {std::pair{&emptyFields, "4,079 empty fields"},
                                         std::pair{&fullFields, "100 fields, the blank line still to come"}})
        for (const bool parties : {false, true})
            run(fmt::format("fields{}: {}", parties ? " and parties" : "", fields), [&] {
                Server server(program, folder, {});
                std::vector<RawClient> held;
                for (int count = 0; count < 512; ++count) {
                    held.emplace_back(server.Port(), RawClient::Options{.From = AddressOf(5, count % 16).c_str()});
                    held.back().Send(*header);
                }
                std::this_thread::sleep_for(1s);
                std::string outcome;
                if (parties) {
                    const std::string party = StreamOfBytes("ArenaData", (std::size_t{8} << 20) - 200);
                    std::vector<std::thread> uploads;
                    std::vector<int> statuses(8);
                    for (int client = 0; client < 8; ++client)
                        uploads.emplace_back([&, client] {
                            statuses[static_cast<std::size_t>(client)] =
                                Upload(server.Port(), fmt::format("/SendPlayerData.php?rating=1&name=C{}", client),
                                       party, AddressOf(6, client).c_str());
                        });
                    for (std::thread& thread : uploads)
                        thread.join();
                    outcome = fmt::format("the parties: {}; ", fmt::join(statuses, ", "));
                }
                const Told told = TellTheTime(server.Port(), 5s);
                Report(fmt::format("512 connections from 16 addresses each hold a header of {}, {} bytes{}", fields,
                                   Grouped(header->size()),
                                   parties ? ", and beside them 8 crafted parties of 8 MiB at once" : ""),
                       fmt::format("{}{}", outcome, heldAndAnswered(held)), server, told.Text());
            });

    run("out of descriptors", [&] {
        Server server(program, folder, {}, {.Files = 256});
        std::vector<RawClient> silent;
        for (int count = 0; count < 400; ++count)
            silent.emplace_back(server.Port());
        std::this_thread::sleep_for(500ms);
        const double before = server.Processor();
        Probe probe(server.Port());
        std::this_thread::sleep_for(3s);
        const double busy = (server.Processor() - before) / 3;
        const std::string time = probe.Stop();
        Report("open files limited to 256: 400 silent connections",
               fmt::format("the server busy {:.0f} % of a core over 3 s; {} of the 400 still open", busy * 100,
                           stillOpen(silent)),
               server, time);
    });

    run("refused requests", [&] {
        Server server(program, folder, {});
        std::vector<RawClient> refused;
        std::size_t sent = 0;
        for (int count = 0; count < 512; ++count) {
            const std::string request = count % 2 == 0
                                            ? PutHeader("/CloudUpload.php?id=7&name=Ash", 99'999'999)
                                            : "PUT /CloudUpload.php?id=7&name=Ash HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                              "Transfer-Encoding: chunked\r\n\r\n";
            refused.emplace_back(server.Port(), RawClient::Options{.From = "127.0.7.1"});
            refused.back().Send(request);
            sent += request.size();
        }
        // Until the time is told again, for up to 20 s.
        const auto started = Clock::now();
        std::this_thread::sleep_for(500ms);
        Told first;
        Told told;
        for (int asked = 0; asked < 40; ++asked) {
            told = TellTheTime(server.Port(), 2s);
            first = asked == 0 ? told : first;
            if (told.Status == 200 || Clock::now() - started > 20s)
                break;
            std::this_thread::sleep_for(500ms);
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
        Report(fmt::format("one address sends 512 requests refused before their bodies, {} bytes in all: a stated "
                           "99,999,999 bytes, or a Transfer-Encoding; none reads its answer",
                           Grouped(sent)),
               told.Status == 200 ? fmt::format("the time told again after {:.1f} s", seconds)
                                  : fmt::format("the time not told in {:.1f} s", seconds),
               server, "the first: " + first.Text());
    });

    run("bytes against the share", [&] {
        Server server(program, folder, {});
        const std::string target = "/CloudUpload.php?id=7&name=Ash";
        const int stored = Upload(server.Port(), target, smallSave, "127.0.0.3");
        std::vector<RawClient> holding;
        for (int count = 0; count < 90; ++count) {
            holding.emplace_back(server.Port(), RawClient::Options{.From = AddressOf(8, count).c_str()});
            holding.back().Send(PutHeader(fmt::format("/CloudUpload.php?id={}&name=Ash", 100 + count), 800'000) + "x");
        }
        std::this_thread::sleep_for(500ms);
        const int again = Upload(server.Port(), target, smallSave, "127.0.0.3");
        const auto [status, length] = Download(server.Port(), "/CloudDownload.php?id=7&name=Ash", "127.0.0.3");
        const Told told = TellTheTime(server.Port(), 5s);
        Report(fmt::format("90 addresses hold one byte of a body each, while another uploads a save of {} bytes "
                           "(stored before with {})",
                           Grouped(smallSave.size()), stored),
               fmt::format("the upload: {}; its download: {} with {} bytes", again, status, Grouped(length)), server,
               told.Text());
    });

    run("eviction order", [&] {
        Server server(program, folder, {});
        // Slow enough that the build before lives through it.
        Renewing flood(server, AddressesOf(1, 600), 1, 5ms);
        // Until every address has opened its first.
        std::this_thread::sleep_for(3500ms);
        // A save sent over 2 s, as a slow line would, from above the flood's addresses and from below them.
        const auto paced = [&](const char* from) {
            RawClient client(server.Port(), {.From = from});
            client.NoDelay();
            const auto started = Clock::now();
            bool open = client.Send(PutHeader("/CloudUpload.php?id=9&name=Ash", smallSave.size()));
            for (std::size_t at = 0; open && at < smallSave.size(); at += 8'000) {
                open = client.Send(std::string_view(smallSave).substr(at, 8'000));
                std::this_thread::sleep_for(20ms);
            }
            const int status = client.StatusBy(Clock::now() + 10s);
            const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
            return status == 200
                       ? fmt::format("200 after {:.1f} s", seconds)
                       : fmt::format("{} after {:.1f} s", status == 0 ? "cut" : std::to_string(status), seconds);
        };
        Probe probe(server.Port());
        std::vector<std::string> high;
        std::vector<std::string> low;
        for (int round = 0; round < 3 && server.Alive(); ++round) {
            high.push_back(paced("127.0.9.9"));
            low.push_back(paced("127.0.0.3"));
        }
        const std::string time = probe.Stop();
        const std::size_t opened = flood.Stop();
        Report("600 addresses from 127.0.1.1 each renew one silent connection, one every 5 ms; a save of 800 kB "
               "paced over 2 s from 127.0.9.9, then from 127.0.0.3, three times",
               fmt::format("from 127.0.9.9: {}; from 127.0.0.3: {}; {} connections opened", fmt::join(high, ", "),
                           fmt::join(low, ", "), Grouped(opened)),
               server, time);
    });

    // Each connection states 8 MiB, and sends the first byte of it.
    for (const auto& [count, addressSpace, confined] :
         {std::tuple{500, rlim_t{0}, ""}, std::tuple{100, rlim_t{1} << 30, "address space limited to 1 GiB: "}})
        run(addressSpace == 0 ? "stated reserve" : "stated reserve confined", [&] {
            Server server(program, folder, {}, {.AddressSpace = addressSpace});
            std::vector<RawClient> started;
            for (int client = 0; client < count; ++client) {
                started.emplace_back(server.Port());
                started.back().Send(
                    PutHeader(fmt::format("/CloudUpload.php?id={}&name=Ash", 100 + client), std::size_t{8} << 20) +
                    "x");
            }
            std::this_thread::sleep_for(1s);
            const Told told = TellTheTime(server.Port(), 5s);
            Report(fmt::format("{}{} connections state bodies of 8 MiB and send one byte each", confined, count),
                   fmt::format("the server's address space at most {:.2f} GiB", server.AddressSpace() / 1024), server,
                   told.Text());
        });

    run("half-close", [&] {
        Server server(program, folder, {});
        const auto halfClosed = [&](const std::string& request) {
            RawClient client(server.Port(), {.From = "127.0.0.3"});
            client.Send(request);
            client.HalfClose();
            const int status = client.StatusBy(Clock::now() + 5s);
            return status == 0 ? std::string("none") : std::to_string(status);
        };
        const std::string time = halfClosed(Get("/Time.php"));
        const std::string leader = halfClosed(Get("/GetLeader.php"));
        const std::string id = halfClosed(Get("/GetNewCloudID.php"));
        const std::string upload =
            halfClosed(PutHeader("/CloudUpload.php?id=7&name=Ash", smallSave.size()) + smallSave);
        const auto [status, length] = Download(server.Port(), "/CloudDownload.php?id=7&name=Ash", "127.0.0.4");
        Report("a client closes its end after a whole request",
               fmt::format("the time: {}; the leaderboard: {}; a new cloud id: {}; a save uploaded: {}, and then "
                           "{}: {} with {} bytes",
                           time, leader, id, upload, length > smallSave.size() ? "stored" : "not stored", status,
                           Grouped(length)),
               server, TellTheTime(server.Port(), 5s).Text());
    });

    // The saves of 8 MiB are asked for again and again, from `from` in turn on `count` connections with a receive
    // buffer of 4 kB, each its own save, and never read; another address meanwhile tries every 0.5 s to upload a save
    // of 800 kB, to download it and to download a party, for 35 s.
    const auto unreadDownloads = [&](const std::string& attack, const std::vector<std::string>& from, int count,
                                     const std::vector<std::string>& serverOptions) {
        run(attack, [&] {
            Server server(program, folder, serverOptions);
            for (int id = 0; id < 8; ++id)
                Upload(server.Port(), fmt::format("/CloudUpload.php?id={}&name=Ash", 100 + id), save);
            Upload(server.Port(), "/CloudUpload.php?id=7&name=Ash", smallSave);
            Upload(server.Port(), "/SendPlayerData.php?rating=1&name=Bo", StreamOfBytes("ArenaData", 24'000));
            Tally tally;
            std::atomic<bool> done = false;
            std::thread attacker([&] {
                std::vector<RawClient> unread;
                // Only once the server has closed them, past its deadline for writing, or refused them.
                const auto tallyClosed = [&] {
                    for (RawClient& client : unread)
                        tally.Add("the attacker's downloads", client.StatusBy(Clock::now()));
                    unread.clear();
                };
                Repeatedly(server, 15'300ms, 35s, [&] {
                    tallyClosed();
                    for (int asked = 0; asked < count; ++asked) {
                        unread.emplace_back(
                            server.Port(),
                            RawClient::Options{.From = from[static_cast<std::size_t>(asked) % from.size()].c_str(),
                                               .ReceiveBuffer = 4096});
                        unread.back().Send(Get(fmt::format("/CloudDownload.php?id={}&name=Ash", 100 + asked % 8)));
                    }
                });
                while (!done)
                    std::this_thread::sleep_for(10ms);
                tallyClosed();
            });
            Probe probe(server.Port());
            Repeatedly(server, 500ms, 35s, [&] {
                tally.Add("save uploads",
                          Upload(server.Port(), "/CloudUpload.php?id=7&name=Ash", smallSave, "127.0.0.3"));
                tally.Add("save downloads",
                          Download(server.Port(), "/CloudDownload.php?id=7&name=Ash", "127.0.0.3").first);
                tally.Add("party downloads",
                          Download(server.Port(), "/GetPlayerData.php?rating=1&name=Ash", "127.0.0.3").first);
            });
            done = true;
            attacker.join();
            Report(fmt::format("{} connections with a receive buffer of 4 kB from {} ask for their own saves of 8 MiB "
                               "and read nothing, again every 15.3 s; from 127.0.0.3 every 0.5 s a save of 800 kB "
                               "uploaded, downloaded, and a party downloaded, for 35 s",
                               Grouped(static_cast<std::size_t>(count)),
                               from.size() == 1 ? from.front() : fmt::format("{} addresses", from.size())),
                   fmt::format("{}; the uploads in turn: `{}`", tally.Text(), tally.Timeline("save uploads")), server,
                   probe.Stop());
        });
    };
    unreadDownloads("unread saves from one address", {"127.0.22.1"}, 8, {});
    unreadDownloads("unread saves from 8 addresses", AddressesOf(22, 8), 8, {});
    unreadDownloads("unread saves by 2,000 slow readers", {"127.0.22.1"}, 2'000, {"--connections", "4016"});

    // A client that makes one request a connection, as the game does, at a table full of one silent connection from
    // each of as many addresses as it has places.
    for (const int places : {32, 128, 512})
        run(fmt::format("silent addresses fill {} places", places), [&] {
            Server server(program, folder, {"--connections", std::to_string(places)});
            Renewing silent(server, AddressesOf(1, places), 8, {}, 20s);
            std::this_thread::sleep_for(2s);
            std::vector<int> answers;
            for (int asked = 0; asked < 10; ++asked) {
                answers.push_back(Download(server.Port(), "/GetLeader.php", "127.0.0.3").first);
                std::this_thread::sleep_for(100ms);
            }
            const Told told = TellTheTime(server.Port(), 5s);
            const std::size_t opened = silent.Stop();
            Report(
                fmt::format("`--connections {0}`: {0} addresses each hold one silent connection, opened again "
                            "when dropped; from 127.0.0.3, 10 leaderboards one after the other",
                            places),
                fmt::format("the leaderboards: {}; {} connections opened", fmt::join(answers, ", "), Grouped(opened)),
                server, told.Text());
        });

    // 512 addresses fill the table with silent connections, slowly, and renew them as they are dropped, while a player
    // asks for the leaderboard once a second for 30 s; `Connection` is whatever the addresses connect with.
    const auto slowSpread = [&](auto connection, const std::string& attack, const std::string& addresses,
                                const std::vector<std::string>& from, const std::vector<std::string>& serverOptions) {
        using Connection = typename decltype(connection)::type;
        run(
            attack,
            [&] {
                Server server(program, folder, serverOptions);
                // At most 40 a second, just more than the 34 a second in which a full table's silent connections
                // reach the end of their time, so that once full the table stays full: from 13 s on.
                const auto started = Clock::now();
                Renewing<Connection> spread(server, from, 1, 25ms, 50s);
                std::this_thread::sleep_for(16s);
                const double before = server.Processor();
                Probe probe(server.Port());
                Tally tally;
                Repeatedly(server, 1s, 30s, [&] {
                    // From the time's address, as a game asks for both.
                    tally.Add("the player's leaderboards",
                              Download(server.Port(), "/GetLeader.php", "127.0.0.2").first);
                });
                const double busy = server.Processor() - before;
                const std::string time = probe.Stop();
                const std::size_t opened = spread.Stop();
                const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
                Report(fmt::format("512 {} each open a silent connection, and again when it is dropped, 40 a second "
                                   "at most in all; after 16 s, from 127.0.0.2 the leaderboard once a second for 30 s",
                                   addresses),
                       fmt::format("{}, in turn `{}`; {} connections opened, {:.0f} a second; the server's "
                                   "processor {:.2f} s in the 30 s",
                                   tally.Text(), tally.Timeline("the player's leaderboards"), Grouped(opened),
                                   static_cast<double>(opened) / seconds, busy),
                       server, time);
            },
            !std::same_as<Connection, RawClient>);
    };
    slowSpread(std::type_identity<RawClient>(), "slow spread of addresses", "addresses", AddressesOf(1, 512), {});
    std::vector<std::string> networks;
    for (int network = 1; network <= 512; ++network)
        networks.push_back(fmt::format("fd0d:0:0:{:x}::1", network));
    slowSpread(std::type_identity<SilentFromIpv6>(), "slow spread of IPv6 networks", "IPv6 /64s", networks,
               {"--host", "::"});

    run("memory under saves and crafted parties", [&] {
        std::vector<double> peaks;
        Tally tally;
        std::string time;
        for (int round = 0; round < runs; ++round) {
            Server server(program, folder, {});
            Upload(server.Port(), "/CloudUpload.php?id=7&name=Ash", save);
            const auto end = Clock::now() + 15s;
            std::vector<std::thread> clients;
            // `count` clients from a block of addresses of their own, each making its request over and over.
            const auto over = [&](const std::string& kind, int block, int count,
                                  const std::function<int(int, const char*)>& request) {
                for (int client = 0; client < count; ++client)
                    clients.emplace_back([&, kind, block, client, request] {
                        const std::string from = AddressOf(block, client);
                        while (Clock::now() < end && server.Alive())
                            tally.Add(kind, request(client, from.c_str()));
                    });
            };
            over("save uploads", 11, 64, [&](int client, const char* from) {
                return Upload(server.Port(), fmt::format("/CloudUpload.php?id={}&name=Ash", 300 + client), save, from);
            });
            over("save downloads", 12, 16, [&](int, const char* from) {
                return Download(server.Port(), "/CloudDownload.php?id=7&name=Ash", from).first;
            });
            over("crafted party uploads", 13, 16, [&](int client, const char* from) {
                return Upload(server.Port(), fmt::format("/SendPlayerData.php?rating=1&name=P{}", client), craftedParty,
                              from);
            });
            for (std::thread& thread : clients)
                thread.join();
            time = TellTheTime(server.Port(), 5s).Text();
            peaks.push_back(server.Memory());
            if (!server.Alive())
                time += ", then the server " + server.State();
        }
        std::printf("| for 15 s against a database on disk: 64 addresses upload saves of 8 MiB, 16 download one, 16 "
                    "upload crafted parties of 8 MiB; %d runs, each against a fresh server | %s; the peaks, MiB: %s | "
                    "the time after the last: %s | %.0f | %s |\n",
                    runs, tally.Text().c_str(), fmt::format("{:.0f}", fmt::join(peaks, ", ")).c_str(), time.c_str(),
                    std::ranges::max(peaks), Load().c_str());
        std::fflush(stdout);
    });

    // Many addresses each hold a little of a body and then stall, while another sends its saves at full speed.
    for (const auto& [table, stalling, sent, honest, tries] :
         {std::tuple{512, 225, std::size_t{150'000}, &smallSave, 20},
          std::tuple{4016, 2'000, std::size_t{20'000}, &save, 8}})
        run(fmt::format("stalled bodies at {} places", table), [&] {
            Server server(program, folder, {"--connections", std::to_string(table)});
            std::vector<RawClient> stalled =
                Stalled(server, AddressesOf(14, stalling), stalling, std::size_t{8} << 20, sent);
            std::this_thread::sleep_for(1s);
            Probe probe(server.Port());
            Tally tally;
            Repeatedly(
                server, 500ms, 10s,
                [&] {
                    tally.Add("the saves",
                              Upload(server.Port(), "/CloudUpload.php?id=7&name=Ash", *honest, "127.0.0.3"));
                },
                tries);
            Report(fmt::format("`--connections {}`: {} addresses each send {} bytes of a stated body of 8 MiB and "
                               "stall; from 127.0.0.3 a save of {} bytes every 0.5 s, {} at most in 10 s",
                               table, Grouped(static_cast<std::size_t>(stalling)), Grouped(sent),
                               Grouped(honest->size()), tries),
                   fmt::format("{}, in turn `{}`; the stalled: {}", tally.Text(), tally.Timeline("the saves"),
                               heldAndAnswered(stalled)),
                   server, probe.Stop());
        });

    std::filesystem::remove_all(folder);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "ombrekin_server_attacks: %s\n", error.what());
    return EXIT_FAILURE;
}

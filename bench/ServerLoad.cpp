// Many clients at once against a running game server on loopback, one endpoint after another: the requests answered
// per second and the median time of one, from connecting to the end of the answer. Each request has a connection of its
// own, as the game's have. Beside them, the rate at which the disk under the server's database takes writes of a save's
// size, each synced, as each save's commit is, so that the save uploads can be given as a share of it. Run by
// scripts/bench-server.

#include "server/RawClient.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Throws when the file can't be opened, which main's handler turns into a message and a failing
// exit. Binary mode keeps the record streams byte for byte.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// One request on a connection of its own. The status, or 0 when the exchange failed.
int Exchange(int port, const std::string& request) {
    server::RawClient client(port);
    // Both servers close the connection after their answer.
    return client.Send(request) ? client.StatusBy(server::RawClient::Deadline()) : 0;
}

std::string Get(const std::string& target) {
    return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", target);
}

// The body is formatted by its length, so zero bytes in a record stream go through whole, and
// Content-Length counts the same bytes.
std::string Put(const std::string& target, const std::string& body) {
    return fmt::format("PUT {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/octet-stream\r\n"
                       "Content-Length: {}\r\n\r\n{}",
                       target, body.size(), body);
}

// Name is both the row's label and what --only and the search for the save upload match against,
// so changing its wording changes what they find.
struct Scenario {
    std::string Name;
    /// The request of a client, by its number.
    std::function<std::string(int)> Request;
};

// The times cover only requests answered with 200. When there were none, they keep their zeros.
struct Result {
    double PerSecond = 0;
    double MedianMilliseconds = 0;
    double MeanMilliseconds = 0;
    double P99Milliseconds = 0;
    double SlowestMilliseconds = 0;
    std::size_t Answered = 0;
    std::size_t Failed = 0;
};

// Starts one thread per client, each sending its request again as soon as the last one ended,
// until the span is over. The load is therefore closed: at most `clients` requests are open at a
// time, and a slower server is asked less often.
Result Run(int port, const Scenario& scenario, int clients, std::chrono::milliseconds span) {
    std::mutex lock;
    std::vector<double> times;
    std::atomic<std::size_t> failed{0};
    // One end for all clients. It is checked only before a request, so one begun just before it is
    // still finished and counted.
    const Clock::time_point end = Clock::now() + span;
    std::vector<std::thread> threads;
    const Clock::time_point start = Clock::now();
    for (int client = 0; client < clients; ++client) {
        // The client's number is captured by value, since the loop goes on changing it. The rest
        // is captured by reference, which holds because every thread is joined before Run returns.
        threads.emplace_back([&, client] {
            // Built once, outside the timed part, so formatting a large body doesn't count towards
            // a request's time.
            const std::string request = scenario.Request(client);
            // Times gather in the thread's own list and are merged once at the end, so clients
            // don't wait for each other's lock while they measure.
            std::vector<double> own;
            while (Clock::now() < end) {
                const Clock::time_point asked = Clock::now();
                const int status = Exchange(port, request);
                // Anything but 200 counts as failed, including the 0 of a broken exchange, and
                // leaves no time behind.
                if (status != 200) {
                    ++failed;
                    continue;
                }
                own.push_back(std::chrono::duration<double, std::milli>(Clock::now() - asked).count());
            }
            const std::scoped_lock locked(lock);
            times.insert(times.end(), own.begin(), own.end());
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // Taken after the joins, so the requests that ran past the end count in the time as they do in
    // the number answered.
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // The median, the 99th percentile and the slowest are read by position, so the times must be
    // sorted first.
    std::ranges::sort(times);
    Result result;
    result.Answered = times.size();
    result.Failed = failed;
    result.PerSecond = static_cast<double>(times.size()) / seconds;
    if (!times.empty()) {
        // With 200 times these are positions 100 and 198. With a single time both are 0, so the
        // index stays in range.
        result.MedianMilliseconds = times[times.size() / 2];
        result.P99Milliseconds = times[times.size() * 99 / 100];
        result.SlowestMilliseconds = times.back();
        double total = 0;
        for (const double time : times)
            total += time;
        result.MeanMilliseconds = total / static_cast<double>(times.size());
    }
    return result;
}

/// Bytes a second that the disk under `folder` takes in writes of `size` bytes, each synced before the next, for
/// `span`: over ten places of a file in turn, as a journal is written over in place.
double SyncedWriteRate(const std::filesystem::path& folder, std::size_t size, std::chrono::milliseconds span) {
    // The process number keeps two runs in the same folder from writing to one file.
    const std::filesystem::path file = folder / fmt::format("synced-writes-{}", getpid());
    const int written = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (written < 0)
        throw std::runtime_error("cannot write in " + folder.string());
    const std::string bytes(size, 's');
    std::size_t count = 0;
    const Clock::time_point start = Clock::now();
    bool failed = false;
    for (; !failed && Clock::now() - start < span; ++count) {
        // With a size of 800,000, the thirteenth write (count 12) goes to place 2, at byte
        // 1,600,000. The file never grows past ten sizes.
        const auto at = static_cast<off_t>((count % 10) * size);
        // A short write counts as a failure too, and ends the loop without a sync.
        failed = pwrite(written, bytes.data(), size, at) != static_cast<ssize_t>(size) || fsync(written) != 0;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    close(written);
    // Removed before the failure is thrown, so a full disk isn't left with the test file on it.
    std::filesystem::remove(file);
    if (failed)
        throw std::runtime_error("cannot write in " + folder.string());
    return static_cast<double>(count * size) / seconds;
}

} // namespace

int main(int argc, char** argv) try {
    int port = 0;
    int clients = 50;
    double seconds = 4;
    std::string arenaFile;
    std::string accountFile;
    std::string only;
    CLI::App options("Loads a game server on loopback", "ombrekin_server_load");
    options.add_option("--port", port, "The server's port on 127.0.0.1")->required();
    options.add_option("--clients", clients, "Clients at once")->capture_default_str();
    options.add_option("--seconds", seconds, "For each endpoint")->capture_default_str();
    options.add_option("--party", arenaFile, "A record stream of an ArenaData")->required();
    options.add_option("--save", accountFile, "A record stream of a GameData100")->required();
    options.add_option("--only", only, "Only the endpoints whose line contains this");
    std::string diskFolder;
    options.add_option("--disk", diskFolder,
                       "The server's database's folder, where the disk's synced writes are timed");
    CLI11_PARSE(options, argc, argv);

    const std::string party = ReadFile(arenaFile);
    const std::string save = ReadFile(accountFile);
    const auto name = [](int client) { return fmt::format("Load{}", client); };
    const auto pair = [&](int client) {
        // Client 7 gives id=100000000000007&name=Load7. Upload, download and verification share
        // this, so they name the same account.
        return fmt::format("id={}&name={}", 100'000'000'000'000 + client, name(client));
    };

    // The order matters: each upload stands before the download that asks for the same rating and
    // name, or the same id and name. With --only, a download can run without its upload.
    const Scenario scenarios[] = {
        {"GET /Time.php", [](int) { return Get("/Time.php"); }},
        {"PUT /SendPlayerData.php (party upload)",
         [&](int client) {
             return Put(fmt::format("/SendPlayerData.php?rating={}&name={}", 1000 + client, name(client)), party);
         }},
        {"GET /GetPlayerData.php (party download)",
         [&](int client) {
             return Get(fmt::format("/GetPlayerData.php?rating={}&name={}", 1000 + client, name(client)));
         }},
        {"GET /SendLeader.php", [&](int client) { return Get("/SendLeader.php?name=" + name(client)); }},
        {"GET /GetLeader.php", [](int) { return Get("/GetLeader.php"); }},
        {"GET /GetLeaderTime.php", [](int) { return Get("/GetLeaderTime.php"); }},
        {"GET /GetNewCloudID.php", [](int) { return Get("/GetNewCloudID.php"); }},
        {"PUT /CloudUpload.php (save upload)",
         [&](int client) { return Put("/CloudUpload.php?" + pair(client), save); }},
        {"GET /CloudDownload.php (save download)",
         [&](int client) { return Get("/CloudDownload.php?" + pair(client)); }},
        {"GET /VerifyCloudID.php", [&](int client) { return Get("/VerifyCloudID.php?" + pair(client)); }},
    };

    // Converted through milliseconds so that fractions count: 0.5 gives 500 ms.
    const auto span = std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    // Timed before and after the endpoints, since others may share the disk meanwhile.
    std::vector<double> diskRates;
    // Does nothing without --disk. The rates then stay empty, and the closing comparison is left
    // out.
    const auto timeTheDisk = [&](const char* when) {
        if (diskFolder.empty())
            return;
        diskRates.push_back(SyncedWriteRate(diskFolder, save.size(), std::chrono::milliseconds(3'000)));
        std::printf("The disk %s: %.0f writes of %zu bytes, each synced, a second: %.0f MB/s\n", when,
                    diskRates.back() / static_cast<double>(save.size()), save.size(), diskRates.back() / 1e6);
    };
    timeTheDisk("before");
    // Negative means that the save upload wasn't run, as when --only leaves it out. A measured
    // rate of 0 is still reported.
    double savesPerSecond = -1;
    std::printf("%d clients at once, %.0f s each; a party of %zu bytes, a save of %zu bytes\n\n", clients, seconds,
                party.size(), save.size());
    std::printf("| Endpoint | Requests/s | Median ms | Mean ms | 99th percentile ms | Slowest ms | Failed |\n"
                "|---|--:|--:|--:|--:|--:|--:|\n");
    for (const Scenario& scenario : scenarios) {
        // Without --only the text is empty, which is found in every name, so all endpoints run.
        if (scenario.Name.find(only) == std::string::npos)
            continue;
        const Result result = Run(port, scenario, clients, span);
        std::printf("| %s | %.0f | %.2f | %.2f | %.1f | %.0f | %zu |\n", scenario.Name.c_str(), result.PerSecond,
                    result.MedianMilliseconds, result.MeanMilliseconds, result.P99Milliseconds,
                    result.SlowestMilliseconds, result.Failed);
        // Shows each row as soon as it is measured, even when the output goes to a pipe or a file.
        std::fflush(stdout);
        if (scenario.Name.find("save upload") != std::string::npos)
            savesPerSecond = result.PerSecond;
    }
    std::printf("\n");
    timeTheDisk("after");
    if (!diskRates.empty() && savesPerSecond >= 0) {
        // With 100 MB/s before and 80 after, the mean is 90. Fifty saves a second of 800,000 bytes
        // are 40 MB/s, so 44 % is printed.
        const double disk = (diskRates.front() + diskRates.back()) / 2;
        const double saves = savesPerSecond * static_cast<double>(save.size());
        std::printf("The save uploads: %.1f MB/s, %.0f %% of the disk's synced writes (%.0f MB/s, the mean of the "
                    "two)\n",
                    saves / 1e6, saves / disk * 100, disk / 1e6);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "ombrekin_server_load: %s\n", error.what());
    return EXIT_FAILURE;
}

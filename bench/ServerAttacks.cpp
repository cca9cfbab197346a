// What a hostile client on loopback can do to a game server, attack by attack, each against a fresh server started by
// this program: the server's peak memory (VmHWM), and what its honest clients see meanwhile. Run by
// scripts/attack-server; the figures are in docs/performance.md. It knows nothing of the server but its program, its
// options and its endpoints, so that it can measure an earlier build too.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

/// A client's connection, from 127.0.0.1 or another address of loopback.
class Connection {
public:
    explicit Connection(int port, const char* from = nullptr, int receiveBuffer = 0)
        : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (receiveBuffer > 0)
            setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        if (from != nullptr) {
            sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
            inet_pton(AF_INET, from, &local.sin_addr);
            bind(socket_, reinterpret_cast<const sockaddr*>(&local), sizeof local);
        }
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(static_cast<std::uint16_t>(port)),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)},
                                  .sin_zero = {}};
        connected_ = connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~Connection() {
        if (socket_ >= 0)
            close(socket_);
    }
    Connection(Connection&& other) noexcept : socket_(std::exchange(other.socket_, -1)), connected_(other.connected_) {}
    Connection& operator=(Connection&&) = delete;

    bool Send(std::string_view bytes) {
        for (; connected_ && !bytes.empty();) {
            const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return connected_;
    }

    /// The status of the answer, read to its end within `wait`; 0 when none came.
    int Status(std::chrono::milliseconds wait = 60s, std::size_t* length = nullptr) {
        std::string head;
        std::size_t total = 0;
        const auto end = Clock::now() + wait;
        for (char bytes[1 << 16];;) {
            pollfd ready{.fd = socket_, .events = POLLIN, .revents = 0};
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
            if (poll(&ready, 1, static_cast<int>(std::max<long>(left, 0))) <= 0)
                break;
            const ssize_t got = recv(socket_, bytes, sizeof bytes, 0);
            if (got <= 0)
                break;
            total += static_cast<std::size_t>(got);
            if (head.size() < 12)
                head.append(bytes, static_cast<std::size_t>(std::min<ssize_t>(got, 12)));
        }
        if (length != nullptr)
            *length = total;
        return head.starts_with("HTTP/1.1 ") && head.size() >= 12 ? std::stoi(head.substr(9, 3)) : 0;
    }

    /// Sends each piece in a segment of its own.
    void NoDelay() {
        const int on = 1;
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    /// Ends the connection with a reset rather than a close.
    void Reset() {
        const linger now{.l_onoff = 1, .l_linger = 0};
        setsockopt(socket_, SOL_SOCKET, SO_LINGER, &now, sizeof now);
        close(std::exchange(socket_, -1));
    }

private:
    int socket_;
    bool connected_ = false;
};

std::string Get(const std::string& target, const std::string& fields = "") {
    return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n", target, fields);
}

std::string PutHeader(const std::string& target, std::size_t length) {
    return fmt::format("PUT {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n", target, length);
}

/// Writes the parts of a record stream.
class Stream {
public:
    Stream& Byte(int value) {
        bytes_ += static_cast<char>(value);
        return *this;
    }
    Stream& Int(std::size_t value) {
        const auto small = static_cast<std::int32_t>(value);
        bytes_.append(reinterpret_cast<const char*>(&small), sizeof small);
        return *this;
    }
    Stream& Text(std::string_view text) {
        Byte(static_cast<int>(text.size()));
        bytes_ += text;
        return *this;
    }
    Stream& Bytes(std::size_t count) {
        bytes_.append(count, 'x');
        return *this;
    }
    /// The header, a library with the id 2, and the root record with the id 1 and one member of the binary type.
    Stream& Start(std::string_view className, int memberType) {
        Byte(0).Int(1).Int(static_cast<std::size_t>(-1)).Int(1).Int(0);
        Byte(0x0C).Int(2).Text("Attack");
        return Byte(0x05).Int(1).Text(className).Int(1).Text("A").Byte(memberType);
    }
    std::string End() { return std::move(Byte(0x0B).bytes_); }

private:
    std::string bytes_;
};

/// A record stream of the class, well-formed and whole, whose one member is an array of `bytes` bytes.
std::string StreamOfBytes(std::string_view className, std::size_t bytes) {
    constexpr int PrimitiveArray = 7;
    constexpr int Byte = 2;
    Stream stream;
    stream.Start(className, PrimitiveArray).Byte(Byte).Int(2);
    return stream.Byte(0x0F).Int(3).Int(bytes).Byte(Byte).Bytes(bytes).End();
}

/// A record stream of the class whose one member is an array of `count` objects, each of a class of its own with no
/// members: as many classes as the stream has room for.
std::string StreamOfClasses(std::string_view className, std::size_t count) {
    constexpr int ObjectArray = 5;
    Stream stream;
    stream.Start(className, ObjectArray).Int(2);
    stream.Byte(0x10).Int(3).Int(count);
    for (std::size_t made = 0; made < count; ++made)
        stream.Byte(0x05).Int(4 + made).Text("C").Int(0).Int(2);
    return stream.End();
}

/// A server program started for one attack, on a free port, with a database of its own.
class Server {
public:
    Server(const std::string& program, const std::filesystem::path& folder, std::vector<std::string> options)
        : database_(folder / "attack.db") {
        std::filesystem::remove(database_);
        options.insert(options.begin(), {program, "--port", "0", "--db", database_.string()});
        std::vector<char*> argv;
        for (std::string& option : options)
            argv.push_back(option.data());
        argv.push_back(nullptr);
        int out[2];
        if (pipe(out) != 0)
            throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            throw std::runtime_error("cannot start " + program);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        std::FILE* output = fdopen(out[0], "r");
        char line[256] = {};
        if (std::fgets(line, sizeof line, output) == nullptr)
            throw std::runtime_error("the server did not start");
        std::fclose(output);
        const std::string text(line);
        port_ = std::stoi(text.substr(text.rfind(':') + 1));
    }
    ~Server() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    int Port() const { return port_; }
    const std::filesystem::path& Database() const { return database_; }

    /// VmHWM, or VmRSS, in MiB.
    double Memory(const char* field = "VmHWM:") const {
        std::ifstream status(fmt::format("/proc/{}/status", pid_));
        for (std::string line; std::getline(status, line);)
            if (line.starts_with(field))
                return std::stod(line.substr(std::strlen(field))) / 1024;
        return 0;
    }

    /// The processor time that it has taken, in seconds.
    double Processor() const {
        std::ifstream stat(fmt::format("/proc/{}/stat", pid_));
        std::string line;
        std::getline(stat, line);
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::vector<std::string> values{std::istream_iterator<std::string>(fields), {}};
        return static_cast<double>(std::stol(values.at(11)) + std::stol(values.at(12))) /
               static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    /// The seconds from SIGTERM to its exit.
    double Stop() {
        const auto asked = Clock::now();
        kill(pid_, SIGTERM);
        waitpid(std::exchange(pid_, 0), nullptr, 0);
        return std::chrono::duration<double>(Clock::now() - asked).count();
    }

private:
    std::filesystem::path database_;
    pid_t pid_ = 0;
    int port_ = 0;
};

/// The time that the server takes to answer the time, from another address, as a browser asks.
double TimeToTellTheTime(int port, int* status = nullptr) {
    const auto asked = Clock::now();
    Connection browser(port, "127.0.0.2");
    browser.Send(Get("/Time.php", "User-Agent: " + std::string(1'000, 'b') + "\r\n"));
    const int answered = browser.Status();
    if (status != nullptr)
        *status = answered;
    return Milliseconds(Clock::now() - asked);
}

void Report(const std::string& attack, const std::string& outcome, const Server& server) {
    std::printf("| %s | %s | %.0f |\n", attack.c_str(), outcome.c_str(), server.Memory());
    std::fflush(stdout);
}

int Upload(int port, const std::string& target, const std::string& body) {
    Connection client(port);
    client.Send(PutHeader(target, body.size()) + body);
    return client.Status();
}

} // namespace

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
        std::vector<Connection> stating;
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
        std::vector<Connection> unread;
        for (int count = 0; count < 400; ++count) {
            unread.emplace_back(server.Port(), nullptr, 4096);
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
        std::vector<Connection> silent;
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
        Connection client(server.Port());
        client.Send(Get("/CloudDownload.php?id=7&name=Ash", ranges + "\r\n"));
        std::size_t length = 0;
        const int status = client.Status(60s, &length);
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
        Connection client(server.Port());
        client.Send("GET /Time.php HTTP/1.1\nHost: 127.0.0.1\n\n");
        const int status = client.Status(20s);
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
                    Connection client(server.Port());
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
        std::vector<Connection> open;
        for (int count = 0; count < 3'000; ++count) {
            open.emplace_back(server.Port(), nullptr, 4096);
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
        Connection client(server.Port());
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

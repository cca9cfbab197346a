#pragma once

// The clients and the server of scripts/attack-server: connections from any address of loopback, crafted record
// streams, and a server program started for one attack.

#include <fmt/format.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace attacks {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::duration span) {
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

inline std::string Get(const std::string& target, const std::string& fields = "") {
    return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n", target, fields);
}

inline std::string PutHeader(const std::string& target, std::size_t length) {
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
inline std::string StreamOfBytes(std::string_view className, std::size_t bytes) {
    constexpr int PrimitiveArray = 7;
    constexpr int Byte = 2;
    Stream stream;
    stream.Start(className, PrimitiveArray).Byte(Byte).Int(2);
    return stream.Byte(0x0F).Int(3).Int(bytes).Byte(Byte).Bytes(bytes).End();
}

/// A record stream of the class whose one member is an array of `count` objects, each of a class of its own with no
/// members: as many classes as the stream has room for.
inline std::string StreamOfClasses(std::string_view className, std::size_t count) {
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
inline double TimeToTellTheTime(int port, int* status = nullptr) {
    const auto asked = Clock::now();
    Connection browser(port, "127.0.0.2");
    browser.Send(Get("/Time.php", "User-Agent: " + std::string(1'000, 'b') + "\r\n"));
    const int answered = browser.Status();
    if (status != nullptr)
        *status = answered;
    return Milliseconds(Clock::now() - asked);
}

inline void Report(const std::string& attack, const std::string& outcome, const Server& server) {
    std::printf("| %s | %s | %.0f |\n", attack.c_str(), outcome.c_str(), server.Memory());
    std::fflush(stdout);
}

inline int Upload(int port, const std::string& target, const std::string& body) {
    Connection client(port);
    client.Send(PutHeader(target, body.size()) + body);
    return client.Status();
}

} // namespace attacks

#pragma once

// The clients and the server of scripts/attack-server: connections from any address of loopback, crafted record
// streams, and a server program started for one attack, which is watched until it ends.

#include "server/RawClient.h"

#include <fmt/format.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace attacks {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using server::RawClient;

inline double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

/// 16384 as "16,384".
inline std::string Grouped(std::size_t number) {
    std::string digits = std::to_string(number);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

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

/// What the server's process may take, beyond what the shell gives it: 0 for no other limit.
struct Confines {
    /// Its file descriptors, for accepting and the database together.
    rlim_t Files = 0;
    /// Its address space, in bytes.
    rlim_t AddressSpace = 0;
};

/// A server program started for one attack, on a free port, with a database of its own, and watched until it ends: its
/// peak memory is read while it runs, so that it is known even when the attack kills it.
class Server {
public:
    Server(const std::string& program, const std::filesystem::path& folder, std::vector<std::string> options,
           Confines confines = {})
        : database_(folder / "attack.db"), errors_(folder / "errors.txt") {
        for (const char* end : {"", "-wal", "-shm"})
            std::filesystem::remove(database_.string() + end);
        options.insert(options.begin(), {program, "--port", "0", "--db", database_.string()});
        std::vector<char*> argv;
        for (std::string& option : options)
            argv.push_back(option.data());
        argv.push_back(nullptr);
        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        const int errors = open(errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        pid_ = fork();
        if (pid_ == 0) {
            // Only what is safe between fork and exec in a program with threads.
            const auto confine = [](int resource, rlim_t most) {
                const rlimit limit{.rlim_cur = most, .rlim_max = most};
                if (most != 0)
                    setrlimit(resource, &limit);
            };
            confine(RLIMIT_NOFILE, confines.Files);
            confine(RLIMIT_AS, confines.AddressSpace);
            dup2(out[1], STDOUT_FILENO);
            if (errors >= 0)
                dup2(errors, STDERR_FILENO);
            execve(argv[0], argv.data(), environ);
            _exit(127);
        }
        close(out[1]);
        if (errors >= 0)
            close(errors);
        if (pid_ < 0)
            throw std::runtime_error("cannot start " + program);
        std::FILE* output = fdopen(out[0], "r");
        char line[256] = {};
        if (std::fgets(line, sizeof line, output) == nullptr)
            throw std::runtime_error("the server did not start");
        std::fclose(output);
        const std::string text(line);
        port_ = std::stoi(text.substr(text.rfind(':') + 1));
        watcher_ = std::thread([this] { Follow(); });
    }
    ~Server() {
        Stop(SIGKILL);
        std::error_code ignored;
        std::filesystem::remove(errors_, ignored);
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    int Port() const { return port_; }
    const std::filesystem::path& Database() const { return database_; }

    bool Alive() const { return !ended_; }
    /// "running", or how it ended and the first line that it wrote to its standard error.
    std::string State() const {
        if (!ended_)
            return "running";
        const int status = status_;
        std::string state = WIFSIGNALED(status) ? fmt::format("killed by signal {} ({})", WTERMSIG(status),
                                                              sigabbrev_np(WTERMSIG(status)))
                                                : fmt::format("exited with {}", WEXITSTATUS(status));
        std::ifstream errors(errors_);
        std::string line;
        if (std::getline(errors, line) && !line.empty())
            state += ": " + line;
        return state;
    }

    /// The peak of VmHWM, or of VmPeak, in MiB, so far.
    double Memory() const {
        Sample();
        return static_cast<double>(resident_) / 1024;
    }
    double AddressSpace() const {
        Sample();
        return static_cast<double>(addressSpace_) / 1024;
    }

    /// The processor time that it has taken, in seconds.
    double Processor() const {
        std::ifstream stat(fmt::format("/proc/{}/stat", pid_));
        std::string line;
        if (!std::getline(stat, line))
            return 0;
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::vector<std::string> values{std::istream_iterator<std::string>(fields), {}};
        return static_cast<double>(std::stol(values.at(11)) + std::stol(values.at(12))) /
               static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    /// The seconds from the signal to its exit.
    double Stop(int signal = SIGTERM) {
        const auto asked = Clock::now();
        {
            const std::scoped_lock locked(lock_);
            if (!ended_)
                kill(pid_, signal);
        }
        if (watcher_.joinable())
            watcher_.join();
        return std::chrono::duration<double>(Clock::now() - asked).count();
    }

private:
    /// Reads its memory every few milliseconds until it ends, and then how it ended.
    void Follow() {
        for (;; std::this_thread::sleep_for(5ms)) {
            Sample();
            int status = 0;
            const std::scoped_lock locked(lock_);
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                status_ = status;
                ended_ = true;
                return;
            }
        }
    }

    void Sample() const {
        std::ifstream status(fmt::format("/proc/{}/status", pid_));
        const auto read = [](const std::string& line, const char* field, std::atomic<long>& peak) {
            if (line.starts_with(field))
                peak = std::max(peak.load(), std::stol(line.substr(std::strlen(field))));
        };
        for (std::string line; std::getline(status, line);) {
            read(line, "VmHWM:", resident_);
            read(line, "VmPeak:", addressSpace_);
        }
    }

    std::filesystem::path database_;
    std::filesystem::path errors_;
    pid_t pid_ = 0;
    int port_ = 0;
    std::thread watcher_;
    /// Held while the process is reaped, so that no signal reaches another that takes its number.
    std::mutex lock_;
    std::atomic<bool> ended_ = false;
    std::atomic<int> status_ = 0;
    mutable std::atomic<long> resident_ = 0;
    mutable std::atomic<long> addressSpace_ = 0;
};

/// What a client asking for the time saw.
struct Told {
    int Status = 0;
    double Milliseconds = 0;

    std::string Text() const {
        return Status == 0 ? fmt::format("no answer in {:.0f} ms", Milliseconds)
                           : fmt::format("{} in {:.1f} ms", Status, Milliseconds);
    }
};

/// Asks for the time from another address, as a browser asks, and waits for the answer up to `wait`.
inline Told TellTheTime(int port, std::chrono::milliseconds wait = 60s, const char* from = "127.0.0.2") {
    const auto asked = Clock::now();
    RawClient browser(port, {.From = from});
    browser.Send(Get("/Time.php", "User-Agent: " + std::string(1'000, 'b') + "\r\n"));
    const int status = browser.StatusBy(asked + wait);
    return {status, Milliseconds(Clock::now() - asked)};
}

/// The time that the server takes to answer the time, from another address, as a browser asks.
inline double TimeToTellTheTime(int port, int* status = nullptr) {
    const Told told = TellTheTime(port);
    if (status != nullptr)
        *status = told.Status;
    return told.Milliseconds;
}

/// The load average of the last minute, as others' work on the machine may slow the server and its clients.
inline std::string Load() {
    std::ifstream average("/proc/loadavg");
    std::string load;
    average >> load;
    return load;
}

inline void Report(const std::string& attack, const std::string& outcome, const Server& server) {
    std::printf("| %s | %s | %.0f | %s |\n", attack.c_str(), outcome.c_str(), server.Memory(), Load().c_str());
    std::fflush(stdout);
}

/// A row of the second table: whether the server outlived the attack, and the time asked meanwhile.
inline void Report(const std::string& attack, const std::string& outcome, const Server& server,
                   const std::string& time) {
    std::printf("| %s | %s | %s | %s | %.0f | %s |\n", attack.c_str(), outcome.c_str(), server.State().c_str(),
                time.c_str(), server.Memory(), Load().c_str());
    std::fflush(stdout);
}

/// Asks for the time from another address every 200 ms, on a thread of its own, while an attack goes on, and once more
/// when it is stopped.
class Probe {
public:
    explicit Probe(int port) : port_(port), asking_([this] { Ask(); }) {}
    ~Probe() { Stop(); }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    /// Once it is stopped: how many got each status, none for no answer in 5 s, and the slowest.
    std::string Stop() {
        if (asking_.joinable()) {
            stopped_ = true;
            asking_.join();
            told_.push_back(TellTheTime(port_, 5s));
        }
        double slowest = 0;
        std::map<int, std::size_t> statuses;
        for (const Told& told : told_) {
            ++statuses[told.Status];
            slowest = std::max(slowest, told.Milliseconds);
        }
        std::string text;
        for (const auto& [status, count] : statuses)
            text += fmt::format("{} × {}, ", status == 0 ? "none" : std::to_string(status), count);
        return fmt::format("{}the slowest in {:.1f} ms", text, slowest);
    }

private:
    void Ask() {
        while (!stopped_) {
            told_.push_back(TellTheTime(port_, 5s));
            for (int slept = 0; slept < 20 && !stopped_; ++slept)
                std::this_thread::sleep_for(10ms);
        }
    }

    const int port_;
    std::atomic<bool> stopped_ = false;
    /// Only the thread's until it is stopped.
    std::vector<Told> told_;
    std::thread asking_;
};

inline int Upload(int port, const std::string& target, const std::string& body, const char* from = nullptr) {
    RawClient client(port, {.From = from});
    client.Send(PutHeader(target, body.size()) + body);
    return client.StatusBy(Clock::now() + 60s);
}

/// The status and the length of a download, from another address.
inline std::pair<int, std::size_t> Download(int port, const std::string& target, const char* from = nullptr) {
    RawClient client(port, {.From = from});
    client.Send(Get(target));
    std::size_t length = 0;
    const int status = client.StatusBy(Clock::now() + 60s, &length);
    return {status, length};
}

/// The `index`th address of loopback from 127.0.`block`.1 on, 250 to each third number: never 127.0.0.x, which the
/// honest clients use.
inline std::string AddressOf(int block, int index) {
    return fmt::format("127.0.{}.{}", block + index / 250, 1 + index % 250);
}

/// A silent connection from an IPv6 address, which need not be on any device: the kernel must let it be bound, as
/// scripts/attack-server arranges in a network namespace of its own. It only tells whether the server has closed it.
class SilentFromIpv6 {
public:
    SilentFromIpv6(int port, RawClient::Options options) : socket_(::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in6 from{};
        from.sin6_family = AF_INET6;
        inet_pton(AF_INET6, options.From, &from.sin6_addr);
        bind(socket_, reinterpret_cast<const sockaddr*>(&from), sizeof from);
        sockaddr_in6 to{};
        to.sin6_family = AF_INET6;
        to.sin6_port = htons(static_cast<std::uint16_t>(port));
        to.sin6_addr = in6addr_loopback;
        connect(socket_, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
    ~SilentFromIpv6() {
        if (socket_ >= 0)
            close(socket_);
    }
    SilentFromIpv6(SilentFromIpv6&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
    SilentFromIpv6& operator=(SilentFromIpv6&&) = delete;

    bool HasClosed() {
        for (;;) {
            pollfd ready{.fd = socket_, .events = POLLIN, .revents = 0};
            if (poll(&ready, 1, 0) <= 0)
                return false;
            char bytes[4096];
            if (recv(socket_, bytes, sizeof bytes, 0) <= 0)
                return true;
        }
    }

private:
    int socket_;
};

/// One silent connection from each of the addresses, opened again as soon as the server closes it, on threads of its
/// own, each pausing for `pause` after each that it opens, until it is stopped, the server ends or `most` has passed.
template <class Connection = RawClient>
class Renewing {
public:
    Renewing(const Server& server, std::vector<std::string> from, int threads, Clock::duration pause = {},
             Clock::duration most = 30s)
        : from_(std::move(from)), pause_(pause), end_(Clock::now() + most) {
        for (int thread = 0; thread < threads; ++thread)
            threads_.emplace_back([this, &server, thread, threads] { Renew(server, thread, threads); });
    }
    ~Renewing() { Stop(); }
    Renewing(const Renewing&) = delete;
    Renewing& operator=(const Renewing&) = delete;

    /// How many connections it opened.
    std::size_t Stop() {
        stopped_ = true;
        for (std::thread& thread : threads_)
            if (thread.joinable())
                thread.join();
        return opened_;
    }

private:
    void Renew(const Server& server, int thread, int threads) {
        std::vector<std::optional<Connection>> held;
        for (std::size_t index = static_cast<std::size_t>(thread); index < from_.size();
             index += static_cast<std::size_t>(threads))
            held.emplace_back();
        while (!stopped_ && server.Alive() && Clock::now() < end_) {
            bool renewed = false;
            for (std::size_t own = 0; own < held.size() && !stopped_; ++own)
                if (!held[own] || held[own]->HasClosed()) {
                    held[own].emplace(
                        server.Port(),
                        RawClient::Options{
                            .From = from_[own * static_cast<std::size_t>(threads) + static_cast<std::size_t>(thread)]
                                        .c_str()});
                    renewed = true;
                    ++opened_;
                    if (pause_ > Clock::duration::zero())
                        std::this_thread::sleep_for(pause_);
                }
            if (!renewed)
                std::this_thread::sleep_for(1ms);
        }
    }

    const std::vector<std::string> from_;
    const Clock::duration pause_;
    const Clock::time_point end_;
    std::atomic<bool> stopped_ = false;
    std::atomic<std::size_t> opened_ = 0;
    std::vector<std::thread> threads_;
};

/// Counts the statuses that each kind of request got, from any thread.
class Tally {
public:
    void Add(const std::string& kind, int status) {
        const std::scoped_lock locked(lock_);
        ++counts_[kind][status];
        timelines_[kind] += status == 200 ? '.' : status == 0 ? '-' : status == 503 ? 'x' : '?';
    }
    /// The kind's statuses in the order they came: . for 200, x for 503, - for none, ? for any other.
    std::string Timeline(const std::string& kind) const {
        const std::scoped_lock locked(lock_);
        const auto found = timelines_.find(kind);
        return found == timelines_.end() ? std::string() : found->second;
    }
    /// The share of the kind's requests that got 200, in %.
    double Share(const std::string& kind) const {
        const std::scoped_lock locked(lock_);
        const auto found = counts_.find(kind);
        if (found == counts_.end())
            return 0;
        std::size_t all = 0;
        for (const auto& [status, count] : found->second)
            all += count;
        const auto ok = found->second.find(200);
        return ok == found->second.end() ? 0 : 100.0 * static_cast<double>(ok->second) / static_cast<double>(all);
    }
    /// "the uploads 200 × 60, 503 × 9 (87 % of 69)" for each kind, none for no answer.
    std::string Text() const {
        std::string text;
        for (const auto& [kind, statuses] : Counts()) {
            std::size_t all = 0;
            std::string each;
            for (const auto& [status, count] : statuses) {
                all += count;
                each += fmt::format("{}{} × {}", each.empty() ? "" : ", ",
                                    status == 0 ? "none" : std::to_string(status), Grouped(count));
            }
            text += fmt::format("{}{} {} ({:.0f} % of {})", text.empty() ? "" : "; ", kind, each, Share(kind),
                                Grouped(all));
        }
        return text;
    }

private:
    std::map<std::string, std::map<int, std::size_t>> Counts() const {
        const std::scoped_lock locked(lock_);
        return counts_;
    }

    mutable std::mutex lock_;
    std::map<std::string, std::map<int, std::size_t>> counts_;
    std::map<std::string, std::string> timelines_;
};

/// Calls `action` every `period`, or at once after the last call when that took longer, `most` times at most and
/// until `span` has passed or the server has ended.
inline void Repeatedly(const Server& server, Clock::duration period, Clock::duration span,
                       const std::function<void()>& action, int most = 1'000) {
    const auto started = Clock::now();
    auto next = started;
    for (int count = 0; count < most && next - started < span; ++count, next += period) {
        std::this_thread::sleep_until(next);
        if (!server.Alive() || Clock::now() - started >= span)
            return;
        action();
    }
}

/// Connections that each state a body of `stated` bytes, send `sent` of them and then nothing, from the addresses in
/// turn.
inline std::vector<RawClient> Stalled(const Server& server, const std::vector<std::string>& from, int count,
                                      std::size_t stated, std::size_t sent) {
    std::vector<RawClient> stalled;
    const std::string part(sent, 'x');
    for (int client = 0; client < count; ++client) {
        stalled.emplace_back(server.Port(),
                             RawClient::Options{.From = from[static_cast<std::size_t>(client) % from.size()].c_str()});
        stalled.back().Send(PutHeader(fmt::format("/CloudUpload.php?id={}&name=Stall", 1000 + client), stated) + part);
    }
    return stalled;
}

/// The addresses of loopback of a block, as AddressOf numbers them.
inline std::vector<std::string> AddressesOf(int block, int count) {
    std::vector<std::string> addresses;
    for (int index = 0; index < count; ++index)
        addresses.push_back(AddressOf(block, index));
    return addresses;
}

} // namespace attacks

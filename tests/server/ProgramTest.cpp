#include "engine/DateTime.h"
#include "server/HttpClient.h"
#include "server/HttpServer.h"
#include "server/RawClient.h"
#include "server/Streams.h"
#include "support/Eventually.h"
#include "support/TemporaryFolder.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace server {
namespace {

using namespace std::chrono_literals;

/// The server program, run on its own as another process.
class Program {
public:
    /// `runner`, if any, is a program that starts it, such as one that sets its limits.
    explicit Program(std::vector<std::string> arguments, const std::vector<std::string>& runner = {}) {
        arguments.insert(arguments.begin(), OMBREKIN_SERVER_PROGRAM);
        arguments.insert(arguments.begin(), runner.begin(), runner.end());
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        int out[2];
        EXPECT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        EXPECT_EQ(posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        output_ = fdopen(out[0], "r");
    }

    ~Program() {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        fclose(output_);
    }

    /// Its first line; empty when it ended without one.
    std::string FirstLine() {
        char line[256] = {};
        if (std::fgets(line, sizeof line, output_) == nullptr)
            return "";
        std::string text(line);
        if (text.ends_with('\n'))
            text.pop_back();
        return text;
    }

    /// Asks it to stop, unless it has stopped already, and gives its exit status.
    int End(bool ask = true) {
        if (ask)
            kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        ended_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = 0;
    bool ended_ = false;
    std::FILE* output_ = nullptr;
};

/// A port that nobody listens on, found by binding to one and letting it go.
int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size), 0);
    close(probe);
    return ntohs(address.sin_port);
}

TEST(Program, ServesTheGivenPortOnLoopbackFromItsDatabase) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ombrekin-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string database = (folder / "server.db").string();
    const int port = FreePort();

    Program running({"--port", std::to_string(port), "--db", database});
    const std::string address = "http://127.0.0.1:" + std::to_string(port);
    ASSERT_EQ(running.FirstLine(), "Listening on " + address);

    const HttpClient client(port);
    const Reply time = client.Get("/Time.php");
    ASSERT_EQ(time.Status, Status::Ok);
    EXPECT_EQ(time.Body.size(), std::string_view("2026-12-24 08:15:00").size()) << time.Body;
    const auto told = engine::ParseDateTime(time.Body);
    ASSERT_TRUE(told);
    EXPECT_LT(std::chrono::abs(*told - UtcNow()), 1min) << "the time is UTC";
    EXPECT_EQ(client.Put("/CloudUpload.php?id=123456789012345&name=Ash", Save("save")).Status, Status::Ok);
    EXPECT_EQ(running.End(), EXIT_SUCCESS);

    // Beyond loopback only when asked; on a port of its own choosing, since the one given before may be taken by now.
    Program again({"--db", database, "--host", "0.0.0.0"});
    constexpr std::string_view Everywhere = "Listening on http://0.0.0.0:";
    const std::string line = again.FirstLine();
    ASSERT_TRUE(line.starts_with(Everywhere)) << line;
    const HttpClient same(std::stoi(line.substr(Everywhere.size())));
    EXPECT_EQ(same.Get("/CloudDownload.php?id=123456789012345&name=Ash").Body, Save("save"));
    EXPECT_EQ(again.End(), EXIT_SUCCESS);
    std::filesystem::remove_all(folder);
}

TEST(Program, RefusesToRunWithoutADatabaseOrOnATakenPort) {
    Program noDatabase({"--port", std::to_string(FreePort())});
    EXPECT_NE(noDatabase.End(false), EXIT_SUCCESS);

    const int taken = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(taken, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(taken, 1), 0);
    ASSERT_EQ(getsockname(taken, reinterpret_cast<sockaddr*>(&address), &size), 0);
    const int port = ntohs(address.sin_port);
    Program clash({"--port", std::to_string(port), "--db", Database::InMemory});
    EXPECT_EQ(clash.FirstLine(), "");
    EXPECT_NE(clash.End(false), EXIT_SUCCESS);
    close(taken);
}

/// A program started on a port of loopback that it finds free itself, with more arguments. A port found free here and
/// then handed to it could be taken meanwhile by a connection of a test running beside this one.
struct Running {
    explicit Running(std::vector<std::string> arguments, const std::vector<std::string>& runner = {})
        : It(std::move(arguments), runner) {
        constexpr std::string_view Listening = "Listening on http://127.0.0.1:";
        const std::string line = It.FirstLine();
        EXPECT_TRUE(line.starts_with(Listening)) << line;
        if (line.starts_with(Listening))
            Port = std::stoi(line.substr(Listening.size()));
        Address = "http://127.0.0.1:" + std::to_string(Port);
    }

    bool TellsTheTime() const { return HttpClient(Port).Get("/Time.php").Status == Status::Ok; }

    Program It;
    int Port = 0;
    std::string Address;
};

// When the time is up to the millisecond, and that it holds up nobody, is seen in HttpServerTest.cpp.
TEST(Program, DropsASilentClientWhenTheTimeItIsGivenIsUp) {
    Running patient({"--db", Database::InMemory, "--request-time", "3600"});
    RawClient waiting(patient.Port);
    Running hasty({"--db", Database::InMemory, "--request-time", "0.1"});
    RawClient silent(hasty.Port);
    EXPECT_TRUE(silent.Closes());
    // It came first, so that only the times that they were given tell them apart.
    EXPECT_FALSE(waiting.HasClosed());
    EXPECT_EQ(hasty.It.End(), EXIT_SUCCESS);
    EXPECT_EQ(patient.It.End(), EXIT_SUCCESS);
}

TEST(Program, ANewConnectionPastTheLimitTakesThePlaceOfTheOldestRequest) {
    Running server({"--db", Database::InMemory, "--connections", "20"});
    std::vector<RawClient> silent;
    for (int count = 0; count < 20; ++count) {
        silent.emplace_back(server.Port);
        // In order of arrival.
        std::this_thread::sleep_for(1ms);
    }
    // The places are new, but a newcomer that asks takes one all the same, whether its request came with it or a
    // moment after.
    EXPECT_TRUE(server.TellsTheTime());
    EXPECT_TRUE(silent.front().Closes());
    EXPECT_FALSE(silent.back().HasClosed());
    EXPECT_EQ(server.It.End(), EXIT_SUCCESS);
}

TEST(Program, WithNoFileDescriptorLeftASilentConnectionMakesRoomForANewcomer) {
#ifdef OMBREKIN_SANITIZED
    // The undefined-behaviour sanitizer looks at memory through a pipe when it first checks a call's dynamic type,
    // and with no descriptor left it can open none, and reports every such call as a fault.
    GTEST_SKIP() << "the sanitizers need file descriptors of their own";
#endif
    // Far fewer descriptors than connections allowed, so that they run out first; and time enough that no silent
    // connection is dropped for its time.
    Running server({"--db", Database::InMemory, "--request-time", "3600"}, {"prlimit", "--nofile=64:64", "--"});
    std::vector<RawClient> silent;
    for (int count = 0; count < 100; ++count)
        silent.emplace_back(server.Port);
    EXPECT_TRUE(server.TellsTheTime());
    EXPECT_TRUE(silent.front().Closes()) << "the oldest went first";
    EXPECT_EQ(server.It.End(), EXIT_SUCCESS);
}

TEST(Program, RefusesJunkAndRequestsInDoubtSoThatPlayersMeetRealParties) {
    Running server({"--db", Database::InMemory});
    const HttpClient client(server.Port);
    std::string junk(5'000, '\0');
    for (std::size_t at = 0; at < junk.size(); ++at)
        junk[at] = static_cast<char>(at * 131 % 251);
    EXPECT_EQ(client.Put("/SendPlayerData.php?rating=300&name=Junk", junk).Status, Status::BadRequest);
    EXPECT_EQ(client.Put("/SendPlayerData.php?rating=300&name=Wrong", Save("a save")).Status, Status::BadRequest);
    EXPECT_EQ(client.Put("/SendPlayerData.php?rating=290&name=Real", Party("real")).Status, Status::Ok);
    EXPECT_EQ(client.Get("/GetPlayerData.php?rating=300&name=Me").Body, Party("real"));
    EXPECT_EQ(client.Put("/CloudUpload.php?id=7&name=Ash", Party("no save")).Status, Status::BadRequest);

    for (const char* query : {"/CloudDownload.php?id=-7&name=Ash", "/VerifyCloudID.php?id=-7&name=Ash",
                              "/SendLeader.php?name=%FF%FEAsh", "/SendReport.php?name=A%C0%AFsh"})
        EXPECT_EQ(client.Get(query).Status, Status::BadRequest) << query;
    const std::string save = Save("whole");
    RawClient twoLengths(server.Port);
    twoLengths.Send(fmt::format("PUT /CloudUpload.php?id=7&name=Ash HTTP/1.1\r\nHost: here\r\nContent-Length: "
                                "{}\r\nContent-Length: 4\r\n\r\n{}",
                                save.size(), save));
    EXPECT_EQ(StatusOf(twoLengths.Reply()), Status::BadRequest);
    EXPECT_EQ(client.Get("/CloudDownload.php?id=7&name=Ash").Body, "");
    EXPECT_EQ(server.It.End(), EXIT_SUCCESS);
}

TEST(Program, KeepsItsDatabaseWithinTheLimitAndItsCloudSaves) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ombrekin-limit-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string database = (folder / "server.db").string();
    constexpr std::uintmax_t Limit = 1 << 20;
    {
        Running server({"--db", database, "--db-limit", "1"});
        const HttpClient client(server.Port);
        const std::string party = Party(std::string(50'000, 'p'));
        for (int count = 0; count < 30; ++count)
            ASSERT_EQ(client.Put("/SendPlayerData.php?rating=1&name=P" + std::to_string(count), party).Status,
                      Status::Ok);
        EXPECT_LE(std::filesystem::file_size(database), Limit + (16 << 10));

        const std::string save = Save(std::string(300'000, 's'));
        std::vector<std::string> pairs;
        for (int count = 0; count < 6; ++count) {
            const Reply id = client.Get("/GetNewCloudID.php");
            if (id.Status != Status::Ok) {
                EXPECT_EQ(id.Status, Status::Full);
                break;
            }
            pairs.push_back("?name=Ash&id=" + id.Body);
            ASSERT_EQ(client.Put("/CloudUpload.php" + pairs.back(), save).Status, Status::Ok);
        }
        EXPECT_EQ(pairs.size(), 3U);
        EXPECT_EQ(client.Put("/CloudUpload.php?name=Ash&id=123456789012345", save).Status, Status::Full);
        EXPECT_EQ(client.Put("/CloudUpload.php" + pairs.front(), Save("smaller")).Status, Status::Ok);
        EXPECT_EQ(client.Get("/CloudDownload.php" + pairs.front()).Body, Save("smaller"));
        EXPECT_EQ(client.Get("/CloudDownload.php" + pairs.back()).Body, save);
        EXPECT_EQ(client.Get("/GetPlayerData.php?rating=1&name=P0").Body, party) << "a party is left";
        EXPECT_LE(std::filesystem::file_size(database), Limit + (16 << 10));
        EXPECT_EQ(server.It.End(), EXIT_SUCCESS);
    }
    std::filesystem::remove_all(folder);
}

TEST(Program, ASaveGrowsOnlyWithinTheLimit) {
    const ombrekin::TemporaryFolder folder;
    const std::string database = folder.Path() + "/server.db";
    Running server({"--db", database, "--db-limit", "1"});
    const HttpClient client(server.Port);
    const auto pair = [](int count) { return fmt::format("/CloudUpload.php?id={}&name=Ash", 1000 + count); };
    for (int count = 0; count < 24; ++count)
        ASSERT_EQ(client.Put(pair(count), Save("small")).Status, Status::Ok);
    const std::string large = Save(std::string(MaxBodyBytes - 100, 'l'));
    for (int count = 0; count < 24; ++count)
        EXPECT_EQ(client.Put(pair(count), large).Status, Status::Full) << count;
    EXPECT_EQ(server.It.End(), EXIT_SUCCESS);
    EXPECT_LT(std::filesystem::file_size(database), std::uintmax_t{2} << 20);
}

TEST(Program, TellsANewcomerThatCannotBeTakenThatItIsBusy) {
    Running server({"--db", Database::InMemory, "--connections", "2"});
    const std::string save = Save(std::string(std::size_t{7} << 20, 's'));
    ASSERT_EQ(HttpClient(server.Port).Put("/CloudUpload.php?id=7&name=Ash", save).Status, Status::Ok);
    // Two answers that are not read, and stay with the server.
    std::vector<RawClient> unread;
    for (int count = 0; count < 2; ++count) {
        // The upload's connection keeps its place until it has closed, a moment after its answer.
        ASSERT_TRUE(ombrekin::test::Eventually([&] {
            unread.emplace_back(server.Port, RawClient::Options{.ReceiveBuffer = 4096});
            unread.back().Send("GET /CloudDownload.php?id=7&name=Ash HTTP/1.1\r\nHost: here\r\n\r\n");
            if (StatusOf(unread.back().ReceiveSome()) == Status::Ok)
                return true;
            unread.pop_back();
            return false;
        }));
    }
    RawClient newcomer(server.Port);
    newcomer.Send("GET /Time.php HTTP/1.1\r\nHost: here\r\n\r\n");
    EXPECT_EQ(StatusOf(newcomer.Reply()), Status::Busy);
    EXPECT_EQ(server.It.End(), EXIT_SUCCESS);
}

TEST(Program, StopsWithManyConnectionsOpenAndLeavesItsDatabaseWhole) {
    const ombrekin::TemporaryFolder folder;
    const std::string database = folder.Path() + "/server.db";
    Running server({"--db", database, "--connections", "1000"});
    const std::string save = Save(std::string(800'000, 's'));
    ASSERT_EQ(HttpClient(server.Port).Put("/CloudUpload.php?id=7&name=Ash", save).Status, Status::Ok);
    const std::string header = fmt::format("PUT /CloudUpload.php?id=8&name=Ash HTTP/1.1\r\nHost: here\r\n"
                                           "Content-Length: {}\r\n\r\n",
                                           save.size());
    std::vector<RawClient> open;
    for (int count = 0; count < 600; ++count) {
        open.emplace_back(server.Port);
        if (count % 3 == 1)
            open.back().Send(header + save.substr(0, save.size() / 2));
        else if (count % 3 == 2)
            open.back().Send("GET /CloudDownload.php?id=7&name=Ash HTTP/1.1\r\nHost: here\r\n\r\n");
    }
    EXPECT_EQ(server.It.End(), EXIT_SUCCESS);
    SQLite::Database after(database);
    EXPECT_EQ(after.execAndGet("PRAGMA integrity_check").getString(), "ok");
    EXPECT_EQ(after.execAndGet("SELECT count(*) FROM saves WHERE id = 7").getInt(), 1);
    EXPECT_EQ(after.execAndGet("SELECT count(*) FROM saves WHERE id = 8").getInt(), 0) << "none came whole";
}

} // namespace
} // namespace server

#include "engine/DateTime.h"
#include "server/HttpServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace server {
namespace {

using namespace std::chrono_literals;

/// The server program, run on its own as another process.
class Program {
public:
    explicit Program(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), OMBREKIN_SERVER_PROGRAM);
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
        EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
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

    httplib::Client client(address);
    const auto time = client.Get("/Time.php");
    ASSERT_TRUE(time);
    EXPECT_EQ(time->body.size(), std::string_view("2026-12-24 08:15:00").size()) << time->body;
    const auto told = engine::ParseDateTime(time->body);
    ASSERT_TRUE(told);
    EXPECT_LT(std::chrono::abs(*told - UtcNow()), 1min) << "the time is UTC";
    EXPECT_EQ(client.Put("/CloudUpload.php?id=123456789012345&name=Ash", "save", "application/octet-stream")->status,
              Status::Ok);
    EXPECT_EQ(running.End(), EXIT_SUCCESS);

    // Beyond loopback only when asked.
    Program again({"--port", std::to_string(port), "--db", database, "--host", "0.0.0.0"});
    ASSERT_EQ(again.FirstLine(), "Listening on http://0.0.0.0:" + std::to_string(port));
    EXPECT_EQ(client.Get("/CloudDownload.php?id=123456789012345&name=Ash")->body, "save");
    EXPECT_EQ(again.End(), EXIT_SUCCESS);
    std::filesystem::remove_all(folder);
}

TEST(Program, RefusesToRunWithoutADatabaseOrOnATakenPort) {
    Program noDatabase({"--port", std::to_string(FreePort())});
    EXPECT_NE(noDatabase.End(false), EXIT_SUCCESS);

    httplib::Server taken;
    const int port = taken.bind_to_any_port(Loopback);
    Program clash({"--port", std::to_string(port), "--db", Database::InMemory});
    EXPECT_EQ(clash.FirstLine(), "");
    EXPECT_NE(clash.End(false), EXIT_SUCCESS);
}

} // namespace
} // namespace server

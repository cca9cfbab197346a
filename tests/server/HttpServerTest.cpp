#include "server/HttpServer.h"

#include "server/RawClient.h"
#include "server/Streams.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>

namespace server {
namespace {

using namespace std::chrono_literals;
using ombrekin::test::Patience;

TEST(HttpServer, DoesNotStartWithoutItsDatabaseOrItsPort) {
    EXPECT_THROW(HttpServer("/no/such/folder/server.db"), std::runtime_error);

    const HttpServer first(Database::InMemory);
    const int port = std::stoi(first.Address().substr(first.Address().rfind(':') + 1));
    EXPECT_THROW(HttpServer(Database::InMemory, Loopback, port), std::runtime_error);
}

TEST(HttpServer, AnUploadThatIsCutShortOrTooLargeLeavesTheOldSave) {
    const HttpServer running(Database::InMemory);
    httplib::Client client(running.Address());
    client.set_read_timeout(ombrekin::test::Patience);
    const std::string upload = "/CloudUpload.php?id=7&name=Ash";
    const std::string type = "application/octet-stream";
    ASSERT_EQ(client.Put(upload, Save("whole"), type)->status, Status::Ok);

    const auto breakOff = [](std::size_t sent, std::size_t /*left*/, httplib::DataSink& sink) {
        return sent == 0 && sink.write("half", 4);
    };
    EXPECT_FALSE(client.Put(upload, 8, breakOff, type));
    EXPECT_EQ(client.Put(upload, std::string(MaxBodyBytes + 1, 'x'), type)->status, Status::TooLarge);
    EXPECT_EQ(client.Get("/CloudDownload.php?id=7&name=Ash")->body, Save("whole"));
}

int PortOf(const HttpServer& running) {
    return std::stoi(running.Address().substr(running.Address().rfind(':') + 1));
}

std::string Header(const std::string& fields) {
    return "PUT /CloudUpload.php?id=7&name=Ash HTTP/1.1\r\nHost: here\r\n" + fields + "\r\n";
}

TEST(HttpServer, RefusesABodyWhoseEndIsInDoubt) {
    const HttpServer running(Database::InMemory);
    const std::string save = Save("whole");
    const std::string length = "Content-Length: " + std::to_string(save.size()) + "\r\n";
    const std::pair<std::string, int> cases[] = {
        {Header(length + "Content-Length: 4\r\n") + save, Status::BadRequest},
        {Header(length + length) + save, Status::BadRequest},
        {Header("Content-Length: 0x10\r\n") + save, Status::BadRequest},
        {Header("Content-Length: -1\r\n") + save, Status::BadRequest},
        {Header("Content-Length : 5\r\n") + save, Status::BadRequest},
        {Header(length + "X: a\nContent-Length: 4\r\n") + save, Status::BadRequest},
        {Header("Transfer-Encoding: chunked\r\n") + "5\r\nwhole\r\n0\r\n\r\n", 411},
        {Header("X: " + std::string(20'000, 'x') + "\r\n"), 431},
        {Header(fmt::format("Content-Length: {}\r\n", MaxBodyBytes + 1)), Status::TooLarge},
        {Header("Content-Length: 1\r\n") + "x", Status::BadRequest},
        {Header(length) + save, Status::Ok},
    };
    for (const auto& [request, status] : cases) {
        RawClient client(PortOf(running));
        client.Send(request);
        EXPECT_EQ(StatusOf(client.Reply()), status) << request.substr(0, 120);
    }
}

TEST(HttpServer, SaysGoAheadToAClientThatWaitsForIt) {
    const HttpServer running(Database::InMemory);
    const std::string save = Save("whole");
    RawClient client(PortOf(running));
    client.Send(Header(fmt::format("Expect: 100-continue\r\nContent-Length: {}\r\n", save.size())));
    EXPECT_EQ(client.ReceiveSome(ombrekin::test::Patience), "HTTP/1.1 100 Continue\r\n\r\n");
    client.Send(save);
    const std::string answer = client.Reply();
    EXPECT_EQ(StatusOf(answer), Status::Ok) << answer;
    EXPECT_EQ(answer.find("100 Continue"), std::string::npos) << "only once";
}

/// Stands still but when it is moved on, so that the server's limits on time are counted exactly.
class StillClock {
public:
    HttpServer::TimeSource Source() {
        return [this] { return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(at_)); };
    }
    void Advance(std::chrono::milliseconds time) { at_ += std::chrono::steady_clock::duration(time).count(); }

private:
    /// The server reads it on its own threads.
    std::atomic<std::chrono::steady_clock::rep> at_{0};
};

bool TellsTheTime(const HttpServer& running) {
    httplib::Client client(running.Address());
    client.set_read_timeout(Patience);
    const auto time = client.Get("/Time.php");
    return time && time->status == Status::Ok;
}

TEST(HttpServer, SlowAndSilentClientsHoldUpNobodyAndAreDroppedWhenTheirTimeIsUp) {
    StillClock clock;
    const HttpServer running(Database::InMemory, Loopback, HttpServer::AnyPort, {.RequestTime = 2s}, clock.Source());
    std::vector<RawClient> silent;
    std::vector<RawClient> dripping;
    for (int count = 0; count < 200; ++count)
        silent.emplace_back(PortOf(running));
    for (int count = 0; count < 8; ++count)
        dripping.emplace_back(PortOf(running));
    const std::string request = "GET /Time.php HTTP/1.1\r\nHost: here\r\n\r\n";
    // A byte every 0.7 s: slower than any client, and quicker than the time that a single read may take. While the
    // clock stands still none of them is dropped, so an answer can't have waited for that.
    for (std::size_t sent = 0; sent < 3; ++sent) {
        if (sent > 0)
            clock.Advance(700ms);
        for (RawClient& client : dripping)
            EXPECT_TRUE(client.Send(request.substr(sent, 1)));
        EXPECT_TRUE(TellsTheTime(running)) << "after " << sent + 1 << " bytes";
    }

    // Just short of 2 s from their start. The second answer is read once the server has looked at the time again
    // after the first, and swept.
    clock.Advance(599ms);
    EXPECT_TRUE(TellsTheTime(running));
    EXPECT_TRUE(TellsTheTime(running));
    const auto open = [](std::vector<RawClient>& clients) {
        return std::ranges::count_if(clients, [](RawClient& client) { return !client.ClosedWithin(0ms); });
    };
    EXPECT_EQ(open(dripping), 8);
    EXPECT_EQ(open(silent), 200);

    // 2 s, and the sweep after, which comes every 50 ms.
    clock.Advance(51ms);
    for (RawClient& client : dripping)
        EXPECT_TRUE(client.ClosedWithin(Patience));
    for (RawClient& client : silent)
        EXPECT_TRUE(client.ClosedWithin(Patience));
    EXPECT_TRUE(TellsTheTime(running));
}

} // namespace
} // namespace server

#include "server/HttpServer.h"

#include "server/RawClient.h"
#include "server/Streams.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

namespace server {
namespace {

TEST(HttpServer, DoesNotStartWithoutItsDatabaseOrItsPort) {
    EXPECT_THROW(HttpServer("/no/such/folder/server.db"), std::runtime_error);

    const HttpServer first(Database::InMemory);
    const int port = std::stoi(first.Address().substr(first.Address().rfind(':') + 1));
    EXPECT_THROW(HttpServer(Database::InMemory, Loopback, port), std::runtime_error);
}

TEST(HttpServer, AnUploadThatIsCutShortOrTooLargeLeavesTheOldSave) {
    const HttpServer running(Database::InMemory);
    httplib::Client client(running.Address());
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
    EXPECT_EQ(client.ReceiveSome(std::chrono::seconds(5)), "HTTP/1.1 100 Continue\r\n\r\n");
    client.Send(save);
    const std::string answer = client.Reply();
    EXPECT_EQ(StatusOf(answer), Status::Ok) << answer;
    EXPECT_EQ(answer.find("100 Continue"), std::string::npos) << "only once";
}

} // namespace
} // namespace server

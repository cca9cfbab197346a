#include "server/HttpServer.h"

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
    ASSERT_EQ(client.Put(upload, "whole", type)->status, Status::Ok);

    const auto breakOff = [](std::size_t sent, std::size_t /*left*/, httplib::DataSink& sink) {
        return sent == 0 && sink.write("half", 4);
    };
    EXPECT_FALSE(client.Put(upload, 8, breakOff, type));
    EXPECT_EQ(client.Put(upload, std::string(MaxBodyBytes + 1, 'x'), type)->status, Status::TooLarge);
    EXPECT_EQ(client.Get("/CloudDownload.php?id=7&name=Ash")->body, "whole");
}

} // namespace
} // namespace server

#include "server/HttpServer.h"

#include "server/HttpClient.h"
#include "server/ManualClock.h"
#include "server/RawClient.h"
#include "server/Streams.h"
#include "support/Eventually.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace server {
namespace {

using namespace std::chrono_literals;

/// Longer than any test waits, so that an answer that comes is never the end of the client's time.
constexpr Limits Patient{.RequestTime = 10min};

TEST(HttpServer, DoesNotStartWithoutItsDatabaseOrItsPort) {
    EXPECT_THROW(HttpServer("/no/such/folder/server.db"), std::runtime_error);

    const HttpServer first(Database::InMemory);
    EXPECT_THROW(HttpServer(Database::InMemory, Loopback, PortOf(first)), std::runtime_error);
}

TEST(HttpServer, GivesAnIpv6AddressInBrackets) {
    try {
        const HttpServer running(Database::InMemory, "::1");
        EXPECT_EQ(running.Address(), fmt::format("http://[::1]:{}", PortOf(running)));
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "no IPv6 loopback here";
    }
}

std::string Header(const std::string& fields, const std::string& line = "PUT /CloudUpload.php?id=7&name=Ash HTTP/1.1") {
    return line + "\r\nHost: here\r\n" + fields + "\r\n";
}

TEST(HttpServer, AnUploadThatIsCutShortOrTooLargeLeavesTheOldSave) {
    const HttpServer running(Database::InMemory, Loopback, HttpServer::AnyPort, Patient);
    const HttpClient client(PortOf(running));
    const std::string upload = "/CloudUpload.php?id=7&name=Ash";
    ASSERT_EQ(client.Put(upload, Save("whole")).Status, Status::Ok);

    {
        RawClient cutShort(PortOf(running));
        cutShort.Send(Header("Content-Length: 8\r\n") + "half");
    }
    {
        // The refusal comes before the body, and only a little of that is read after it.
        RawClient tooLarge(PortOf(running));
        tooLarge.Send(Header(fmt::format("Content-Length: {}\r\n", MaxBodyBytes + 1)) + std::string(100'000, 'x'));
        EXPECT_EQ(StatusOf(tooLarge.Reply()), Status::TooLarge);
    }
    EXPECT_EQ(client.Put(upload, Save("whole") + "and more").Status, Status::BadRequest);
    EXPECT_EQ(client.Get("/CloudDownload.php?id=7&name=Ash").Body, Save("whole"));
}

TEST(HttpServer, RefusesAtOnceWhatItCannotReadForCertain) {
    const HttpServer running(Database::InMemory, Loopback, HttpServer::AnyPort, Patient);
    const std::string save = Save("whole");
    const std::string length = fmt::format("Content-Length: {}\r\n", save.size());
    const std::string time = "GET /Time.php HTTP/1.1";
    // The header's bytes run from the request line's first to the blank line's LF.
    const auto headerOf = [&](std::size_t bytes) {
        return Header("X:" + std::string(bytes - Header("", time).size() - 4, 'x') + "\r\n", time);
    };
    const auto withFields = [&](std::size_t count) {
        std::string fields;
        for (std::size_t field = 1; field < count; ++field)
            fields += "X:\r\n";
        return Header(fields, time);
    };
    const std::pair<std::string, int> cases[] = {
        {Header(length + "Content-Length: 4\r\n") + save, Status::BadRequest},
        {Header(length + length) + save, Status::BadRequest},
        {Header(fmt::format("Content-Length: {0}, {0}\r\n", save.size())) + save, Status::BadRequest},
        {Header("Content-Length: 0x10\r\n") + save, Status::BadRequest},
        {Header("Content-Length: -1\r\n") + save, Status::BadRequest},
        {Header("Content-Length : 5\r\n") + save, Status::BadRequest},
        {Header("Transfer-Encoding: chunked\r\n") + "5\r\nwhole\r\n0\r\n\r\n", Status::BadRequest},
        {Header(length + "X: a\r\n folded\r\n") + save, Status::BadRequest},
        {Header(length + std::string("X: a\0b\r\n", 8)) + save, Status::BadRequest},
        {"GET /Time.php HTTP/1.1\nHost: here\n\n", Status::BadRequest},
        {Header("X: a\nY: b\r\n", time), Status::BadRequest},
        {Header("X: " + std::string(20'000, 'x') + "\r\n", time), Status::HeaderTooLarge},
        {Header("", "GET /Time.php?" + std::string(20'000, 'x') + " HTTP/1.1"), Status::HeaderTooLarge},
        {Header(fmt::format("Content-Length: {}\r\n", MaxBodyBytes + 1)), Status::TooLarge},
        {Header(length + "Content-Encoding: gzip\r\n") + save, Status::UnknownEncoding},
        {Header(length + "Expect: 200-ok\r\n") + save, Status::ExpectationFailed},
        {Header(length + "Expect: 100-continue\r\nExpect: 100-continue\r\n") + save, Status::ExpectationFailed},
        {Header("Content-Length: 1\r\n") + "x", Status::BadRequest},
        {Header("User-Agent: " + std::string(9'000, 'x') + "\r\n", time), Status::Ok},
        {headerOf(MaxHeaderBytes), Status::Ok},
        {headerOf(MaxHeaderBytes + 1), Status::HeaderTooLarge},
        {withFields(MaxHeaderFields), Status::Ok},
        {withFields(MaxHeaderFields + 1), Status::HeaderTooLarge},
        {Header("", "GET /Time.php HTTP/1.2"), Status::Ok},
        {Header(length) + save, Status::Ok},
    };
    for (const auto& [request, status] : cases) {
        RawClient client(PortOf(running));
        client.Send(request);
        EXPECT_EQ(StatusOf(client.Reply()), status) << request.substr(0, 120);
    }
}

TEST(HttpServer, SaysGoAheadOnceToAClientThatWaitsForIt) {
    const HttpServer running(Database::InMemory, Loopback, HttpServer::AnyPort, Patient);
    const std::string save = Save("whole");
    RawClient client(PortOf(running));
    client.Send(Header(fmt::format("Expect: 100-Continue\r\nContent-Length: {}\r\n", save.size())));
    EXPECT_EQ(client.ReceiveSome(), "HTTP/1.1 100 Continue\r\n\r\n");
    client.Send(save);
    const std::string answer = client.Reply();
    EXPECT_EQ(StatusOf(answer), Status::Ok) << answer;
    EXPECT_EQ(answer.find("100 Continue"), std::string::npos) << "only once";
}

bool TellsTheTime(const HttpServer& running) {
    return HttpClient(PortOf(running)).Get("/Time.php").Status == Status::Ok;
}

/// Clients slower than any game, sending a byte at a time, and silent ones.
struct Laggards {
    explicit Laggards(const HttpServer& running) {
        for (int count = 0; count < 200; ++count)
            Silent.emplace_back(PortOf(running));
        for (int count = 0; count < 8; ++count)
            Dripping.emplace_back(PortOf(running));
    }
    bool SendByte(std::size_t at) {
        return std::ranges::all_of(Dripping,
                                   [this, at](RawClient& client) { return client.Send(Request.substr(at, 1)); });
    }

    const std::string Request = "GET /Time.php HTTP/1.1\r\nHost: here\r\n\r\n";
    std::vector<RawClient> Silent;
    std::vector<RawClient> Dripping;
};

TEST(HttpServer, SlowAndSilentClientsHoldUpNobody) {
    // Their time is not up while the test runs, so an answer can't have waited for that.
    const HttpServer running(Database::InMemory, Loopback, HttpServer::AnyPort, Patient);
    Laggards laggards(running);
    for (std::size_t sent = 0; sent < 3; ++sent) {
        EXPECT_TRUE(laggards.SendByte(sent));
        EXPECT_TRUE(TellsTheTime(running)) << "after " << sent + 1 << " bytes";
    }
    const auto open = [](std::vector<RawClient>& clients) {
        return std::ranges::count_if(clients, [](RawClient& client) { return !client.HasClosed(); });
    };
    EXPECT_EQ(open(laggards.Dripping), 8);
    EXPECT_EQ(open(laggards.Silent), 200);
}

TEST(HttpServer, DropsEachRequestThatIsNotWholeWhenItsTimeIsUp) {
    ManualClock clock;
    Limits limits = Patient;
    limits.Time = &clock;
    const HttpServer running(Database::InMemory, Loopback, HttpServer::AnyPort, limits);
    const std::string download = "/CloudDownload.php?id=7&name=Ash";
    const std::string save = Save(std::string(std::size_t{7} << 20, 's'));
    ASSERT_EQ(HttpClient(PortOf(running)).Put("/CloudUpload.php?id=7&name=Ash", save).Status, Status::Ok);

    Laggards laggards(running);
    std::vector<RawClient> toldToGoAhead;
    for (int count = 0; count < 8; ++count)
        toldToGoAhead.emplace_back(PortOf(running));
    // More than the sockets between them take in, so that the answer is still being written when the time is up.
    RawClient reader(PortOf(running), {.ReceiveBuffer = 4096});
    const std::size_t late = laggards.Silent.size() + laggards.Dripping.size() + toldToGoAhead.size();
    // The time of each has begun once each has set its alarm.
    ASSERT_TRUE(ombrekin::test::Eventually([&] { return clock.AlarmsSet() == late + 1; }));

    EXPECT_EQ(clock.Move(limits.RequestTime - 1ms), 0U);
    // What they send now gives them no more time.
    EXPECT_TRUE(laggards.SendByte(0));
    for (RawClient& client : toldToGoAhead) {
        client.Send(Header("Expect: 100-continue\r\nContent-Length: 100\r\n"));
        EXPECT_EQ(client.ReceiveSome(), "HTTP/1.1 100 Continue\r\n\r\n");
    }
    reader.Send(Header("", "GET " + download + " HTTP/1.1"));
    std::string answer = reader.ReceiveSome();
    EXPECT_EQ(StatusOf(answer), Status::Ok);
    EXPECT_TRUE(std::ranges::none_of(toldToGoAhead, [](RawClient& client) { return client.HasClosed(); }));

    ASSERT_EQ(clock.Move(1ms), late);
    const auto end = RawClient::Deadline();
    const auto closed = [end](std::vector<RawClient>& clients) {
        return std::ranges::count_if(clients, [end](RawClient& client) { return client.ClosedBy(end); });
    };
    EXPECT_EQ(closed(toldToGoAhead), 8);
    EXPECT_EQ(closed(laggards.Dripping), 8);
    EXPECT_EQ(closed(laggards.Silent), 200);
    // Writing the answer has a time of its own, which is not the request's.
    clock.Move(limits.RequestTime);
    answer += reader.Reply();
    EXPECT_TRUE(answer.ends_with("\r\n\r\n" + save)) << answer.size();
    EXPECT_TRUE(TellsTheTime(running));
}

TEST(HttpServer, SendsAWholeSaveWhateverRangesAreAskedFor) {
    const HttpServer running(Database::InMemory);
    const std::string save = Save(std::string(50'000, 's'));
    ASSERT_EQ(HttpClient(PortOf(running)).Put("/CloudUpload.php?id=7&name=Ash", save).Status, Status::Ok);
    std::string ranges = "Range: bytes=0-";
    for (int range = 0; range < 100; ++range)
        ranges += fmt::format(",{}-{}", range * 10, range * 10 + 40'000);
    RawClient client(PortOf(running));
    client.Send(Header(ranges + "\r\n", "GET /CloudDownload.php?id=7&name=Ash HTTP/1.1"));
    const std::string answer = client.Reply();
    EXPECT_EQ(StatusOf(answer), Status::Ok);
    EXPECT_TRUE(answer.ends_with("\r\n\r\n" + save)) << answer.size();
    EXPECT_LT(answer.size(), save.size() + 200);
}

TEST(HttpServer, BodiesThatAreStatedButNotSentHoldNothing) {
    Limits small = Patient;
    small.HeldBytes = std::size_t{4} << 20;
    const HttpServer running(Database::InMemory, Loopback, HttpServer::AnyPort, small);
    // Ten times what the server holds for bodies, stated and not sent but for a byte. Each is told to go ahead once its
    // header has been read.
    const std::string body = Save(std::string(std::size_t{1} << 20, 's'));
    const std::string header = Header(fmt::format("Expect: 100-continue\r\nContent-Length: {}\r\n", body.size()));
    std::vector<RawClient> stating;
    for (int count = 0; count < 40; ++count) {
        stating.emplace_back(PortOf(running));
        stating.back().Send(header);
        EXPECT_EQ(stating.back().ReceiveSome(), "HTTP/1.1 100 Continue\r\n\r\n") << count;
        stating.back().Send(body.substr(0, 1));
    }

    RawClient browser(PortOf(running), {.From = "127.0.0.2"});
    browser.Send(Header("User-Agent: " + std::string(1'000, 'b') + "\r\n", "GET /Time.php HTTP/1.1"));
    EXPECT_EQ(StatusOf(browser.Reply()), Status::Ok);
    // Each still has room for the rest of its body, one after another.
    for (std::size_t done = 0; done < stating.size(); ++done) {
        stating[done].Send(std::string_view(body).substr(1));
        EXPECT_EQ(StatusOf(stating[done].Reply()), Status::Ok);
        // A body is held until its connection has left the table, after its answer has been sent.
        ASSERT_TRUE(ombrekin::test::Eventually([&] { return running.Now().Connections == stating.size() - done - 1; }));
    }
}

TEST(HttpServer, AnAddressPastItsShareGivesWayToAnother) {
    Limits small = Patient;
    small.HeldBytes = std::size_t{9} << 20;
    const HttpServer running(Database::InMemory, Loopback, HttpServer::AnyPort, small);
    // Alone it may hold all but the reserve: two bodies that are not yet whole.
    const std::string body = Save(std::string(std::size_t{7} << 19, 'g'));
    const std::string header = Header(fmt::format("Content-Length: {}\r\n", body.size()));
    std::vector<RawClient> greedy;
    for (int count = 0; count < 2; ++count) {
        greedy.emplace_back(PortOf(running));
        greedy.back().Send(header + body.substr(0, body.size() - 1));
    }
    // Whole but for a byte, and held, before the other starts.
    ASSERT_TRUE(ombrekin::test::Eventually([&] { return running.Now().HeldBytes >= 2 * (body.size() - 1); }));
    RawClient other(PortOf(running), {.From = "127.0.0.2"});
    other.Send(header + body);
    EXPECT_EQ(StatusOf(other.Reply()), Status::Ok);
    // Its body is held until its connection has closed, and the download needs the room.
    ASSERT_TRUE(ombrekin::test::Eventually([&] { return running.Now().Connections == 1; }));
    EXPECT_EQ(HttpClient(PortOf(running)).Get("/CloudDownload.php?id=7&name=Ash").Body.size(), body.size());
    int whole = 0;
    for (RawClient& one : greedy)
        whole += one.Send(body.substr(body.size() - 1)) && StatusOf(one.Reply()) == Status::Ok ? 1 : 0;
    EXPECT_LE(whole, 1) << "the greedy address kept no more than its share";
}

/// Addresses of loopback other than 127.0.0.1, each a client of its own.
std::vector<std::string> Addresses(int count, int third = 1) {
    std::vector<std::string> addresses;
    for (int at = 0; at < count; ++at)
        addresses.push_back(fmt::format("127.0.{}.{}", third + at / 250, 1 + at % 250));
    return addresses;
}

TEST(HttpServer, AFewBytesHeldByManyAddressesRefuseNobody) {
    const HttpServer running(Database::InMemory, Loopback, HttpServer::AnyPort, Patient);
    const std::vector<std::string> addresses = Addresses(90);
    std::vector<RawClient> holding;
    for (const std::string& address : addresses) {
        holding.emplace_back(PortOf(running), RawClient::Options{.From = address.c_str()});
        holding.back().Send(Header("Content-Length: 1000\r\n") + std::string(100, 'x'));
    }
    ASSERT_TRUE(ombrekin::test::Eventually([&] { return running.Now().HeldBytes >= 100 * addresses.size(); }));
    const std::string save = Save(std::string(800'000, 's'));
    const HttpClient client(PortOf(running));
    EXPECT_EQ(client.Put("/CloudUpload.php?id=8&name=Ash", save).Status, Status::Ok);
    EXPECT_EQ(client.Get("/CloudDownload.php?id=8&name=Ash").Body, save);
}

TEST(HttpServer, APacedUploadOutlastsAFloodOfNewcomersFromLowerAddresses) {
    Limits limits = Patient;
    limits.Connections = 20;
    const HttpServer running(Database::InMemory, Loopback, HttpServer::AnyPort, limits);
    const std::string save = Save(std::string(800'000, 's'));
    RawClient upload(PortOf(running), {.From = "127.0.9.9"});
    upload.Send(Header(fmt::format("Expect: 100-continue\r\nContent-Length: {}\r\n", save.size())));
    // Its header has been read, so that it has come further than any newcomer.
    ASSERT_EQ(upload.ReceiveSome(), "HTTP/1.1 100 Continue\r\n\r\n");
    const std::vector<std::string> addresses = Addresses(200);
    std::vector<RawClient> flood;
    constexpr std::size_t Piece = 50'000;
    auto next = addresses.begin();
    for (std::size_t sent = 0; sent < save.size(); sent += Piece) {
        for (int count = 0; count < 12 && next != addresses.end(); ++count, ++next)
            flood.emplace_back(PortOf(running), RawClient::Options{.From = next->c_str()});
        ASSERT_TRUE(upload.Send(std::string_view(save).substr(sent, Piece)));
    }
    EXPECT_EQ(StatusOf(upload.Reply()), Status::Ok);
    EXPECT_EQ(HttpClient(PortOf(running)).Get("/CloudDownload.php?id=7&name=Ash").Body, save);
}

TEST(HttpServer, RefusedRequestsGiveWayToNewcomersAndAreReadOnlyForAMoment) {
    ManualClock clock;
    Limits limits = Patient;
    limits.Time = &clock;
    limits.Connections = 8;
    const HttpServer running(Database::InMemory, Loopback, HttpServer::AnyPort, limits);
    std::vector<RawClient> refused;
    for (std::size_t count = 0; count < limits.Connections; ++count) {
        refused.emplace_back(PortOf(running), RawClient::Options{.From = "127.0.0.2"});
        refused.back().Send(Header(count % 2 == 0 ? "Content-Length: 99999999\r\n" : "Transfer-Encoding: chunked\r\n"));
        EXPECT_NE(StatusOf(refused.back().ReceiveSome()), Status::Ok);
    }
    // Each counts its moment from when its answer has been written, which may come after it was read.
    ASSERT_TRUE(ombrekin::test::Eventually([&] { return clock.AlarmsSet() == limits.Connections; }));
    // They have had their answers: a newcomer takes the place of one.
    EXPECT_TRUE(ombrekin::test::Eventually([&] { return TellsTheTime(running); }));
    const auto open = [&running] { return running.Now().Connections; };
    EXPECT_TRUE(ombrekin::test::Eventually([&] { return open() == limits.Connections - 1; }));
    // What is left of a refused request is read up to 64 KiB, and for two seconds.
    EXPECT_TRUE(refused.back().Send(std::string(std::size_t{64} << 10, 'x')));
    EXPECT_TRUE(ombrekin::test::Eventually([&] { return open() == limits.Connections - 2; }));
    clock.Move(1'999ms);
    EXPECT_EQ(open(), limits.Connections - 2);
    clock.Move(1ms);
    EXPECT_TRUE(ombrekin::test::Eventually([&] { return open() == 0; }));
}

TEST(HttpServer, NewcomersFromManyThreadsAtAFullTableLeaveItServing) {
    Limits limits = Patient;
    limits.Connections = 4;
    const HttpServer running(Database::InMemory, Loopback, HttpServer::AnyPort, limits);
    const std::vector<std::string> addresses = Addresses(8);
    std::vector<std::thread> threads;
    for (const std::string& address : addresses)
        threads.emplace_back([&running, &address] {
            for (int count = 0; count < 300; ++count) {
                RawClient client(PortOf(running), {.From = address.c_str()});
                if (count % 3 == 0)
                    client.Send("GET /Time.php HTTP/1.1\r\n");
                if (count % 2 == 0)
                    client.Reset();
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_TRUE(ombrekin::test::Eventually([&] { return TellsTheTime(running); }));
}

TEST(HttpServer, BooksAnAnswerBeforeItIsMade) {
    Limits small = Patient;
    small.HeldBytes = std::size_t{16} << 20;
    const HttpServer running(Database::InMemory, Loopback, HttpServer::AnyPort, small);
    // More than the sockets between them take in, so that an answer that is not read stays with the server.
    const std::string save = Save(std::string(std::size_t{7} << 20, 's'));
    ASSERT_EQ(HttpClient(PortOf(running)).Put("/CloudUpload.php?id=7&name=Ash", save).Status, Status::Ok);
    ASSERT_TRUE(ombrekin::test::Eventually([&] { return running.Now().HeldBytes == 0; }));
    std::vector<RawClient> unread;
    std::vector<int> statuses;
    for (int count = 0; count < 4; ++count) {
        unread.emplace_back(PortOf(running), RawClient::Options{.ReceiveBuffer = 4096});
        unread.back().Send(Header("", "GET /CloudDownload.php?id=7&name=Ash HTTP/1.1"));
        statuses.push_back(StatusOf(unread.back().ReceiveSome()));
    }
    EXPECT_EQ(std::ranges::count(statuses, Status::Ok), 2);
    EXPECT_EQ(std::ranges::count(statuses, Status::Busy), 2);
    unread.clear();
    // The answers are given back once the server has seen their clients go.
    ASSERT_TRUE(ombrekin::test::Eventually([&] { return running.Now().Connections == 0; }));
    EXPECT_EQ(HttpClient(PortOf(running)).Get("/CloudDownload.php?id=7&name=Ash").Body, save) << "given back";
}

} // namespace
} // namespace server

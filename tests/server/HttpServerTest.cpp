#include "server/HttpServer.h"

#include "server/Connections.h"

#include "server/HttpClient.h"
#include "server/ManualClock.h"
#include "server/RawClient.h"
#include "server/Streams.h"
#include "server/WorkQueue.h"
#include "support/Eventually.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace server {
namespace {

using namespace std::chrono_literals;

/// Longer than any test waits, so that an answer that comes is never the end of the client's time.
constexpr Limits Patient{.RequestTime = 10min};

/// Patient limits for a server whose times pass only as the test moves `clock`.
Limits OnClock(ManualClock& clock, std::size_t connections = Patient.Connections,
               std::size_t heldBytes = Patient.HeldBytes) {
    Limits limits = Patient;
    limits.Time = &clock;
    limits.Connections = connections;
    limits.HeldBytes = heldBytes;
    return limits;
}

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
    const Limits limits = OnClock(clock);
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
    // Each still has room for the rest of its body, one after another, since a body is given back once its answer
    // is made, before it is sent.
    for (RawClient& client : stating) {
        client.Send(std::string_view(body).substr(1));
        EXPECT_EQ(StatusOf(client.Reply()), Status::Ok);
    }
}

/// Runs each request's work as a worker would, and notes what the server holds as soon as the answer is made.
class AfterEachAnswer final : public Handover {
public:
    void Queued() override {}
    void Run(const std::function<void()>& work) override {
        work();
        const std::scoped_lock locked(lock_);
        held_.push_back(server_->Now().HeldBytes);
    }

    void Measure(const HttpServer& server) { server_ = &server; }
    std::vector<std::size_t> Held() {
        const std::scoped_lock locked(lock_);
        return held_;
    }

private:
    std::mutex lock_;
    const HttpServer* server_ = nullptr;
    std::vector<std::size_t> held_;
};

TEST(HttpServer, AnUploadGivesBackItsBodyOnceItsAnswerIsMadeBeforeItIsSent) {
    AfterEachAnswer after;
    Limits limits = Patient;
    limits.Workers = &after;
    const HttpServer running(Database::InMemory, Loopback, HttpServer::AnyPort, limits);
    after.Measure(running);
    const std::string save = Save(std::string(std::size_t{1} << 20, 's'));
    EXPECT_EQ(HttpClient(PortOf(running)).Put("/CloudUpload.php?id=7&name=Ash", save).Status, Status::Ok);
    ASSERT_TRUE(ombrekin::test::Eventually([&] { return !after.Held().empty(); }));
    EXPECT_EQ(after.Held(), std::vector<std::size_t>{0});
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
    // Its body was given back before its answer was sent, and the download needs the room.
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

TEST(HttpServer, APacedUploadOutlastsAFloodOfNewcomersFromLowerAddressesThatTakeTheOldestPlaces) {
    ManualClock clock;
    const Limits limits = OnClock(clock, 20);
    const HttpServer running(Database::InMemory, Loopback, HttpServer::AnyPort, limits);
    const std::string save = Save(std::string(800'000, 's'));
    RawClient upload(PortOf(running), {.From = "127.0.9.9"});
    upload.Send(Header(fmt::format("Expect: 100-continue\r\nContent-Length: {}\r\n", save.size())));
    // Its header has been read, so that it has come further than any newcomer.
    ASSERT_EQ(upload.ReceiveSome(), "HTTP/1.1 100 Continue\r\n\r\n");
    // Each round fills every other place, and so takes the places of the round before once they are no longer new.
    constexpr std::size_t Round = 19;
    constexpr std::size_t Piece = 50'000;
    const std::vector<std::string> addresses = Addresses(static_cast<int>(Round * (save.size() / Piece + 1)));
    std::deque<RawClient> flood;
    auto next = addresses.begin();
    for (std::size_t sent = 0; sent < save.size(); sent += Piece) {
        for (std::size_t count = 0; count < Round; ++count, ++next)
            flood.emplace_back(PortOf(running), RawClient::Options{.From = next->c_str()});
        // The round before has been dropped, without an answer, and this one holds the places.
        for (std::size_t at = 0; at + Round < flood.size(); ++at) {
            std::string dropped;
            ASSERT_TRUE(flood[at].Closes(&dropped)) << at;
            EXPECT_EQ(dropped, "") << at;
        }
        ASSERT_TRUE(ombrekin::test::Eventually([&] { return running.Now().Connections == Round + 1; }));
        clock.Move(ConnectionTable::NewPlace);
        ASSERT_TRUE(upload.Send(std::string_view(save).substr(sent, Piece)));
    }
    EXPECT_EQ(StatusOf(upload.Reply()), Status::Ok);
    EXPECT_EQ(HttpClient(PortOf(running)).Get("/CloudDownload.php?id=7&name=Ash").Body, save);
}

TEST(HttpServer, RefusedRequestsGiveWayToNewcomersAndAreReadOnlyForAMoment) {
    ManualClock clock;
    const Limits limits = OnClock(clock, 8);
    const HttpServer running(Database::InMemory, Loopback, HttpServer::AnyPort, limits);
    std::vector<RawClient> refused;
    for (std::size_t count = 0; count < limits.Connections; ++count) {
        refused.emplace_back(PortOf(running), RawClient::Options{.From = "127.0.0.2"});
        refused.back().Send(Header(count % 2 == 0 ? "Content-Length: 99999999\r\n" : "Transfer-Encoding: chunked\r\n"));
        EXPECT_NE(StatusOf(refused.back().ReceiveSome()), Status::Ok);
    }
    // Each counts its moment from when its answer has been written, which may come after it was read.
    ASSERT_TRUE(ombrekin::test::Eventually([&] { return running.Now().Draining == limits.Connections; }));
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

TEST(HttpServer, NewcomersFromManyThreadsAtAFullTableLeaveItServingAndEmpty) {
    ManualClock clock;
    const Limits limits = OnClock(clock, 4);
    const HttpServer running(Database::InMemory, Loopback, HttpServer::AnyPort, limits);
    const std::vector<std::string> addresses = Addresses(8);
    // Each thread keeps its last connection that it has not reset, so that the table is full at the end.
    std::vector<std::optional<RawClient>> kept(addresses.size());
    std::vector<std::thread> threads;
    for (std::size_t thread = 0; thread < addresses.size(); ++thread)
        threads.emplace_back([&running, &addresses, &kept, thread] {
            for (int count = 0; count < 300; ++count) {
                RawClient client(PortOf(running), {.From = addresses[thread].c_str()});
                if (count % 3 == 0)
                    client.Send("GET /Time.php HTTP/1.1\r\n");
                if (count % 2 == 0)
                    client.Reset();
                else
                    kept[thread].emplace(std::move(client));
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    // Once no place is new, whoever holds them gives way to a newcomer.
    clock.Move(ConnectionTable::NewPlace);
    EXPECT_TRUE(TellsTheTime(running));
    kept.clear();
    EXPECT_TRUE(ombrekin::test::Eventually([&] { return running.Now().Connections == 0; }));
    EXPECT_EQ(running.Now().HeldBytes, 0U);
}

TEST(HttpServer, AnAddressThatTakesPlaceAfterPlaceShutsOutNoOtherClient) {
    ManualClock clock;
    for (const std::size_t places : {32, 128}) {
        const HttpServer running(Database::InMemory, Loopback, HttpServer::AnyPort, OnClock(clock, places));
        // One silent connection from each of as many addresses as there are places.
        const std::vector<std::string> addresses = Addresses(static_cast<int>(places));
        std::vector<RawClient> silent;
        for (const std::string& address : addresses)
            silent.emplace_back(PortOf(running), RawClient::Options{.From = address.c_str()});
        ASSERT_TRUE(ombrekin::test::Eventually([&] { return running.Now().Connections == places; }));
        clock.Move(ConnectionTable::NewPlace);
        // One request a connection, as the game makes them.
        for (int request = 0; request < 10; ++request)
            EXPECT_TRUE(TellsTheTime(running)) << places << " places, request " << request;
    }
}

TEST(HttpServer, ANewcomerThatHasSentNothingWaitsAMomentForItsRequestWhileThePlacesAreNew) {
    ManualClock clock;
    const HttpServer running(Database::InMemory, Loopback, HttpServer::AnyPort, OnClock(clock, 4));
    std::vector<RawClient> silent;
    for (const std::string& address : Addresses(4))
        silent.emplace_back(PortOf(running), RawClient::Options{.From = address.c_str()});
    ASSERT_TRUE(ombrekin::test::Eventually([&] { return running.Now().Connections == 4; }));
    // Taken in before its request has come.
    RawClient late(PortOf(running), {.From = "127.0.0.2"});
    ASSERT_TRUE(ombrekin::test::Eventually([&] { return running.Now().Waiting == 1; }));
    RawClient another(PortOf(running), {.From = "127.0.0.2"});
    EXPECT_EQ(StatusOf(another.Reply()), Status::Busy) << "one newcomer of an address waits at a time";
    late.Send(Header("", "GET /Time.php HTTP/1.1"));
    EXPECT_EQ(StatusOf(late.Reply()), Status::Ok);
    // One of the others gave way to it; with the table full again, one that never says a word is turned away once
    // the moment is over.
    ASSERT_TRUE(ombrekin::test::Eventually([&] { return running.Now().Connections == 3; }));
    silent.emplace_back(PortOf(running), RawClient::Options{.From = "127.0.0.4"});
    ASSERT_TRUE(ombrekin::test::Eventually([&] { return running.Now().Connections == 4; }));
    RawClient mute(PortOf(running), {.From = "127.0.0.3"});
    ASSERT_TRUE(ombrekin::test::Eventually([&] { return running.Now().Waiting == 1; }));
    clock.Move(ConnectionTable::NewPlace);
    EXPECT_EQ(StatusOf(mute.Reply()), Status::Busy);
    EXPECT_EQ(running.Now().Waiting, 0U);
}

/// A save uploaded, and downloads of it whose answers are not read and stay with the server, from 127.0.0.1.
struct UnreadDownloads {
    UnreadDownloads(const HttpServer& running, std::size_t count) {
        const std::size_t before = running.Now().HeldBytes;
        EXPECT_EQ(HttpClient(PortOf(running)).Put("/CloudUpload.php?id=7&name=Ash", Saved).Status, Status::Ok);
        EXPECT_EQ(running.Now().HeldBytes, before) << "a body is given back before its answer is sent";
        for (std::size_t at = 0; at < count; ++at) {
            Unread.emplace_back(PortOf(running), RawClient::Options{.ReceiveBuffer = 4096});
            Unread.back().Send(Header("", "GET /CloudDownload.php?id=7&name=Ash HTTP/1.1"));
            Statuses.push_back(StatusOf(Unread.back().ReceiveSome()));
        }
    }

    /// More than the sockets between them take in, so that an answer that is not read stays with the server.
    const std::string Saved = Save(std::string(std::size_t{7} << 20, 's'));
    std::vector<RawClient> Unread;
    std::vector<int> Statuses;
};

TEST(HttpServer, BooksAnAnswerBeforeItIsMadeAndGivesItBackAsItsLastByteGoes) {
    ManualClock clock;
    const HttpServer running(Database::InMemory, Loopback, HttpServer::AnyPort,
                             OnClock(clock, Patient.Connections, std::size_t{16} << 20));
    UnreadDownloads downloads(running, 4);
    EXPECT_EQ(std::ranges::count(downloads.Statuses, Status::Ok), 2);
    EXPECT_EQ(std::ranges::count(downloads.Statuses, Status::Busy), 2);
    downloads.Unread.clear();
    // The answers are given back once the server has seen their clients go.
    ASSERT_TRUE(ombrekin::test::Eventually([&] { return running.Now().Connections == 0; }));
    EXPECT_EQ(running.Now().HeldBytes, 0U);
    EXPECT_EQ(HttpClient(PortOf(running)).Get("/CloudDownload.php?id=7&name=Ash").Body, downloads.Saved);
    EXPECT_EQ(running.Now().HeldBytes, 0U) << "nor is one that has been read kept until its connection has closed";
}

TEST(HttpServer, AnswersThatAreNotReadGiveWayToAnotherAddressAndOnceStalledToAnyone) {
    ManualClock clock;
    const HttpServer running(Database::InMemory, Loopback, HttpServer::AnyPort,
                             OnClock(clock, Patient.Connections, std::size_t{16} << 20));
    UnreadDownloads downloads(running, 2);
    ASSERT_EQ(downloads.Statuses, std::vector<int>(2, Status::Ok));
    const std::size_t both = running.Now().HeldBytes;
    // Another address holds less than the one that holds both: the one that has moved least lately gives way.
    const std::string other = Save(std::string(std::size_t{3} << 20, 'o'));
    RawClient uploading(PortOf(running), {.From = "127.0.0.2"});
    uploading.Send(Header(fmt::format("Content-Length: {}\r\n", other.size())) + other);
    EXPECT_EQ(StatusOf(uploading.Reply()), Status::Ok);
    ASSERT_TRUE(ombrekin::test::Eventually([&] { return running.Now().Connections == 1; }));
    EXPECT_EQ(running.Now().HeldBytes, both / 2);
    // With two unread once more, the same address asks for its own again: they give way to it once they have stalled.
    UnreadDownloads again(running, 1);
    ASSERT_EQ(running.Now().HeldBytes, both);
    const HttpClient same(PortOf(running));
    EXPECT_EQ(same.Get("/CloudDownload.php?id=7&name=Ash").Status, Status::Busy) << "it has not stalled yet";
    clock.Move(ConnectionTable::Stalled);
    EXPECT_EQ(same.Get("/CloudDownload.php?id=7&name=Ash").Body, downloads.Saved);
    EXPECT_TRUE(ombrekin::test::Eventually([&] { return running.Now().Connections == 1; }));
}

TEST(HttpServer, BodiesThatHaveStalledGiveWayToOneWhoseBytesAreArriving) {
    ManualClock clock;
    const HttpServer running(Database::InMemory, Loopback, HttpServer::AnyPort,
                             OnClock(clock, Patient.Connections, std::size_t{4} << 20));
    // Each address holds a block of a quarter of a MB, less than the upload will: none gives way for its share.
    const std::vector<std::string> addresses = Addresses(11);
    std::vector<RawClient> stalled;
    for (const std::string& address : addresses) {
        stalled.emplace_back(PortOf(running), RawClient::Options{.From = address.c_str()});
        // A byte short of what it states, so that its block is what it has sent.
        stalled.back().Send(Header("Content-Length: 250001\r\n") + std::string(250'000, 'x'));
    }
    ASSERT_TRUE(ombrekin::test::Eventually([&] { return running.Now().HeldBytes >= 11 * 250'000; }));
    const std::string save = Save(std::string(800'000, 's'));
    const auto upload = [&] {
        RawClient client(PortOf(running), {.From = "127.0.0.2"});
        client.Send(Header(fmt::format("Content-Length: {}\r\n", save.size())) + save);
        return StatusOf(client.Reply());
    };
    EXPECT_EQ(upload(), Status::Busy) << "while the others are still moving";
    clock.Move(ConnectionTable::Stalled);
    EXPECT_EQ(upload(), Status::Ok);
    EXPECT_EQ(HttpClient(PortOf(running)).Get("/CloudDownload.php?id=7&name=Ash").Body, save);
}

} // namespace
} // namespace server

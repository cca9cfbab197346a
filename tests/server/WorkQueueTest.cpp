#include "server/HttpServer.h"

#include "server/HttpClient.h"
#include "server/RawClient.h"
#include "server/WorkQueue.h"
#include "support/Eventually.h"

#include <gmock/gmock.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace server {
namespace {

using namespace std::chrono_literals;
using ombrekin::test::Eventually;
using testing::AnyOf;
using testing::Eq;

/// Holds the workers until it is opened, and counts the requests queued for them and the work that they have done.
class Gate : public Handover {
public:
    struct Counts {
        std::size_t Queued = 0;
        std::size_t Held = 0;
        std::size_t Done = 0;
    };

    void Queued() override {
        const std::scoped_lock locked(lock_);
        ++counts_.Queued;
    }

    void Run(const std::function<void()>& work) override {
        {
            std::unique_lock locked(lock_);
            ++counts_.Held;
            opened_.wait(locked, [this] { return open_; });
        }
        work();
        const std::scoped_lock locked(lock_);
        ++counts_.Done;
    }

    void Open() {
        {
            const std::scoped_lock locked(lock_);
            open_ = true;
        }
        opened_.notify_all();
    }

    /// Whether the count comes to `count`, however long it takes short of a hang.
    bool Reaches(std::size_t Counts::*which, std::size_t count) {
        return Eventually([&] {
            const std::scoped_lock locked(lock_);
            return counts_.*which >= count;
        });
    }

private:
    std::mutex lock_;
    std::condition_variable opened_;
    Counts counts_;
    bool open_ = false;
};

using Counts = Gate::Counts;

TEST(WorkQueue, WhatFreeWorkersAreAboutToTakeDoesNotWaitForOne) {
    Gate gate;
    std::atomic<std::size_t> taken = 0;
    {
        WorkQueue queue(1, 2, &gate);
        // However far the workers have come with taking them, two held and one waiting fill it.
        for (int job = 0; job < 3; ++job)
            EXPECT_TRUE(queue.Push([&taken] { ++taken; })) << job;
        EXPECT_FALSE(queue.Push([] {}));
        ASSERT_TRUE(gate.Reaches(&Counts::Held, 2));
        EXPECT_FALSE(queue.Push([] {})) << "its workers are held";
        queue.Stop();
        EXPECT_FALSE(queue.Push([] {})) << "once stopped";
        gate.Open();
    }
    EXPECT_EQ(taken, 2U) << "the one still waiting was dropped";
}

TEST(WorkQueue, AJobThatThrowsEndsAloneAndItsWorkerGoesOn) {
    std::atomic<int> done = 0;
    {
        WorkQueue queue(4, 1, nullptr);
        EXPECT_TRUE(queue.Push([] { throw std::logic_error("a fault"); }));
        EXPECT_TRUE(queue.Push([] { throw std::bad_alloc(); }));
        EXPECT_TRUE(queue.Push([&] { ++done; }));
        ASSERT_TRUE(Eventually([&] { return done == 1; }));
    }
    EXPECT_EQ(done, 1);
}

/// A server whose workers are each held with a request, until the test opens the gate.
class BusyServer : public testing::Test {
protected:
    static constexpr std::size_t QueueLength = 2;

    BusyServer() {
        for (std::size_t count = 0; count < HttpServer::WorkerCount; ++count)
            held.push_back(&Send("/GetLeader.php"));
    }
    // Before the server stops, which waits for its workers.
    ~BusyServer() override { gate.Open(); }

    void SetUp() override { ASSERT_TRUE(gate.Reaches(&Counts::Held, HttpServer::WorkerCount)); }

    /// On a connection of its own.
    RawClient& Send(const std::string& target) {
        clients.emplace_back(PortOf(*running));
        clients.back().Send("GET " + target + " HTTP/1.1\r\nHost: here\r\n\r\n");
        return clients.back();
    }

    /// Once it is queued: the requests then wait in the order that they were sent.
    RawClient& Queue(const std::string& target) {
        RawClient& client = Send(target);
        queued.push_back(&client);
        EXPECT_TRUE(gate.Reaches(&Counts::Queued, HttpServer::WorkerCount + queued.size()));
        return client;
    }

    std::string Leaders() const { return HttpClient(PortOf(*running)).Get("/GetLeader.php").Body; }

    Gate gate;
    // Longer than any test waits, so that no client's time is up while it waits for a worker.
    std::optional<HttpServer> running{std::in_place, Database::InMemory, Loopback, HttpServer::AnyPort,
                                      Limits{.RequestTime = 10min, .QueuedRequests = QueueLength, .Workers = &gate}};
    std::deque<RawClient> clients;
    std::vector<RawClient*> held;
    std::vector<RawClient*> queued;
};

TEST_F(BusyServer, TurnsAwayARequestPastItsQueueAndAnswersTheQueuedOnesOnceItIsFree) {
    Queue("/SendLeader.php?name=First");
    Queue("/SendLeader.php?name=Second");

    RawClient& past = Send("/SendLeader.php?name=Past");
    EXPECT_EQ(StatusOf(past.Reply()), Status::Busy);
    EXPECT_EQ(HttpClient(PortOf(*running)).Get("/Time.php").Status, Status::Ok) << "it needs no worker";

    gate.Open();
    for (RawClient* client : held)
        EXPECT_EQ(StatusOf(client->Reply()), Status::Ok);
    for (RawClient* client : queued)
        EXPECT_EQ(StatusOf(client->Reply()), Status::Ok);
    EXPECT_THAT(Leaders(), AnyOf(Eq("First, Second"), Eq("Second, First"))) << "and the one turned away did nothing";
    EXPECT_EQ(StatusOf(Send("/SendLeader.php?name=Later").Reply()), Status::Ok) << "the queue has room again";
}

TEST_F(BusyServer, AnswersAClientThatHasSentAllAndDropsOneThatHasGoneBeforeAnyWork) {
    RawClient& gone = Queue("/SendLeader.php?name=Gone");
    RawClient& sentAll = Queue("/SendLeader.php?name=SentAll");
    gone.Reset();
    ASSERT_TRUE(sentAll.HalfClose());

    gate.Open();
    EXPECT_EQ(StatusOf(sentAll.Reply()), Status::Ok);
    ASSERT_TRUE(gate.Reaches(&Counts::Done, HttpServer::WorkerCount + 2));
    EXPECT_EQ(Leaders(), "SentAll");
}

TEST_F(BusyServer, StopsWhileItsWorkersHoldRequestsAndOthersWait) {
    Queue("/SendLeader.php?name=Waits");
    std::vector<RawClient*> reading;
    for (int count = 0; count < 8; ++count) {
        clients.emplace_back(PortOf(*running));
        clients.back().Send("PUT /CloudUpload.php?id=7&name=Ash HTTP/1.1\r\nContent-Length: 10\r\n\r\nhalf");
        reading.push_back(&clients.back());
    }
    // The server stops with its workers held, a request queued and others being read; the workers go on once it
    // has closed their connections.
    std::thread opener([this] {
        EXPECT_EQ(held.front()->Reply(), "");
        gate.Open();
    });
    running.reset();
    opener.join();
    for (RawClient* client : held)
        EXPECT_EQ(client->Reply(), "") << "its answer had nowhere to go";
    for (RawClient* client : reading)
        EXPECT_TRUE(client->Closes());
}

} // namespace
} // namespace server

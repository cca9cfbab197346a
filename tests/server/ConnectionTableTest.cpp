#include "server/Connections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace server {
namespace {

namespace ip = boost::asio::ip;
using Id = ConnectionTable::Id;
using Use = ConnectionTable::Use;

struct Connection final : Closable {
    void Drop(std::shared_ptr<Closable> /*self*/) override { ++Dropped; }
    std::atomic<int> Dropped = 0;
};

/// Where a connection of a case stands when the newcomer comes.
enum class Stage : std::uint8_t { Silent, Coming, Answering, Draining };

struct Present {
    const char* From;
    Stage Now = Stage::Silent;
    std::uint64_t Progress = 0;
};

/// A full table of the connections given, oldest first, and what a newcomer does to it.
struct Full {
    explicit Full(const std::vector<Present>& present, std::size_t bytes = 1 << 20, std::size_t reserve = 0)
        : Table(present.size(), bytes, reserve) {
        for (const Present& one : present) {
            Ids.push_back(Admit(one.From));
            if (one.Now == Stage::Coming)
                Table.Progress(Ids.back(), one.Progress);
            else if (one.Now == Stage::Answering)
                Table.Answering(Ids.back());
            else if (one.Now == Stage::Draining)
                Table.Draining(Ids.back());
        }
    }

    Id Admit(const char* from) {
        Owners.push_back(std::make_shared<Connection>());
        const auto admission = Table.Admit(ip::make_address(from), Owners.back());
        EXPECT_TRUE(admission.Place.has_value());
        EXPECT_TRUE(admission.Dropped.expired()) << "not full yet";
        return admission.Place.value_or(0);
    }

    /// Which of the present connections gives way to a newcomer; -1 for none, when the newcomer is turned away.
    int GivesWay(const char* from = "127.0.0.200") {
        auto owner = std::make_shared<Connection>();
        const auto admission = Table.Admit(ip::make_address(from), owner);
        const auto dropped = admission.Dropped.lock();
        EXPECT_EQ(admission.Place.has_value(), dropped != nullptr);
        for (std::size_t at = 0; at < Owners.size(); ++at)
            if (Owners[at] == dropped)
                return static_cast<int>(at);
        return -1;
    }

    ConnectionTable Table;
    std::vector<Id> Ids;
    std::vector<std::shared_ptr<Connection>> Owners;
};

TEST(ConnectionTable, ANewcomerAtAFullTableTakesThePlaceOfTheRightOne) {
    using enum Stage;
    struct Case {
        const char* What;
        std::vector<Present> Table;
        int GivesWay;
    };
    const Case cases[] = {
        {"a refused request being drained goes first, oldest first",
         {{"127.0.0.2"}, {"127.0.0.2"}, {"127.0.0.3", Draining}, {"127.0.0.4", Draining}},
         2},
        {"one that has sent nothing before one whose bytes are coming, whatever its source holds",
         {{"127.0.0.2", Coming, 10}, {"127.0.0.2", Coming, 20}, {"127.0.0.2", Coming, 30}, {"127.0.0.3"}},
         3},
        {"of those that have sent nothing, one of the source with the most still coming",
         {{"127.0.0.2"}, {"127.0.0.3"}, {"127.0.0.3", Coming, 5}, {"127.0.0.4"}},
         1},
        {"sources tied for the most: the oldest, not the highest address",
         {{"127.0.0.9"}, {"127.0.0.2"}, {"127.0.9.9"}},
         0},
        {"sources tied for the most: the least progress, not the highest address",
         {{"127.0.0.2", Coming, 5'000}, {"127.0.9.9", Coming, 800'000}, {"127.0.0.3", Coming, 1'024}},
         2},
        {"the source with the most coming, though another has come less",
         {{"127.0.0.2", Coming, 2'048}, {"127.0.0.3", Coming, 9'000}, {"127.0.0.3", Coming, 5'000}},
         2},
        {"equal progress: the oldest", {{"127.0.0.5", Coming, 1'024}, {"127.0.0.2", Coming, 1'024}}, 0},
        {"requests being answered never give way",
         {{"127.0.0.2", Answering}, {"127.0.0.3", Answering}, {"127.0.0.3", Coming, 9'000}},
         2},
        {"nobody when every request is being answered", {{"127.0.0.2", Answering}, {"127.0.0.3", Answering}}, -1},
        {"an IPv6 /64 is one source", {{"2001:db8::1"}, {"2001:db8:0:1::1"}, {"2001:db8::2"}, {"2001:db8:0:2::1"}}, 0},
        {"an IPv4 address mapped into IPv6 is that address", {{"127.0.0.2"}, {"127.0.0.3"}, {"::ffff:127.0.0.3"}}, 1},
    };
    for (const Case& one : cases) {
        Full full(one.Table);
        EXPECT_EQ(full.GivesWay(), one.GivesWay) << one.What;
        EXPECT_EQ(full.Table.Now().Connections, one.Table.size()) << one.What;
    }
}

TEST(ConnectionTable, GivesWayInOrderAndForgetsWhatHasGone) {
    Full full({{"127.0.0.2"}, {"127.0.0.2"}, {"127.0.0.3", Stage::Coming, 100}, {"127.0.0.4", Stage::Answering}});
    EXPECT_EQ(full.GivesWay(), 0);
    // The newcomer has sent nothing yet either, and is younger.
    EXPECT_EQ(full.GivesWay(), 1);
    full.Table.Leave(full.Ids[2]);
    full.Table.Leave(full.Ids[0]);
    EXPECT_EQ(full.Table.Now().Connections, 3U) << "a place that gave way is counted once";
    const auto admission = full.Table.Admit(ip::make_address("127.0.0.5"), std::make_shared<Connection>());
    EXPECT_TRUE(admission.Place.has_value());
    EXPECT_TRUE(admission.Dropped.expired()) << "there was room";
}

TEST(ConnectionTable, ASourceThatKeepsTakingPlacesCannotTakeOneJustGivenToAnotherBeforeItsBytesCome) {
    ConnectionTable table(1, 1 << 20, 0);
    std::vector<std::shared_ptr<Connection>> owners;
    const auto admit = [&](const char* from) {
        owners.push_back(std::make_shared<Connection>());
        return table.Admit(ip::make_address(from), owners.back()).Place;
    };
    for (int count = 0; count < 10; ++count)
        EXPECT_TRUE(admit("127.0.0.1")) << "a newcomer takes the place of the one before, from its own source";
    const auto other = admit("127.0.0.2");
    ASSERT_TRUE(other) << "another source takes it from the flood";
    EXPECT_FALSE(admit("127.0.0.1")) << "the flood is turned away while the other has sent nothing";
    table.Progress(*other, 100);
    EXPECT_TRUE(admit("127.0.0.1")) << "once its bytes come, it gives way as any other";
    EXPECT_TRUE(admit("127.0.0.3")) << "a source that has taken nothing takes the place of the flood's";
}

TEST(ConnectionTable, OnlyThoseStillReadGiveWayWhenSomethingRunsShort) {
    Full full({{"127.0.0.2", Stage::Answering}, {"127.0.0.3", Stage::Coming, 50}});
    EXPECT_EQ(full.Table.MakeRoom().lock(), full.Owners[1]);
    EXPECT_TRUE(full.Table.MakeRoom().expired());
    EXPECT_EQ(full.Table.Now().Connections, 1U);
}

/// A table of 100 bytes, of which bodies may take 90, and the sources holding what each case gives.
struct Holders {
    struct Holder {
        const char* From;
        std::size_t Bytes;
        Stage Now = Stage::Coming;
    };

    explicit Holders(const std::vector<Holder>& holders) : Table(holders.size() + 1, 100, 10) {
        for (const Holder& holder : holders) {
            Owners.push_back(std::make_shared<Connection>());
            Ids.push_back(*Table.Admit(ip::make_address(holder.From), Owners.back()).Place);
            Table.Progress(Ids.back(), holder.Bytes + 1);
            EXPECT_TRUE(Table.Book(Ids.back(), holder.Bytes, Use::Body).Taken);
            if (holder.Now == Stage::Answering)
                Table.Answering(Ids.back());
        }
    }

    ConnectionTable Table;
    std::vector<Id> Ids;
    std::vector<std::shared_ptr<Connection>> Owners;
};

TEST(ConnectionTable, ABookingThatDoesNotFitIsMadeRoomForByTheSourceThatHoldsTheMost) {
    struct Case {
        const char* What;
        std::vector<Holders::Holder> Holding;
        /// Of the holders, what the one asking is; -1 for a newcomer from elsewhere.
        int Asking;
        std::size_t Bytes;
        Use For;
        bool Taken;
        std::vector<int> GaveWay;
    };
    const std::vector<Holders::Holder> crowd = {{"127.0.1.1", 1}, {"127.0.1.2", 1}, {"127.0.1.3", 1},
                                                {"127.0.1.4", 1}, {"127.0.1.5", 1}, {"127.0.1.6", 1}};
    const Case cases[] = {
        {"what fits is taken, however many hold a little", crowd, -1, 84, Use::Body, true, {}},
        {"a body can't take the reserve", crowd, -1, 85, Use::Body, false, {}},
        {"an answer can", crowd, -1, 94, Use::Answer, true, {}},
        {"the one that holds the most gives way", {{"127.0.0.2", 60}, {"127.0.0.3", 20}}, -1, 30, Use::Body, true, {0}},
        {"and again, while it still holds more than the one asking would",
         {{"127.0.0.2", 20}, {"127.0.0.2", 20}, {"127.0.0.2", 20}, {"127.0.0.2", 20}},
         -1,
         40,
         Use::Body,
         true,
         {3, 2}},
        {"the one asking is refused when it would hold the most",
         {{"127.0.0.2", 50}, {"127.0.0.3", 35}},
         1,
         16,
         Use::Body,
         false,
         {}},
        {"an answer being written does not give way",
         {{"127.0.0.2", 60, Stage::Answering}, {"127.0.0.3", 25}},
         -1,
         10,
         Use::Body,
         true,
         {1}},
        {"nor does the one asking give way to itself",
         {{"127.0.0.2", 40}, {"127.0.0.2", 40}, {"127.0.0.3", 5}},
         0,
         20,
         Use::Body,
         false,
         {}},
    };
    for (const Case& one : cases) {
        Holders holders(one.Holding);
        Id asking = 0;
        if (one.Asking < 0)
            asking = *holders.Table.Admit(ip::make_address("127.0.0.200"), std::make_shared<Connection>()).Place;
        else
            asking = holders.Ids[static_cast<std::size_t>(one.Asking)];
        const std::size_t before = holders.Table.Now().Held;
        const ConnectionTable::Booking booking = holders.Table.Book(asking, one.Bytes, one.For);
        EXPECT_EQ(booking.Taken, one.Taken) << one.What;
        std::vector<int> gaveWay;
        for (const auto& dropped : booking.Dropped)
            gaveWay.push_back(
                static_cast<int>(std::ranges::find(holders.Owners, dropped.lock()) - holders.Owners.begin()));
        EXPECT_EQ(gaveWay, one.GaveWay) << one.What;
        std::size_t given = 0;
        for (const int at : gaveWay)
            given += one.Holding[static_cast<std::size_t>(at)].Bytes;
        EXPECT_EQ(holders.Table.Now().Held, before - given + (one.Taken ? one.Bytes : 0)) << one.What;
    }
}

TEST(ConnectionTable, GivesBackWhatLeavesAndRefusesWhatHasBeenDropped) {
    Holders holders({{"127.0.0.2", 20}, {"127.0.0.3", 30}});
    EXPECT_EQ(holders.Table.MakeRoom().lock(), holders.Owners[0]) << "the least progress";
    EXPECT_FALSE(holders.Table.Book(holders.Ids[0], 1, Use::Body).Taken) << "it has been dropped";
    EXPECT_TRUE(holders.Table.Book(holders.Ids[1], 10, Use::Body).Taken);
    // The bytes of one dropped for a newcomer stay booked until it has closed.
    EXPECT_EQ(holders.Table.Now().Held, 60U);
    holders.Table.Leave(holders.Ids[0]);
    EXPECT_EQ(holders.Table.Now().Held, 40U);
    holders.Table.GiveBack(holders.Ids[1]);
    EXPECT_EQ(holders.Table.Now().Held, 0U);
    holders.Table.Leave(holders.Ids[1]);
    holders.Table.Leave(holders.Ids[1]);
    EXPECT_EQ(holders.Table.Now().Connections, 0U);
}

TEST(ConnectionTable, NewcomersFromManyThreadsAtAFullTableEachFindAPlaceThatCanBeDropped) {
    constexpr std::size_t Places = 16;
    ConnectionTable table(Places, 1 << 20, 0);
    std::atomic<int> turnedAway = 0;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 8; ++thread)
        threads.emplace_back([&, thread] {
            std::vector<std::pair<Id, std::shared_ptr<Connection>>> mine;
            const auto from = ip::make_address_v4(static_cast<ip::address_v4::uint_type>(0x7F000100 + thread));
            for (int count = 0; count < 2'000; ++count) {
                auto owner = std::make_shared<Connection>();
                const auto admission = table.Admit(from, owner);
                // Dropped as the server does: outside the lock, through the handle.
                Drop(admission.Dropped);
                if (!admission.Place) {
                    ++turnedAway;
                    continue;
                }
                table.Progress(*admission.Place, static_cast<std::uint64_t>(count % 3) * 1'024);
                table.Book(*admission.Place, 100, Use::Body);
                if (count % 5 == 0)
                    table.Answering(*admission.Place);
                mine.emplace_back(*admission.Place, std::move(owner));
                if (mine.size() > 4 || mine.front().second->Dropped > 0) {
                    table.Leave(mine.front().first);
                    mine.erase(mine.begin());
                }
            }
            for (const auto& [place, owner] : mine)
                table.Leave(place);
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(table.Now().Connections, 0U);
    EXPECT_EQ(table.Now().Held, 0U);
    EXPECT_LT(turnedAway, 8 * 2'000);
}

} // namespace
} // namespace server

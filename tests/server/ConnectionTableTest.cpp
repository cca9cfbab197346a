/*
 * Checks which connection a full ConnectionTable gives up for a newcomer, and which it cuts when
 * bytes run short. The table hands out Places, which hold a spot until they are destroyed, and
 * weak handles to the owners that must go; Drop on a handle reaches the owner, which here only
 * counts. Admitted keeps owners and places side by side, and Full and Holders bring a table into a
 * given state. Time moves only when a test moves it, so limits can be met to the millisecond.
 */
#include "server/Connections.h"

#include "server/ManualClock.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

namespace server {
namespace {

namespace ip = boost::asio::ip;
using Id = ConnectionTable::Id;
using Use = ConnectionTable::Use;
using Phase = ConnectionTable::Phase;

struct Connection final : Closable {
    void Drop(std::shared_ptr<Closable> /*self*/) override { ++Dropped; }
    // Atomic because, in the test with threads, one thread drops a connection while the thread
    // that owns it reads the count.
    std::atomic<int> Dropped = 0;
};

/// Where a connection of a case stands when the newcomer comes.
enum class Stage : std::uint8_t { Silent, Coming, Answering, Writing, Draining };

struct Present {
    const char* From;
    Stage Now = Stage::Silent;
    // Read only for Coming.
    std::uint64_t Progress = 0;
};

/// Places and the connections that they were given to, as a server keeps them.
struct Admitted {
    explicit Admitted(ConnectionTable& table) : Table(table) {}

    /// Whether it was taken in.
    bool Admit(const char* from, bool sentAlready = false) {
        // Each attempt adds an owner and a place, even when it is refused and the place is empty,
        // so one index serves both lists.
        Owners.push_back(std::make_shared<Connection>());
        auto admission = Table.Admit(ip::make_address(from), Owners.back(), sentAlready);
        Drop(admission.Dropped);
        // The place has to be kept: destroying it would take the connection out of the table.
        Places.push_back(std::move(admission.Given));
        return static_cast<bool>(Places.back());
    }
    // Has a meaning only after an attempt that was taken in.
    Id Last() const { return Places.back().Number(); }
    /// Which of them gave way to the last; -1 for none.
    int GaveWay() const {
        // Finds the lowest index that has been dropped at some time. Counts stay until a test
        // clears them, so after a second drop a test must clear the first or look at the owner
        // itself.
        for (std::size_t at = 0; at + 1 < Owners.size(); ++at)
            if (Owners[at]->Dropped > 0)
                return static_cast<int>(at);
        return -1;
    }

    ConnectionTable& Table;
    std::vector<std::shared_ptr<Connection>> Owners;
    std::vector<ConnectionTable::Place> Places;
};

/// A full table of the connections given, oldest first, each no longer new, and what a newcomer does to it.
struct Full {
    // The table has exactly as many places as there are connections, so the next one finds it
    // full. A mebibyte is far more than is needed here, so only places can run short.
    explicit Full(const std::vector<Present>& present) : Table(present.size(), 1 << 20, 0, Time), In(Table) {
        for (const Present& one : present) {
            EXPECT_TRUE(In.Admit(one.From)) << "not full yet";
            // Silent needs no call, as it is the state right after being taken in.
            if (one.Now == Stage::Coming)
                Table.Progress(In.Last(), one.Progress);
            else if (one.Now == Stage::Answering)
                Table.Enter(In.Last(), Phase::Answering);
            else if (one.Now == Stage::Writing)
                Table.Enter(In.Last(), Phase::Writing);
            else if (one.Now == Stage::Draining)
                Table.Enter(In.Last(), Phase::Draining);
        }
        // Makes them all old enough to give way; otherwise a newcomer that has sent nothing would
        // be turned away in every case.
        Time.Move(ConnectionTable::NewPlace);
    }

    /// Which of the present connections gives way to a newcomer; -1 for none, when the newcomer is turned away.
    int GivesWay(const char* from = "127.0.0.200", bool sentAlready = false) {
        const bool taken = In.Admit(from, sentAlready);
        const int gaveWay = In.GaveWay();
        // At a full table a newcomer gets in exactly when another goes.
        EXPECT_EQ(taken, gaveWay >= 0);
        return gaveWay;
    }

    // The order matters: the table uses the clock and the places use the table, so they are built
    // in this order and destroyed in reverse.
    ManualClock Time;
    ConnectionTable Table;
    Admitted In;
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
         {{"127.0.0.2", Answering}, {"127.0.0.3", Writing}, {"127.0.0.3", Coming, 9'000}},
         2},
        {"nobody when every request is being answered", {{"127.0.0.2", Answering}, {"127.0.0.3", Writing}}, -1},
        {"an IPv6 /64 is one source", {{"2001:db8::1"}, {"2001:db8:0:1::1"}, {"2001:db8::2"}, {"2001:db8:0:2::1"}}, 0},
        {"an IPv4 address mapped into IPv6 is that address", {{"127.0.0.2"}, {"127.0.0.3"}, {"::ffff:127.0.0.3"}}, 1},
    };
    // Whether the newcomer has sent something matters only against new places, and none here is
    // new, so both runs must agree.
    for (const Case& one : cases)
        for (const bool sentAlready : {false, true}) {
            Full full(one.Table);
            EXPECT_EQ(full.GivesWay("127.0.0.200", sentAlready), one.GivesWay) << one.What;
            // One goes for each that comes, or nothing changes, so the number stays the same
            // either way.
            EXPECT_EQ(full.Table.Now().Connections, one.Table.size()) << one.What;
        }
}

TEST(ConnectionTable, ANewPlaceIsKeptOnlyFromNewcomersThatHaveSentNothingAndOnlyForAMoment) {
    ManualClock time;
    ConnectionTable table(3, 1 << 20, 0, time);
    Admitted in(table);
    ASSERT_TRUE(in.Admit("127.0.0.2"));
    // Ages the first place only; the next two are taken after the move.
    time.Move(ConnectionTable::NewPlace);
    ASSERT_TRUE(in.Admit("127.0.0.3"));
    ASSERT_TRUE(in.Admit("127.0.0.3"));
    // Only the first is old: it goes, though its source has fewer still coming.
    EXPECT_TRUE(in.Admit("127.0.0.4"));
    EXPECT_EQ(in.GaveWay(), 0);
    EXPECT_FALSE(in.Admit("127.0.0.4")) << "the others are new";
    EXPECT_FALSE(in.Admit("127.0.0.3")) << "whatever the newcomer's source";
    // A newcomer whose request had begun to arrive takes a new place after all: of the source with the most, oldest.
    EXPECT_TRUE(in.Admit("127.0.0.5", true));
    // Asks the owner directly, since GaveWay would still find index 0 from before.
    EXPECT_EQ(in.Owners[1]->Dropped, 1);
    time.Move(ConnectionTable::NewPlace - std::chrono::milliseconds(1));
    EXPECT_FALSE(in.Admit("127.0.0.6"));
    // An age of exactly NewPlace is enough. The three places left now belong to three sources, so
    // no source has more than another and the oldest, index 2, goes.
    time.Move(std::chrono::milliseconds(1));
    EXPECT_TRUE(in.Admit("127.0.0.6")) << "once the moment is over, it gives way as before";
    EXPECT_EQ(in.Owners[2]->Dropped, 1);
}

TEST(ConnectionTable, ASourceThatKeepsTakingPlacesShutsNobodyOut) {
    ManualClock time;
    const auto address = [](std::size_t at) { return fmt::format("127.0.{}.{}", 1 + at / 250, 1 + at % 250); };
    // A table full of one silent connection from each of its addresses, each taken again as soon as it is dropped.
    for (const std::size_t places : {32, 128, 512}) {
        ConnectionTable table(places, 1 << 20, 0, time);
        Admitted in(table);
        for (std::size_t at = 0; at < places; ++at)
            ASSERT_TRUE(in.Admit(address(at).c_str()));
        std::size_t taken = 0;
        for (int request = 0; request < 10; ++request) {
            // Without this all the places would still be new, and the newcomer, which has sent
            // nothing, would be refused.
            time.Move(ConnectionTable::NewPlace);
            const bool admitted = in.Admit("127.0.0.2");
            taken += admitted ? 1 : 0;
            // It has its request answered and goes; the one that gave way comes back.
            in.Places.back() = {};
            const int gaveWay = in.GaveWay();
            if (gaveWay >= 0) {
                // Clearing the count lets the next round's GaveWay find that round's drop.
                // Emptying the old place lets the dropped connection leave the table.
                in.Owners[static_cast<std::size_t>(gaveWay)]->Dropped = 0;
                in.Places[static_cast<std::size_t>(gaveWay)] = {};
                // It finds room without dropping anyone, since the newcomer's place has just been
                // given back.
                EXPECT_TRUE(in.Admit(address(static_cast<std::size_t>(gaveWay)).c_str()));
            }
        }
        EXPECT_EQ(taken, 10U) << places << " places";
    }
    // With one place, one address connecting and resetting without pause: the other's request, on its way as it
    // is taken in, takes the place from the flood's newest, and then keeps it from the flood.
    ConnectionTable one(1, 1 << 20, 0, time);
    Admitted in(one);
    for (int count = 0; count < 10; ++count) {
        // Destroys the previous place, so each attempt finds the only one free. The last attempt's
        // place stays taken after the loop.
        in.Places.clear();
        EXPECT_TRUE(in.Admit("127.0.0.1"));
    }
    EXPECT_FALSE(in.Admit("127.0.0.1"));
    ASSERT_TRUE(in.Admit("127.0.0.2", true));
    one.Progress(in.Last(), 40);
    // Once it is being answered it doesn't give way, not even to a newcomer that has begun to
    // send.
    one.Enter(in.Last(), Phase::Answering);
    EXPECT_FALSE(in.Admit("127.0.0.1", true));
}

TEST(ConnectionTable, OnlyThoseStillReadGiveWayWhenSomethingRunsShort) {
    Full full({{"127.0.0.2", Stage::Answering}, {"127.0.0.3", Stage::Coming, 50}, {"127.0.0.4", Stage::Writing}});
    EXPECT_EQ(full.Table.MakeRoom().lock(), full.In.Owners[1]);
    // The two that are left are being answered or written to, so there is nobody to drop and the
    // handle is empty.
    EXPECT_TRUE(full.Table.MakeRoom().expired());
    // The dropped one no longer counts, although its Place still exists.
    EXPECT_EQ(full.Table.Now().Connections, 2U);
}

/// A table of 100 bytes, of which bodies may take 90, and the sources holding what each case gives: those that have
/// stalled first, in their order, and then the others, in theirs, a moment before the asking.
struct Holders {
    struct Holder {
        const char* From;
        std::size_t Bytes;
        Stage Now = Stage::Coming;
        bool Stalled = false;
    };

    // The extra place lets a newcomer in without anyone giving way, so only bytes can run short.
    explicit Holders(const std::vector<Holder>& holders) : Table(holders.size() + 1, 100, 10, Time), In(Table) {
        At.resize(holders.size());
        // The first round is followed by a move of Stalled and the second by one of a millisecond.
        // At the asking the first group has therefore been still for longer than Stalled, the
        // others for one millisecond.
        for (const bool stalled : {true, false}) {
            for (std::size_t at = 0; at < holders.size(); ++at)
                if (holders[at].Stalled == stalled)
                    Hold(at, holders[at]);
            Time.Move(stalled ? ConnectionTable::Stalled : std::chrono::milliseconds(1));
        }
    }

    void Hold(std::size_t at, const Holder& holder) {
        ASSERT_TRUE(In.Admit(holder.From));
        // Stalled holders are admitted before the rest, so the order of admission can differ from
        // the case's. If only the second of two has stalled, At becomes {1, 0}.
        At[at] = In.Owners.size() - 1;
        // Progress follows the bytes held, so holders of 20 and 30 bytes stand at 21 and 31.
        // MakeRoom's choice of the least progress can be foretold from that.
        Table.Progress(In.Last(), holder.Bytes + 1);
        // What is answered holds its answer, what is still coming its body.
        const Use use = holder.Now == Stage::Coming ? Use::Body : Use::Answer;
        EXPECT_TRUE(Table.Book(In.Last(), holder.Bytes, use).Taken);
        if (holder.Now == Stage::Answering)
            Table.Enter(In.Last(), Phase::Answering);
        else if (holder.Now == Stage::Writing)
            Table.Enter(In.Last(), Phase::Writing);
    }
    Id IdOf(std::size_t holder) const { return In.Places[At[holder]].Number(); }
    /// Which holder the connection was.
    int HolderOf(const ConnectionTable::Handle& handle) const {
        // A connection that is none of the holders comes out as their number, which matches no
        // index in a case.
        const auto owner = std::ranges::find(In.Owners, handle.lock());
        return static_cast<int>(std::ranges::find(At, static_cast<std::size_t>(owner - In.Owners.begin())) -
                                At.begin());
    }

    ManualClock Time;
    ConnectionTable Table;
    Admitted In;
    /// Where each holder is among those admitted.
    std::vector<std::size_t> At;
};

TEST(ConnectionTable, ABookingThatDoesNotFitIsMadeRoomForByWhatHasStalledAndThenByTheSourceThatHoldsTheMost) {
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
    using enum Stage;
    // Six bytes are held in all: a body of 84 just reaches the 90, one of 85 would pass it, and an
    // answer of 94 fills the whole 100.
    const std::vector<Holders::Holder> crowd = {{"127.0.1.1", 1}, {"127.0.1.2", 1}, {"127.0.1.3", 1},
                                                {"127.0.1.4", 1}, {"127.0.1.5", 1}, {"127.0.1.6", 1}};
    // With four times 20 held by one source, a body of 40 would make 120 of 90. The source holds
    // 80, more than 40, and loses one; it still holds 60 and loses another; then 40 + 40 fits.
    // Where 95 are held and an answer of 30 is asked for, cutting one of the 20s leaves 105, and
    // the source then holds less than the 30 asked for. That isn't enough, so nothing is cut at
    // all.
    const Case cases[] = {
        {"what fits is taken, however many hold a little", crowd, -1, 84, Use::Body, true, {}},
        {"a body can't take the reserve", crowd, -1, 85, Use::Body, false, {}},
        {"an answer can", crowd, -1, 94, Use::Answer, true, {}},
        {"the one that holds the most gives way", {{"127.0.0.2", 60}, {"127.0.0.3", 20}}, -1, 30, Use::Body, true, {0}},
        {"and again, while it still holds more than the one asking would, the one that moved least lately first",
         {{"127.0.0.2", 20}, {"127.0.0.2", 20}, {"127.0.0.2", 20}, {"127.0.0.2", 20}},
         -1,
         40,
         Use::Body,
         true,
         {0, 1}},
        {"the one asking is refused when it would hold the most",
         {{"127.0.0.2", 50}, {"127.0.0.3", 35}},
         1,
         16,
         Use::Body,
         false,
         {}},
        {"an answer being written gives way as a request does",
         {{"127.0.0.2", 60, Writing}, {"127.0.0.3", 25}},
         -1,
         10,
         Use::Body,
         true,
         {0}},
        {"one with a worker does not", {{"127.0.0.2", 60, Answering}, {"127.0.0.3", 25}}, -1, 10, Use::Body, true, {1}},
        {"nor does the one asking give way to itself",
         {{"127.0.0.2", 40}, {"127.0.0.2", 40}, {"127.0.0.3", 5}},
         0,
         20,
         Use::Body,
         false,
         {}},
        {"nothing is cut unless the cuts make room",
         {{"127.0.0.2", 20}, {"127.0.0.2", 20}, {"127.0.0.4", 55, Answering}},
         -1,
         30,
         Use::Answer,
         false,
         {}},
        {"but an answer being written makes it",
         {{"127.0.0.2", 20}, {"127.0.0.2", 20}, {"127.0.0.4", 55, Writing}},
         -1,
         30,
         Use::Answer,
         true,
         {2}},
        {"what has stalled gives way first, whatever it holds, the longest stalled first",
         {{"127.0.1.1", 15, Coming, true},
          {"127.0.1.2", 15, Writing, true},
          {"127.0.1.3", 15, Coming, true},
          {"127.0.1.4", 15},
          {"127.0.1.5", 15},
          {"127.0.1.6", 15}},
         -1,
         30,
         Use::Body,
         true,
         {0, 1}},
        {"the one asking is never cut, stalled or not",
         {{"127.0.1.1", 30, Coming, true}, {"127.0.1.2", 30, Coming, true}, {"127.0.1.3", 29}},
         0,
         40,
         Use::Answer,
         true,
         {1}},
    };
    for (const Case& one : cases) {
        Holders holders(one.Holding);
        // Kept apart from the holders, so that their indices stay those of the case.
        Admitted newcomer(holders.Table);
        Id asking = 0;
        if (one.Asking < 0) {
            EXPECT_TRUE(newcomer.Admit("127.0.0.200"));
            asking = newcomer.Last();
        } else {
            asking = holders.IdOf(static_cast<std::size_t>(one.Asking));
        }
        // Read after the newcomer is in; it holds nothing yet.
        const std::size_t before = holders.Table.Now().Held;
        const ConnectionTable::Booking booking = holders.Table.Book(asking, one.Bytes, one.For);
        EXPECT_EQ(booking.Taken, one.Taken) << one.What;
        std::vector<int> gaveWay;
        // The order is compared too, since it tells who was chosen first.
        for (const auto& dropped : booking.Dropped)
            gaveWay.push_back(holders.HolderOf(dropped));
        EXPECT_EQ(gaveWay, one.GaveWay) << one.What;
        std::size_t given = 0;
        for (const int at : gaveWay)
            given += one.Holding[static_cast<std::size_t>(at)].Bytes;
        // Cuts and booking must balance: with two of 20 cut for a body of 40, 80 - 40 + 40 is 80
        // again. A refusal must leave the sum untouched.
        EXPECT_EQ(holders.Table.Now().Held, before - given + (one.Taken ? one.Bytes : 0)) << one.What;
    }
}

TEST(ConnectionTable, APlaceGivesBackWhatItHoldsAsItGoesAndIsRefusedOnceDropped) {
    Holders holders({{"127.0.0.2", 20}, {"127.0.0.3", 30}});
    // Noted now, because the place is moved away below and the number is needed even after it has
    // left.
    const Id second = holders.IdOf(1);
    EXPECT_EQ(holders.Table.MakeRoom().lock(), holders.In.Owners[0]) << "the least progress";
    EXPECT_EQ(holders.Table.Now().Held, 30U) << "a dropped one's bytes are given back at once";
    EXPECT_FALSE(holders.Table.Book(holders.IdOf(0), 1, Use::Body).Taken) << "it has been dropped";
    EXPECT_TRUE(holders.Table.Book(holders.IdOf(1), 10, Use::Answer).Taken);
    holders.Table.GiveBack(holders.IdOf(1), Use::Body);
    // The 30 of the body are gone and the 10 of the answer remain, so the two uses are kept apart
    // for one connection.
    EXPECT_EQ(holders.Table.Now().Held, 10U) << "only the body's";
    // A place moves with its connection and leaves the table once, with what it still holds.
    ConnectionTable::Place moved = std::move(holders.In.Places[1]);
    // A place that has been moved from is empty, so destroying it doesn't take the connection out
    // a second time.
    EXPECT_FALSE(holders.In.Places[1]);
    EXPECT_EQ(holders.Table.Open().size(), 2U) << "a dropped one is open until it has closed";
    // Closes the dropped connection; the other stays open through the place that was moved.
    holders.In.Places.clear();
    EXPECT_EQ(holders.Table.Open().size(), 1U);
    EXPECT_EQ(holders.Table.Now().Connections, 1U);
    // Assigning an empty place gives up the old one, along with the 10 bytes it still held.
    moved = {};
    EXPECT_EQ(holders.Table.Now().Held, 0U);
    EXPECT_TRUE(holders.Table.Open().empty());
    EXPECT_FALSE(holders.Table.Book(second, 1, Use::Body).Taken) << "it has left";
}

TEST(ConnectionTable, NewcomersFromManyThreadsAtAFullTableEachFindAPlaceThatCanBeDropped) {
    // Eight threads keeping up to four places each want 32 of these 16, so the table is full again
    // and again and threads drop each other's connections.
    constexpr std::size_t Places = 16;
    ManualClock time;
    ConnectionTable table(Places, 1 << 20, 0, time);
    std::atomic<int> turnedAway = 0;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 8; ++thread)
        threads.emplace_back([&, thread] {
            std::vector<std::pair<ConnectionTable::Place, std::shared_ptr<Connection>>> mine;
            const auto from = ip::make_address_v4(static_cast<ip::address_v4::uint_type>(0x7F000100 + thread));
            for (int count = 0; count < 2'000; ++count) {
                auto owner = std::make_shared<Connection>();
                auto admission = table.Admit(from, owner, count % 2 == 0);
                // Dropped as the server does: outside the lock, through the handle.
                Drop(admission.Dropped);
                if (!admission.Given) {
                    ++turnedAway;
                    continue;
                }
                const Id place = admission.Given.Number();
                // Another thread may have dropped this place by now, so these calls must bear a
                // number that is no longer served. For the same reason the booking's result isn't
                // checked.
                table.Progress(place, static_cast<std::uint64_t>(count % 3) * 1'024);
                table.Book(place, 100, count % 7 == 0 ? Use::Answer : Use::Body);
                // Every tenth is answered and the other multiples of five are written, so some
                // places can't be taken by newcomers.
                if (count % 5 == 0)
                    table.Enter(place, count % 2 == 0 ? Phase::Answering : Phase::Writing);
                mine.emplace_back(std::move(admission.Given), std::move(owner));
                // Gives up the oldest place when there are more than four or when it has been
                // dropped, as a server closes a connection it was told to drop.
                if (mine.size() > 4 || mine.front().second->Dropped > 0)
                    mine.erase(mine.begin());
            }
        });
    // Together these moves make two spans of NewPlace, so places can grow old while the threads
    // are at work.
    for (int move = 0; move < 20; ++move)
        time.Move(ConnectionTable::NewPlace / 10);
    for (std::thread& thread : threads)
        thread.join();
    // Each thread's list is destroyed as it ends, so after joining every place and every byte must
    // have come back.
    EXPECT_EQ(table.Now().Connections, 0U);
    EXPECT_EQ(table.Now().Held, 0U);
    EXPECT_TRUE(table.Open().empty());
    EXPECT_LT(turnedAway, 8 * 2'000);
}

} // namespace
} // namespace server

#pragma once

#include "server/Clock.h"

#include <boost/asio/ip/address.hpp>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace server {

/// A connection as the table sees it: something that can be told to close.
class Closable {
public:
    virtual ~Closable() = default;
    /// From any thread, never under the table's lock: the connection closes soon after, on its own thread, which is
    /// also where `self`, the connection itself, is let go of.
    virtual void Drop(std::shared_ptr<Closable> self) = 0;
};

/// The connections open at once and the bytes that their requests and answers hold, shared between the places that
/// they come from. It decides whom to drop and says so; the caller drops them, outside its lock. It knows no sockets.
/// For any thread. Its times are those of the clock that it is given, read under its lock, so that the order in which
/// places are given is also the order of their times.
///
/// A newcomer at a full table takes the place of, in this order: a refused request whose answer has been given and
/// whose rest is being read and dropped, oldest first; a connection that has sent nothing yet and is no longer new, of
/// the source with the most requests still being read, oldest first; and, while there is no connection left that has
/// sent nothing, a request still coming, the one that has come the least among those of every source tied for the most
/// requests still being read. A place is new for `NewPlace` after it is given: long enough for a request on its way
/// to arrive. It is kept from a newcomer that has sent nothing itself, which is turned away, or may wait as long for
/// its first bytes; a newcomer whose request has begun to arrive before it was taken in may take it. A request that is
/// whole, or being answered, is never dropped for a newcomer.
///
/// Bytes are booked as they are held. A booking that fits in what is free is taken. When it does not fit, those that
/// can give way make room: a request still coming or an answer still being written, never the one asking nor one
/// with a worker. First those that have not moved for `Stalled`, the one that has moved least lately first, whatever
/// they hold; then the source that holds the most gives up its own, the one that has moved least lately first, and
/// goes on while it holds more than the one asking would. The room is found before anything is cut: when those cuts
/// can't make it, nothing is cut and the booking is refused.
class ConnectionTable {
public:
    using Id = std::uint64_t;
    using Handle = std::weak_ptr<Closable>;
    using Time = Clock::Time;

    /// How long a place given to a connection that has sent nothing is kept from newcomers that have sent nothing.
    static constexpr std::chrono::milliseconds NewPlace{250};
    /// How many newcomers may wait for their first bytes at once, at the least: as many as there are places, or this
    /// many at a small table.
    static constexpr std::size_t FewestWaiting = 64;
    /// How long a request or an answer may go without moving before it gives way to any booking that doesn't fit.
    static constexpr std::chrono::milliseconds Stalled{500};

    /// What a booking is for. A body may not take the reserve that is kept for the answers.
    enum class Use : std::uint8_t { Body, Answer };

    /// Where a connection stands, as far as the table is concerned.
    enum class Phase : std::uint8_t {
        /// Its request is still coming: it may give way to a newcomer, and to a booking once it holds bytes.
        Reading,
        /// Its request is whole, and is with a worker or answered at once: it never gives way.
        Answering,
        /// Its answer is being written: it may give way to a booking while that answer is booked.
        Writing,
        /// Its request was refused and answered, and what is left of it is read and dropped: it gives way first.
        Draining,
    };

    /// A connection's place in the table, from the moment that it is given until it is destroyed, when the connection
    /// leaves the table with all that it held. For the one thread that the connection lives on.
    class Place {
    public:
        Place() = default;
        Place(Place&& other) noexcept;
        Place& operator=(Place&& other) noexcept;
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        ~Place();

        explicit operator bool() const { return table_ != nullptr; }
        /// For a thread of another's, such as a worker booking its answer: what it asks with a place that has left
        /// the table is refused.
        Id Number() const { return id_; }
        ConnectionTable& Table() const { return *table_; }

    private:
        friend class ConnectionTable;
        Place(ConnectionTable& table, Id id) : table_(&table), id_(id) {}

        ConnectionTable* table_ = nullptr;
        Id id_ = 0;
    };

    struct Admission {
        /// Empty when the newcomer is turned away.
        Place Given;
        /// The connection that gave way to it, if any.
        Handle Dropped;
        /// When it was turned away only for having sent nothing yet: it would be taken once its request arrives.
        bool OnceItSends = false;
    };

    /// A newcomer's turn to wait for its first bytes without a place, held until it is destroyed: one for each
    /// source at a time, and no more of them than there are places or `FewestWaiting`, so that a flood of silent
    /// newcomers can't hold them all, nor hold descriptors without end. For the one thread that the newcomer lives on.
    class Wait {
    public:
        Wait() = default;
        Wait(Wait&& other) noexcept;
        Wait& operator=(Wait&& other) noexcept;
        Wait(const Wait&) = delete;
        Wait& operator=(const Wait&) = delete;
        ~Wait();

        explicit operator bool() const { return table_ != nullptr; }

    private:
        friend class ConnectionTable;
        Wait(ConnectionTable& table, boost::asio::ip::address source) : table_(&table), source_(source) {}

        ConnectionTable* table_ = nullptr;
        boost::asio::ip::address source_;
    };

    struct Booking {
        bool Taken = false;
        /// The connections that gave way to it; none when it was refused.
        std::vector<Handle> Dropped;
    };

    struct Figures {
        /// Those that have a place and have not been dropped.
        std::size_t Connections = 0;
        std::size_t Held = 0;
        std::size_t Draining = 0;
        /// Newcomers waiting for their first bytes, without a place.
        std::size_t Waiting = 0;
    };

    /// `clock` must outlive it.
    ConnectionTable(std::size_t connections, std::size_t bytes, std::size_t reserve, const Clock& clock);
    ~ConnectionTable();
    ConnectionTable(const ConnectionTable&) = delete;
    ConnectionTable& operator=(const ConnectionTable&) = delete;

    /// Where a connection counts as coming from: its IPv4 address, or the /64 of its IPv6 one, which one client
    /// usually has whole.
    static boost::asio::ip::address SourceOf(const boost::asio::ip::address& from);

    /// Takes a connection, in the place of another when the table is full. `owner` is how it is dropped later;
    /// `sentAlready` says whether bytes of its request had arrived before it was taken in.
    Admission Admit(const boost::asio::ip::address& from, Handle owner, bool sentAlready);
    /// A turn to wait for a newcomer's first bytes, or none when its source has one already or they are all taken.
    Wait WaitFor(const boost::asio::ip::address& from);
    /// Frees a place, as a full table does for a newcomer that has sent something, when the process has run out of
    /// something that every connection takes. The connection to drop, if any.
    Handle MakeRoom();

    /// The bytes of its request that have arrived so far: it has moved.
    void Progress(Id place, std::uint64_t received);
    /// Bytes of its answer have been handed to the socket, and more are still to go: it is being written, and has
    /// moved.
    void Sent(Id place);
    void Enter(Id place, Phase phase);

    Booking Book(Id place, std::size_t bytes, Use use);
    /// It no longer holds what it booked for that use.
    void GiveBack(Id place, Use use);

    /// Every connection that has a place, those already told to close included, as for a stop.
    std::vector<Handle> Open() const;
    Figures Now() const;

private:
    struct Entry {
        boost::asio::ip::address From;
        Handle Owner;
        Phase Now = Phase::Reading;
        bool Dropped = false;
        Time Given;
        /// When it last moved: when it was given its place, and since when its bytes last came or went.
        Time Moved;
        std::uint64_t Progress = 0;
        std::size_t Body = 0;
        std::size_t Answer = 0;

        std::size_t Held() const { return Body + Answer; }
        /// Whether it would give way to a booking.
        bool Yields() const {
            return !Dropped && Held() > 0 && (Now == Phase::Writing || (Now == Phase::Reading && Progress > 0));
        }
    };
    using Moment = std::pair<Time, Id>;

    struct Source {
        /// Dropped ones too, until they have left.
        std::size_t Entries = 0;
        std::size_t Held = 0;
        /// Of those still being read: those that have sent nothing, oldest first, and the others by their progress.
        std::set<Id> Silent;
        std::set<std::pair<std::uint64_t, Id>> Coming;
        /// Those that would give way to a booking, the one that has moved least lately first.
        std::set<Moment> Yielding;

        std::size_t Reading() const { return Silent.size() + Coming.size(); }
    };
    using Sources = std::map<boost::asio::ip::address, Source>;

    /// How a source stands among those to drop from for a newcomer, least first: sources with more requests still
    /// being read sort first, so their count is kept as what it falls short of the largest count there can be; among
    /// those tied, by the progress and then the id of the source's own entry that would go first, so the oldest.
    using Rank = std::tuple<std::size_t, std::uint64_t, Id>;

    Entry* Find(Id place);
    /// The entry that gives way to a newcomer, if any.
    std::optional<Id> Victim(Time now, bool sentAlready) const;
    /// Puts the entry into the orders that its state puts it in, and its source where it then belongs among them.
    void Index(Id place, const Entry& entry, Source& source);
    /// Takes it out of them, before a change.
    void Unindex(Id place, const Entry& entry, Source& source);
    void RankSource(Source& source, bool add);
    /// Changes what is known of a connection that is still there, with the time, and puts it where it then belongs.
    template <class Change>
    void Update(Id place, Change change);
    void SetHeld(Source& source, const boost::asio::ip::address& from, std::size_t held);
    /// Changes what the entry holds for one use.
    void Hold(Id place, Entry& entry, Use use, std::size_t bytes);
    /// Drops the entry, and gives back at once what it holds.
    Handle DropLocked(Id place);
    /// Those to cut so that `needed` more bytes are free, or none when they can't make it.
    std::vector<Id> Cuts(Id asking, const Entry& asker, std::size_t wouldHold, std::size_t needed, Time now) const;
    void Leave(Id place);
    void StopWaiting(const boost::asio::ip::address& source);

    const std::size_t connections_;
    const std::size_t bytes_;
    const std::size_t reserve_;
    const Clock& clock_;

    mutable std::mutex lock_;
    std::unordered_map<Id, Entry> entries_;
    Sources sources_;
    std::set<Id> draining_;
    std::set<Rank> silent_;
    std::set<Rank> coming_;
    /// Every entry that would give way to a booking, the one that has moved least lately first.
    std::set<Moment> yielding_;
    /// The sources that hold any bytes, by how many.
    std::set<std::pair<std::size_t, boost::asio::ip::address>> byHeld_;
    Id nextId_ = 0;
    /// The entries that are not dropped.
    std::size_t open_ = 0;
    std::size_t held_ = 0;
    /// The sources of the newcomers waiting for their first bytes.
    std::set<boost::asio::ip::address> waiting_;
};

/// Drops the connection, if it is still there.
inline void Drop(const ConnectionTable::Handle& handle) {
    if (std::shared_ptr<Closable> connection = handle.lock()) {
        // Reached before the handle moves into the call, which may take the last that keeps it.
        Closable& closable = *connection;
        closable.Drop(std::move(connection));
    }
}

} // namespace server

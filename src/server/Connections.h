#pragma once

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <deque>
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
/// For any thread.
///
/// A newcomer at a full table takes the place of, in this order: a refused request whose answer has been given and
/// whose rest is being read and dropped, oldest first; a connection that has sent nothing yet, of the source with the
/// most requests still coming, oldest first; a request still coming, the one that has come the least among those of
/// every source tied for the most requests still coming. A request that is whole, or being answered, is never dropped;
/// nor is one that has sent nothing for a newcomer whose source has taken more of the last places given than the one
/// to drop has taken of them and holds: that newcomer is turned away.
///
/// Bytes are booked as they are held. A booking that fits in what is free is taken. When it does not fit, the source
/// that holds the most gives up a request still coming, unless the one asking would then hold as much itself: it is
/// then refused.
class ConnectionTable {
public:
    using Id = std::uint64_t;
    using Handle = std::weak_ptr<Closable>;

    /// What a booking is for. A body may not take the reserve that is kept for the answers.
    enum class Use : std::uint8_t { Body, Answer };

    struct Admission {
        /// None when the table is full of requests that can't give way.
        std::optional<Id> Place;
        /// The connection that gave way to it, if any.
        Handle Dropped;
    };

    struct Booking {
        bool Taken = false;
        /// The connections that gave way to it, whether or not it was taken.
        std::vector<Handle> Dropped;
    };

    struct Figures {
        std::size_t Connections = 0;
        std::size_t Held = 0;
    };

    ConnectionTable(std::size_t connections, std::size_t bytes, std::size_t reserve);

    /// Where a connection counts as coming from: its IPv4 address, or the /64 of its IPv6 one, which one client
    /// usually has whole.
    static boost::asio::ip::address SourceOf(const boost::asio::ip::address& from);

    /// Takes a connection, in the place of another when the table is full. `owner` is how it is dropped later.
    Admission Admit(const boost::asio::ip::address& from, Handle owner);
    /// Frees a place, as a full table does for a newcomer, when the process has run out of something that every
    /// connection takes. The connection to drop, if any.
    Handle MakeRoom();

    /// The bytes of its request that have arrived so far.
    void Progress(Id place, std::uint64_t received);
    /// Its request is whole and is being answered: it no longer gives way.
    void Answering(Id place);
    /// Its request was refused and answered, and what is left of it is read and dropped: it gives way first.
    void Draining(Id place);

    Booking Book(Id place, std::size_t bytes, Use use);
    /// It no longer holds what it booked, as when its request is refused and the body read so far is dropped.
    void GiveBack(Id place);
    /// Once it is closed, with all that it held.
    void Leave(Id place);

    Figures Now() const;

private:
    enum class State : std::uint8_t { Reading, Answering, Draining, Dropped };

    struct Entry {
        boost::asio::ip::address From;
        Handle Owner;
        State Now = State::Reading;
        std::uint64_t Progress = 0;
        std::size_t Held = 0;
    };

    struct Source {
        /// Dropped ones too, until they have left.
        std::size_t Entries = 0;
        std::size_t Held = 0;
        /// Of those still being read: those that have sent nothing, oldest first, and the others by their progress.
        std::set<Id> Silent;
        std::set<std::pair<std::uint64_t, Id>> Coming;
        /// Those still being read that hold bytes, by how many.
        std::set<std::pair<std::size_t, Id>> Holding;

        std::size_t Reading() const { return Silent.size() + Coming.size(); }
    };
    using Sources = std::map<boost::asio::ip::address, Source>;

    /// A source's rank among those to drop from: the most requests still coming first (so their count is kept as
    /// what it falls short of the largest), then the entry that would go first.
    using Rank = std::tuple<std::size_t, std::uint64_t, Id>;

    /// Whether the newcomer's source has taken more of the places given last than the victim's has taken of them and
    /// holds together, so that a source that keeps taking places can't keep taking one that another was given a moment
    /// ago, before the bytes that it has on the way arrive. Only a connection that has sent nothing is kept so.
    bool TakesTooMany(const boost::asio::ip::address& newcomer, const Entry& victim) const;
    /// Notes the source of a place given.
    void Remember(const boost::asio::ip::address& source);
    Entry* Find(Id place);
    /// The entry that gives way to a newcomer, if any.
    std::optional<Id> Victim() const;
    /// Puts the entry into the orders that its state puts it in, and its source where it then belongs among them.
    void Index(Id place, const Entry& entry, Source& source);
    /// Takes it out of them, before a change.
    void Unindex(Id place, const Entry& entry, Source& source);
    void RankSource(Source& source, bool add);
    void Move(Id place, State to);
    void SetHeld(Source& source, const boost::asio::ip::address& from, std::size_t held);
    /// Gives back what the entry holds.
    void Release(Entry& entry, Source& source);
    /// Drops the entry; its bytes are given back at once if `release`, else once it has left.
    Handle DropLocked(Id place, bool release);
    /// Drops a request still coming of the source that holds the most, if that is more than the one asking would
    /// hold with what it asks for.
    std::optional<Handle> CutGreediest(const boost::asio::ip::address& asking, std::size_t wouldHold);

    const std::size_t connections_;
    const std::size_t bytes_;
    const std::size_t reserve_;

    mutable std::mutex lock_;
    std::unordered_map<Id, Entry> entries_;
    Sources sources_;
    std::set<Id> draining_;
    std::set<Rank> silent_;
    std::set<Rank> coming_;
    /// The sources that hold any bytes, by how many.
    std::set<std::pair<std::size_t, boost::asio::ip::address>> byHeld_;
    Id nextId_ = 0;
    /// The entries that are not dropped.
    std::size_t open_ = 0;
    std::size_t held_ = 0;
    /// The sources of the places given last, oldest first, and how many of them each has.
    static constexpr std::size_t RecentPlaces = 64;
    std::deque<boost::asio::ip::address> recent_;
    std::map<boost::asio::ip::address, std::size_t> recentCounts_;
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

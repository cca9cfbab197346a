/*
 * Keeps count of the open connections and of the memory they hold, and picks which to drop when
 * either runs out. Admit and Book drop others to make room and return the handles of their owners;
 * nothing is called on an owner here. A dropped entry gives back its share at once but stays
 * listed until its Place leaves. Sorted sets keep the candidates in order under copies of an
 * entry's values, so an entry is taken out of them before those values change and put back after.
 * One lock guards it all.
 */
#include "server/Connections.h"

#include <algorithm>
#include <limits>
#include <queue>
#include <unordered_set>
#include <utility>

namespace server {

namespace ip = boost::asio::ip;

// The one moved from is left without a table, so that just one Place gives up the id when it ends.
ConnectionTable::Place::Place(Place&& other) noexcept : table_(std::exchange(other.table_, nullptr)), id_(other.id_) {}

ConnectionTable::Place& ConnectionTable::Place::operator=(Place&& other) noexcept {
    if (this != &other) {
        if (table_ != nullptr)
            table_->Leave(id_);
        table_ = std::exchange(other.table_, nullptr);
        id_ = other.id_;
    }
    return *this;
}

ConnectionTable::Place::~Place() {
    if (table_ != nullptr)
        table_->Leave(id_);
}

ConnectionTable::Wait::Wait(Wait&& other) noexcept
    : table_(std::exchange(other.table_, nullptr)), source_(other.source_) {}

ConnectionTable::Wait& ConnectionTable::Wait::operator=(Wait&& other) noexcept {
    if (this != &other) {
        if (table_ != nullptr)
            table_->StopWaiting(source_);
        table_ = std::exchange(other.table_, nullptr);
        source_ = other.source_;
    }
    return *this;
}

ConnectionTable::Wait::~Wait() {
    if (table_ != nullptr)
        table_->StopWaiting(source_);
}

// The reserve is capped so that bytes_ - reserve_ in Book can't wrap below zero: 100 bytes with a
// reserve of 150 leave 0 for bodies.
ConnectionTable::ConnectionTable(std::size_t connections, std::size_t bytes, std::size_t reserve, const Clock& clock)
    : connections_(connections), bytes_(bytes), reserve_(std::min(reserve, bytes)), clock_(clock) {}

ConnectionTable::~ConnectionTable() = default;

// An IPv4 address mapped into IPv6 counts as the plain IPv4 one, and IPv6 addresses that share
// their first 64 bits count as one source, so changing the rest of the address does not make a new
// one.
ip::address ConnectionTable::SourceOf(const ip::address& from) {
    if (!from.is_v6())
        return from;
    const ip::address_v6 v6 = from.to_v6();
    if (v6.is_v4_mapped())
        return ip::make_address_v4(ip::v4_mapped, v6);
    constexpr std::size_t NetworkBytes = 8;
    ip::address_v6::bytes_type bytes = v6.to_bytes();
    std::fill(bytes.begin() + NetworkBytes, bytes.end(), 0);
    return ip::address_v6(bytes);
}

ConnectionTable::Admission ConnectionTable::Admit(const ip::address& from, Handle owner, bool sentAlready) {
    const std::scoped_lock locked(lock_);
    Admission admission;
    const Time now = clock_.Now();
    if (open_ >= connections_) {
        const std::optional<Id> victim = Victim(now, sentAlready);
        if (!victim) {
            // Tells the caller that the refusal hangs on the newcomer's silence alone: had it sent
            // something, a victim would be found.
            admission.OnceItSends = !sentAlready && Victim(now, true).has_value();
            return admission;
        }
        admission.Dropped = DropLocked(*victim);
    }
    // Ids rise and are not used again, so a lower id is an older place, and a late call for one
    // that left finds nothing.
    const Id place = nextId_++;
    Entry& entry =
        entries_.emplace(place, Entry{.From = SourceOf(from), .Owner = std::move(owner), .Given = now, .Moved = now})
            .first->second;
    Source& source = sources_.try_emplace(entry.From).first->second;
    ++source.Entries;
    ++open_;
    Index(place, entry, source);
    admission.Given = Place(*this, place);
    return admission;
}

ConnectionTable::Wait ConnectionTable::WaitFor(const ip::address& from) {
    const std::scoped_lock locked(lock_);
    const ip::address source = SourceOf(from);
    // The size is tested first, so a full set takes no new source. A source that waits already
    // gets an empty Wait, whose end does not touch the first one's.
    if (waiting_.size() >= std::max(connections_, FewestWaiting) || !waiting_.insert(source).second)
        return {};
    return {*this, source};
}

void ConnectionTable::StopWaiting(const ip::address& source) {
    const std::scoped_lock locked(lock_);
    waiting_.erase(source);
}

ConnectionTable::Handle ConnectionTable::MakeRoom() {
    const std::scoped_lock locked(lock_);
    const std::optional<Id> victim = Victim(clock_.Now(), true);
    return victim ? DropLocked(*victim) : Handle{};
}

// Places being drained go first, then a silent one given at least NewPlace ago, then, for somebody
// who has sent already, a newer silent one. Only when none is silent does one go that is still
// coming in, the least far along of the source with the most being read. A place that is answering
// or writing is never chosen here.
std::optional<ConnectionTable::Id> ConnectionTable::Victim(Time now, bool sentAlready) const {
    if (!draining_.empty())
        return *draining_.begin();
    // Within a group of sources tied for the most still being read, the first holds the oldest of them, so when that
    // one is new, so are the others of the group.
    for (auto group = silent_.begin(); group != silent_.end();) {
        const Id oldest = std::get<2>(*group);
        if (entries_.at(oldest).Given + NewPlace <= now)
            return oldest;
        const std::size_t shortfall = std::get<0>(*group);
        // Jumps over the rest of the tied group: with ranks for sources with 3, 3 and 1 places
        // being read, a new first one leads straight to the third.
        group = silent_.lower_bound({shortfall + 1, 0, 0});
    }
    if (!silent_.empty())
        return sentAlready ? std::optional<Id>(std::get<2>(*silent_.begin())) : std::nullopt;
    if (!coming_.empty())
        return std::get<2>(*coming_.begin());
    return std::nullopt;
}

ConnectionTable::Entry* ConnectionTable::Find(Id place) {
    const auto found = entries_.find(place);
    return found == entries_.end() ? nullptr : &found->second;
}

void ConnectionTable::RankSource(Source& source, bool add) {
    // The sets sort upwards, so the count is turned round to put the source with the most being
    // read first: 3 gives a smaller shortfall than 1.
    const std::size_t shortfall = std::numeric_limits<std::size_t>::max() - source.Reading();
    const auto change = [add](std::set<Rank>& ranks, const Rank& rank) {
        if (add)
            ranks.insert(rank);
        else
            ranks.erase(rank);
    };
    if (!source.Silent.empty())
        change(silent_, {shortfall, 0, *source.Silent.begin()});
    if (!source.Coming.empty())
        change(coming_, {shortfall, source.Coming.begin()->first, source.Coming.begin()->second});
}

void ConnectionTable::Index(Id place, const Entry& entry, Source& source) {
    RankSource(source, false);
    if (!entry.Dropped && entry.Now == Phase::Reading) {
        if (entry.Progress == 0)
            source.Silent.insert(place);
        else
            source.Coming.emplace(entry.Progress, place);
    } else if (!entry.Dropped && entry.Now == Phase::Draining) {
        draining_.insert(place);
    }
    if (entry.Yields()) {
        source.Yielding.emplace(entry.Moved, place);
        yielding_.emplace(entry.Moved, place);
    }
    RankSource(source, true);
}

void ConnectionTable::Unindex(Id place, const Entry& entry, Source& source) {
    RankSource(source, false);
    source.Silent.erase(place);
    source.Coming.erase({entry.Progress, place});
    source.Yielding.erase({entry.Moved, place});
    yielding_.erase({entry.Moved, place});
    draining_.erase(place);
    RankSource(source, true);
}

void ConnectionTable::SetHeld(Source& source, const ip::address& from, std::size_t held) {
    // byHeld_ is sorted by the amount, so the old pair must go before the amount changes; a source
    // that holds nothing is not listed.
    if (source.Held > 0)
        byHeld_.erase({source.Held, from});
    source.Held = held;
    if (held > 0)
        byHeld_.emplace(held, from);
}

void ConnectionTable::Hold(Id place, Entry& entry, Use use, std::size_t bytes) {
    Source& source = sources_.at(entry.From);
    Unindex(place, entry, source);
    std::size_t& held = use == Use::Body ? entry.Body : entry.Answer;
    // Sets the amount for this use rather than adding to it: with 100 held in all, a body going
    // from 30 to 50 makes 120.
    held_ = held_ - held + bytes;
    SetHeld(source, entry.From, source.Held - held + bytes);
    held = bytes;
    Index(place, entry, source);
}

// Expects the lock to be held and the place not to be dropped yet, or open_ would be lowered
// twice.
ConnectionTable::Handle ConnectionTable::DropLocked(Id place) {
    Entry& entry = entries_.at(place);
    Source& source = sources_.at(entry.From);
    Unindex(place, entry, source);
    entry.Dropped = true;
    --open_;
    // A dropped entry is in none of the orders, so what it holds is given back without them.
    held_ -= entry.Held();
    SetHeld(source, entry.From, source.Held - entry.Held());
    entry.Body = 0;
    entry.Answer = 0;
    return entry.Owner;
}

template <class Change>
void ConnectionTable::Update(Id place, Change change) {
    const std::scoped_lock locked(lock_);
    Entry* const entry = Find(place);
    if (entry == nullptr || entry->Dropped)
        return;
    Source& source = sources_.at(entry->From);
    Unindex(place, *entry, source);
    change(*entry, clock_.Now());
    Index(place, *entry, source);
}

void ConnectionTable::Progress(Id place, std::uint64_t received) {
    Update(place, [received](Entry& entry, Time now) {
        if (entry.Now != Phase::Reading)
            return;
        entry.Progress = received;
        entry.Moved = now;
    });
}

void ConnectionTable::Sent(Id place) {
    // Often, for an answer that moves: only the orders of what gives way to a booking change.
    const std::scoped_lock locked(lock_);
    Entry* const entry = Find(place);
    if (entry == nullptr || entry->Dropped)
        return;
    Source& source = sources_.at(entry->From);
    // The orders are keyed by the old Moved, so these must be erased before it is set.
    source.Yielding.erase({entry->Moved, place});
    yielding_.erase({entry->Moved, place});
    if (entry->Now == Phase::Answering)
        entry->Now = Phase::Writing;
    entry->Moved = clock_.Now();
    if (entry->Yields()) {
        source.Yielding.emplace(entry->Moved, place);
        yielding_.emplace(entry->Moved, place);
    }
}

void ConnectionTable::Enter(Id place, Phase phase) {
    Update(place, [phase](Entry& entry, Time now) {
        entry.Now = phase;
        entry.Moved = now;
    });
}

std::vector<ConnectionTable::Id> ConnectionTable::Cuts(Id asking, const Entry& asker, std::size_t wouldHold,
                                                       std::size_t needed, Time now) const {
    std::vector<Id> cuts;
    std::unordered_set<Id> chosen;
    std::size_t freed = 0;
    // byHeld_ still shows the amounts from before any cut, so what the first pass takes from each
    // source is kept here and subtracted below.
    std::map<ip::address, std::size_t> givenUp;
    const auto cut = [&](Id place) {
        const Entry& entry = entries_.at(place);
        cuts.push_back(place);
        chosen.insert(place);
        freed += entry.Held();
        givenUp[entry.From] += entry.Held();
        return freed >= needed;
    };
    // What has stalled holds memory that those whose bytes are moving need.
    for (const auto& [moved, place] : yielding_) {
        if (moved + Stalled > now)
            break;
        if (place != asking && cut(place))
            return cuts;
    }
    // Then the greediest, for as long as it holds more than the one asking would.
    std::priority_queue<std::pair<std::size_t, ip::address>> greediest;
    for (auto at = byHeld_.rbegin(); at != byHeld_.rend() && at->first > wouldHold; ++at) {
        const auto given = givenUp.find(at->second);
        const std::size_t holds = at->first - (given == givenUp.end() ? 0 : given->second);
        if (at->second != asker.From && holds > wouldHold)
            greediest.emplace(holds, at->second);
    }
    while (!greediest.empty()) {
        auto [holds, from] = greediest.top();
        greediest.pop();
        const Source& source = sources_.at(from);
        const auto next =
            std::ranges::find_if(source.Yielding, [&](const Moment& one) { return !chosen.contains(one.second); });
        if (next == source.Yielding.end())
            continue;
        const std::size_t giving = entries_.at(next->second).Held();
        if (cut(next->second))
            return cuts;
        // A source goes back in the queue only while it still holds more: if the asker's source
        // would hold 40, one at 100 that gives 30 returns with 70, and after giving 50 more, at
        // 20, it does not.
        if (holds - giving > wouldHold)
            greediest.emplace(holds - giving, from);
    }
    // Too little could be freed, so nothing is dropped at all.
    return {};
}

ConnectionTable::Booking ConnectionTable::Book(Id place, std::size_t bytes, Use use) {
    const std::scoped_lock locked(lock_);
    Booking booking;
    Entry* const entry = Find(place);
    if (entry == nullptr || entry->Dropped)
        return booking;
    // Bodies must leave the reserve free for answers: of 100 bytes with 20 in reserve, bodies stop
    // at 80 held in all, answers at 100.
    const std::size_t limit = use == Use::Body ? bytes_ - reserve_ : bytes_;
    if (bytes > limit)
        return booking;
    if (held_ + bytes > limit) {
        const std::vector<Id> cuts =
            Cuts(place, *entry, sources_.at(entry->From).Held + bytes, held_ + bytes - limit, clock_.Now());
        if (cuts.empty())
            return booking;
        // The asker's own place is never among the cuts, so entry stays valid and undropped.
        for (const Id cut : cuts)
            booking.Dropped.push_back(DropLocked(cut));
    }
    Hold(place, *entry, use, (use == Use::Body ? entry->Body : entry->Answer) + bytes);
    booking.Taken = true;
    return booking;
}

void ConnectionTable::GiveBack(Id place, Use use) {
    const std::scoped_lock locked(lock_);
    if (Entry* const entry = Find(place))
        Hold(place, *entry, use, 0);
}

void ConnectionTable::Leave(Id place) {
    const std::scoped_lock locked(lock_);
    const auto found = entries_.find(place);
    if (found == entries_.end())
        return;
    Entry& entry = found->second;
    if (!entry.Dropped)
        DropLocked(place);
    // Looked up before the erase, which ends the entry that From belongs to.
    const auto source = sources_.find(entry.From);
    entries_.erase(found);
    if (--source->second.Entries == 0)
        sources_.erase(source);
}

std::vector<ConnectionTable::Handle> ConnectionTable::Open() const {
    const std::scoped_lock locked(lock_);
    std::vector<Handle> open;
    open.reserve(entries_.size());
    // Dropped entries whose Place has not left yet are included, unlike in the Connections figure
    // below.
    for (const auto& [_, entry] : entries_)
        open.push_back(entry.Owner);
    return open;
}

ConnectionTable::Figures ConnectionTable::Now() const {
    const std::scoped_lock locked(lock_);
    return {.Connections = open_, .Held = held_, .Draining = draining_.size(), .Waiting = waiting_.size()};
}

} // namespace server

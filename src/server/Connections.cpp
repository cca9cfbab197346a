#include "server/Connections.h"

#include <algorithm>
#include <limits>

namespace server {

namespace ip = boost::asio::ip;

ConnectionTable::ConnectionTable(std::size_t connections, std::size_t bytes, std::size_t reserve)
    : connections_(connections), bytes_(bytes), reserve_(std::min(reserve, bytes)) {}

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

ConnectionTable::Admission ConnectionTable::Admit(const ip::address& from, Handle owner) {
    const std::scoped_lock locked(lock_);
    Admission admission;
    const ip::address coming = SourceOf(from);
    if (open_ >= connections_) {
        const std::optional<Id> victim = Victim();
        if (!victim || TakesTooMany(coming, entries_.at(*victim)))
            return admission;
        admission.Dropped = DropLocked(*victim, false);
    }
    Remember(coming);
    const Id place = nextId_++;
    Entry& entry = entries_.emplace(place, Entry{.From = coming, .Owner = std::move(owner)}).first->second;
    Source& source = sources_.try_emplace(entry.From).first->second;
    ++source.Entries;
    ++open_;
    Index(place, entry, source);
    admission.Place = place;
    return admission;
}

bool ConnectionTable::TakesTooMany(const ip::address& newcomer, const Entry& victim) const {
    if (victim.Now != State::Reading || victim.Progress != 0 || victim.From == newcomer)
        return false;
    const auto taken = [this](const ip::address& from) {
        const auto found = recentCounts_.find(from);
        return found == recentCounts_.end() ? std::size_t{0} : found->second;
    };
    return taken(newcomer) > taken(victim.From) + sources_.at(victim.From).Reading();
}

void ConnectionTable::Remember(const ip::address& source) {
    recent_.push_back(source);
    ++recentCounts_[source];
    if (recent_.size() <= RecentPlaces)
        return;
    const auto oldest = recentCounts_.find(recent_.front());
    if (--oldest->second == 0)
        recentCounts_.erase(oldest);
    recent_.pop_front();
}

ConnectionTable::Handle ConnectionTable::MakeRoom() {
    const std::scoped_lock locked(lock_);
    const std::optional<Id> victim = Victim();
    return victim ? DropLocked(*victim, false) : Handle{};
}

std::optional<ConnectionTable::Id> ConnectionTable::Victim() const {
    if (!draining_.empty())
        return *draining_.begin();
    if (!silent_.empty())
        return std::get<2>(*silent_.begin());
    if (!coming_.empty())
        return std::get<2>(*coming_.begin());
    return std::nullopt;
}

ConnectionTable::Entry* ConnectionTable::Find(Id place) {
    const auto found = entries_.find(place);
    return found == entries_.end() ? nullptr : &found->second;
}

void ConnectionTable::RankSource(Source& source, bool add) {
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
    if (entry.Now == State::Reading) {
        if (entry.Progress == 0)
            source.Silent.insert(place);
        else
            source.Coming.emplace(entry.Progress, place);
        if (entry.Held > 0)
            source.Holding.emplace(entry.Held, place);
    } else if (entry.Now == State::Draining) {
        draining_.insert(place);
    }
    RankSource(source, true);
}

void ConnectionTable::Unindex(Id place, const Entry& entry, Source& source) {
    RankSource(source, false);
    source.Silent.erase(place);
    source.Coming.erase({entry.Progress, place});
    source.Holding.erase({entry.Held, place});
    draining_.erase(place);
    RankSource(source, true);
}

void ConnectionTable::SetHeld(Source& source, const ip::address& from, std::size_t held) {
    if (source.Held > 0)
        byHeld_.erase({source.Held, from});
    source.Held = held;
    if (held > 0)
        byHeld_.emplace(held, from);
}

void ConnectionTable::Release(Entry& entry, Source& source) {
    held_ -= entry.Held;
    SetHeld(source, entry.From, source.Held - entry.Held);
    entry.Held = 0;
}

ConnectionTable::Handle ConnectionTable::DropLocked(Id place, bool release) {
    Entry& entry = entries_.at(place);
    Source& source = sources_.at(entry.From);
    Unindex(place, entry, source);
    entry.Now = State::Dropped;
    --open_;
    if (release)
        Release(entry, source);
    return entry.Owner;
}

void ConnectionTable::Progress(Id place, std::uint64_t received) {
    const std::scoped_lock locked(lock_);
    Entry* const entry = Find(place);
    if (entry == nullptr || entry->Now != State::Reading)
        return;
    Source& source = sources_.at(entry->From);
    Unindex(place, *entry, source);
    entry->Progress = received;
    Index(place, *entry, source);
}

void ConnectionTable::Move(Id place, State to) {
    const std::scoped_lock locked(lock_);
    Entry* const entry = Find(place);
    if (entry == nullptr || entry->Now == State::Dropped)
        return;
    Source& source = sources_.at(entry->From);
    Unindex(place, *entry, source);
    entry->Now = to;
    Index(place, *entry, source);
}

void ConnectionTable::Answering(Id place) {
    Move(place, State::Answering);
}

void ConnectionTable::Draining(Id place) {
    Move(place, State::Draining);
}

std::optional<ConnectionTable::Handle> ConnectionTable::CutGreediest(const ip::address& asking, std::size_t wouldHold) {
    for (auto at = byHeld_.rbegin(); at != byHeld_.rend() && at->first > wouldHold; ++at) {
        if (at->second == asking)
            continue;
        const Source& source = sources_.at(at->second);
        // Bytes of answers being written can't be had back until they are sent.
        if (!source.Holding.empty())
            return DropLocked(source.Holding.rbegin()->second, true);
    }
    return std::nullopt;
}

ConnectionTable::Booking ConnectionTable::Book(Id place, std::size_t bytes, Use use) {
    const std::scoped_lock locked(lock_);
    Booking booking;
    Entry* const entry = Find(place);
    if (entry == nullptr || entry->Now == State::Dropped)
        return booking;
    Source& source = sources_.at(entry->From);
    const std::size_t limit = use == Use::Body ? bytes_ - reserve_ : bytes_;
    while (held_ + bytes > limit) {
        std::optional<Handle> cut = CutGreediest(entry->From, source.Held + bytes);
        if (!cut)
            return booking;
        booking.Dropped.push_back(std::move(*cut));
    }
    Unindex(place, *entry, source);
    entry->Held += bytes;
    Index(place, *entry, source);
    held_ += bytes;
    SetHeld(source, entry->From, source.Held + bytes);
    booking.Taken = true;
    return booking;
}

void ConnectionTable::GiveBack(Id place) {
    const std::scoped_lock locked(lock_);
    Entry* const entry = Find(place);
    if (entry == nullptr)
        return;
    Source& source = sources_.at(entry->From);
    source.Holding.erase({entry->Held, place});
    Release(*entry, source);
}

void ConnectionTable::Leave(Id place) {
    const std::scoped_lock locked(lock_);
    const auto found = entries_.find(place);
    if (found == entries_.end())
        return;
    Entry& entry = found->second;
    const auto source = sources_.find(entry.From);
    if (entry.Now != State::Dropped) {
        Unindex(place, entry, source->second);
        --open_;
    }
    Release(entry, source->second);
    entries_.erase(found);
    if (--source->second.Entries == 0)
        sources_.erase(source);
}

ConnectionTable::Figures ConnectionTable::Now() const {
    const std::scoped_lock locked(lock_);
    return {.Connections = open_, .Held = held_};
}

} // namespace server

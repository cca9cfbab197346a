#include "server/Connections.h"

namespace server {

ConnectionTable::ConnectionTable(std::size_t connections, std::size_t bytes, std::size_t reserve)
    : connections_(connections), bytes_(bytes), reserve_(reserve) {}

bool ConnectionTable::Admit(Place& place) {
    const std::scoped_lock locked(lock_);
    if (open_ >= connections_ && !EvictLocked())
        return false;
    const auto address = addresses_.try_emplace(place.From).first;
    place.Order = nextOrder_++;
    place.Counted = true;
    ++address->second.Connections;
    ++open_;
    Index(address, place);
    return true;
}

bool ConnectionTable::EvictOne() {
    const std::scoped_lock locked(lock_);
    return EvictLocked();
}

bool ConnectionTable::EvictLocked() {
    if (byReading_.empty())
        return false;
    const auto address = addresses_.find(std::prev(byReading_.end())->second);
    const std::uint64_t order = address->second.Reading.begin()->second;
    Place& victim = *places_.at(order);
    // Its bytes stay booked until it has closed, but its place is free at once.
    Uncount(address, victim);
    victim.Evict();
    return true;
}

void ConnectionTable::Index(Addresses::iterator address, Place& place) {
    Address& from = address->second;
    if (!from.Reading.empty())
        byReading_.erase({from.Reading.size(), address->first});
    from.Reading.emplace(place.Progress, place.Order);
    byReading_.emplace(from.Reading.size(), address->first);
    places_[place.Order] = &place;
    place.Reading = true;
}

void ConnectionTable::Unindex(Address& address, const Place& place) {
    const boost::asio::ip::address& from = place.From;
    byReading_.erase({address.Reading.size(), from});
    address.Reading.erase({place.Progress, place.Order});
    if (!address.Reading.empty())
        byReading_.emplace(address.Reading.size(), from);
    places_.erase(place.Order);
}

void ConnectionTable::Uncount(Addresses::iterator address, Place& place) {
    if (place.Reading)
        Unindex(address->second, place);
    place.Reading = false;
    place.Counted = false;
    --address->second.Connections;
    --open_;
}

void ConnectionTable::Forget(Addresses::iterator address) {
    if (address->second.Connections == 0 && address->second.Held == 0)
        addresses_.erase(address);
}

void ConnectionTable::Progress(Place& place, std::uint64_t received) {
    const std::scoped_lock locked(lock_);
    if (!place.Reading) {
        place.Progress = received;
        return;
    }
    const auto address = addresses_.find(place.From);
    Unindex(address->second, place);
    place.Progress = received;
    Index(address, place);
}

void ConnectionTable::StopReading(Place& place) {
    const std::scoped_lock locked(lock_);
    if (place.Reading)
        Unindex(addresses_.find(place.From)->second, place);
    place.Reading = false;
}

std::size_t ConnectionTable::ShareOf(const Address& address) const {
    const std::size_t holders = byHeld_.size() + (address.Held == 0 ? 1 : 0);
    return (bytes_ - reserve_) / holders;
}

void ConnectionTable::SetHeld(Addresses::iterator address, std::size_t held) {
    Address& from = address->second;
    if (from.Held > 0)
        byHeld_.erase({from.Held, address->first});
    from.Held = held;
    if (held > 0)
        byHeld_.emplace(held, address->first);
}

void ConnectionTable::Release(Addresses::iterator address, Place& place) {
    held_ -= place.Held;
    SetHeld(address, address->second.Held - place.Held);
    place.Held = 0;
}

bool ConnectionTable::CutGreediest(const boost::asio::ip::address& asking) {
    if (byHeld_.empty())
        return false;
    const auto& [held, greediest] = *byHeld_.rbegin();
    const auto address = addresses_.find(greediest);
    if (greediest == asking || held <= ShareOf(address->second) || address->second.Reading.empty())
        return false;
    Place& victim = *places_.at(address->second.Reading.rbegin()->second);
    // Its memory is freed as soon as it closes, a moment from now.
    Release(address, victim);
    Uncount(address, victim);
    victim.Evict();
    return true;
}

bool ConnectionTable::Book(Place& place, std::size_t bytes, Use use) {
    const std::scoped_lock locked(lock_);
    const std::size_t limit = use == Use::Body ? bytes_ - reserve_ : bytes_;
    const auto address = addresses_.try_emplace(place.From).first;
    if (address->second.Held + bytes > ShareOf(address->second)) {
        Forget(address);
        return false;
    }
    while (held_ + bytes > limit && CutGreediest(place.From)) {
    }
    if (held_ + bytes > limit) {
        Forget(address);
        return false;
    }
    SetHeld(address, address->second.Held + bytes);
    place.Held += bytes;
    held_ += bytes;
    return true;
}

void ConnectionTable::GiveBack(Place& place) {
    const std::scoped_lock locked(lock_);
    const auto address = addresses_.find(place.From);
    if (address != addresses_.end())
        Release(address, place);
}

void ConnectionTable::Leave(Place& place) {
    const std::scoped_lock locked(lock_);
    const auto address = addresses_.find(place.From);
    if (address == addresses_.end())
        return;
    if (place.Counted)
        Uncount(address, place);
    Release(address, place);
    Forget(address);
}

std::size_t ConnectionTable::Open() const {
    const std::scoped_lock locked(lock_);
    return open_;
}

std::size_t ConnectionTable::Held() const {
    const std::scoped_lock locked(lock_);
    return held_;
}

} // namespace server

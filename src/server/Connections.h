#pragma once

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

namespace server {

/// The connections open at once and the bytes that their requests and answers hold, shared fairly between the
/// addresses that they come from. For any thread.
class ConnectionTable {
public:
    /// What a booking is for. A body may not take the reserve that is kept for the others.
    enum class Use : std::uint8_t { Body, Answer };

    /// One connection's place in the table, which the connection owns.
    struct Place {
        boost::asio::ip::address From;
        /// Closes the connection from whatever thread; it must not wait for the table.
        std::function<void()> Evict;

        // The table's own.
        std::uint64_t Order = 0;
        std::uint64_t Progress = 0;
        std::size_t Held = 0;
        bool Counted = false;
        bool Reading = false;
    };

    ConnectionTable(std::size_t connections, std::size_t bytes, std::size_t reserve);

    /// Takes a new connection, in the place of another when the table is full. False when no place can be made.
    bool Admit(Place& place);
    /// Makes a place by dropping a connection still being read, as Admit does. False when there is none.
    bool EvictOne();
    /// The bytes that have arrived on it so far.
    void Progress(Place& place, std::uint64_t received);
    /// Its request is whole, or refused: it can no longer make way for a newcomer.
    void StopReading(Place& place);
    /// False when the bytes would take the address past its share of the budget, or the table past the budget once
    /// the addresses past their shares have given up connections still being read.
    bool Book(Place& place, std::size_t bytes, Use use);
    /// It no longer holds what it booked, as when its request is refused and the body read so far is dropped.
    void GiveBack(Place& place);
    /// Once it is closed, with all that it held.
    void Leave(Place& place);

    std::size_t Open() const;
    std::size_t Held() const;

private:
    struct Address {
        std::size_t Connections = 0;
        std::size_t Held = 0;
        /// The connections still being read, least progress first, then oldest first.
        std::set<std::pair<std::uint64_t, std::uint64_t>> Reading;
    };
    using Addresses = std::map<boost::asio::ip::address, Address>;

    bool EvictLocked();
    /// Drops the connection still being read that holds the most of the address that holds the most, if that is more
    /// than its share and it is not `asking`. False when there is none.
    bool CutGreediest(const boost::asio::ip::address& asking);
    void Unindex(Address& address, const Place& place);
    void Index(Addresses::iterator address, Place& place);
    void Uncount(Addresses::iterator address, Place& place);
    /// Gives back what the connection holds.
    void Release(Addresses::iterator address, Place& place);
    void SetHeld(Addresses::iterator address, std::size_t held);
    std::size_t ShareOf(const Address& address) const;
    void Forget(Addresses::iterator address);

    const std::size_t connections_;
    const std::size_t bytes_;
    const std::size_t reserve_;

    mutable std::mutex lock_;
    Addresses addresses_;
    /// The addresses by how many of their connections are still being read: the last one gives way first.
    std::set<std::pair<std::size_t, boost::asio::ip::address>> byReading_;
    /// The addresses that hold any bytes, by how many.
    std::set<std::pair<std::size_t, boost::asio::ip::address>> byHeld_;
    std::unordered_map<std::uint64_t, Place*> places_;
    std::uint64_t nextOrder_ = 0;
    std::size_t open_ = 0;
    std::size_t held_ = 0;
};

} // namespace server

#pragma once

#include "server/Endpoints.h"

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace server {

class Clock;
class Handover;

/// What the server allows its clients and its database.
struct Limits {
    /// For a whole request, its header and its body together, counted from the moment the connection was accepted;
    /// and as much again for writing the answer. A client that takes longer is dropped. The game gives up after 15 s.
    std::chrono::milliseconds RequestTime{15'000};
    /// Connections open at once. When they are all taken, a new one takes the place of another whose request is not
    /// yet whole: see ConnectionTable for which.
    std::size_t Connections = 512;
    /// See Database.
    std::uint64_t DatabaseBytes = DefaultDatabaseBytes;
    /// The bytes of bodies and large answers held in memory at once. When they run short, what has stalled gives way,
    /// and then the address that holds the most.
    std::size_t HeldBytes = std::size_t{64} << 20;
    /// Of HeldBytes, what bodies may not take, so that answers can still be made.
    std::size_t ReservedBytes = std::size_t{1} << 20;
    /// Requests that wait for a worker, while every worker is busy. Past them a request gets 503.
    std::size_t QueuedRequests = 64;
    /// What the answers being written may still take once the server is asked to stop.
    std::chrono::milliseconds StopGrace{500};
    /// None but in tests: how the workers are handed their requests. Without it they run each request's work
    /// themselves.
    Handover* Workers = nullptr;
    /// The clock that RequestTime, and the table's moments, are counted on; none, as everywhere but in tests, for the
    /// steady clock. Writing an answer is timed on the steady clock whatever this is.
    Clock* Time = nullptr;
};

} // namespace server

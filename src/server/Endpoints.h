#pragma once

#include "server/Database.h"
#include "server/Request.h"

#include <functional>
#include <mutex>

namespace server {

engine::DateTime UtcNow();

/// The size of the database of the server that runs alone, in bytes: some three hundred saves of 800 kB, for a small
/// group of players.
inline constexpr std::uint64_t DefaultDatabaseBytes = std::uint64_t{256} << 20;

/// Answers the eleven endpoints. It knows no transport. Of a party or a save it knows only that it must be a whole
/// record stream of the right root class, and it knows none of the game's records.
///
/// Changes are made one at a time. Reads of a database file have connections of their own, and never wait for a
/// change; those of a database in memory take turns with the changes.
class Endpoints {
public:
    using Clock = std::function<engine::DateTime()>;

    /// Throws when the database can't be opened.
    explicit Endpoints(const std::string& databaseFile, Clock clock = UtcNow,
                       std::uint64_t databaseBytes = DefaultDatabaseBytes);
    ~Endpoints();

    /// May be called from any thread. A large answer is booked with the request's Book before it is read, and is
    /// 503 when that refuses. Whatever goes wrong ends in the answer, never in an exception: 503 when memory is short,
    /// 507 when the database or its disk has no room, 500 for anything else.
    Response Answer(const Request& request) noexcept;
    /// The answer when it needs no database, such as the time, which is quick enough for any thread; else nothing.
    /// Never throws either.
    std::optional<Response> AnswerAtOnce(const Request& request) noexcept;

private:
    class Readers;

    std::mutex writing_;
    Database database_;
    std::unique_ptr<Readers> readers_;
    Clock clock_;
};

} // namespace server

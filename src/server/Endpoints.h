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
class Endpoints {
public:
    using Clock = std::function<engine::DateTime()>;

    /// Throws when the database can't be opened.
    explicit Endpoints(const std::string& databaseFile, Clock clock = UtcNow,
                       std::uint64_t databaseBytes = DefaultDatabaseBytes)
        : database_(databaseFile, databaseBytes), clock_(std::move(clock)) {}

    /// May be called from any thread.
    Response Answer(const Request& request);

private:
    std::mutex busy_;
    Database database_;
    Clock clock_;
};

} // namespace server

#pragma once

#include "server/Database.h"
#include "server/Request.h"

#include <functional>
#include <mutex>

namespace server {

engine::DateTime UtcNow();

/// Answers the eleven endpoints. It knows no transport, and never looks into a party or a save.
class Endpoints {
public:
    using Clock = std::function<engine::DateTime()>;

    /// Throws when the database can't be opened.
    explicit Endpoints(const std::string& databaseFile, Clock clock = UtcNow)
        : database_(databaseFile), clock_(std::move(clock)) {}

    /// May be called from any thread.
    Response Answer(const Request& request);

private:
    std::mutex busy_;
    Database database_;
    Clock clock_;
};

} // namespace server

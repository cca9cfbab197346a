#pragma once

#include "engine/DateTime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace server {

/// All that the server remembers. A change is committed when its call returns; one that fails throws and changes
/// nothing. For one thread at a time.
class Database {
public:
    static constexpr const char* InMemory = ":memory:";

    /// Opens the file, or creates it.
    explicit Database(const std::string& file);
    ~Database();

    void StoreParty(const std::string& name, int rating, const std::string& party);
    /// The party nearest to `rating` under another name, or else the one under `name`.
    std::optional<std::string> FindOpponent(const std::string& name, int rating) const;

    /// A name is listed once. The first arrival on or after the reset date starts a new list.
    void AddLeader(const std::string& name, engine::DateTime now);
    /// In order of arrival.
    std::vector<std::string> Leaders() const;
    std::optional<std::chrono::sys_days> LeaderResetDate() const;

    void AddReport(const std::string& name, engine::DateTime now);

    void StoreSave(std::int64_t id, const std::string& name, const std::string& save);
    std::optional<std::string> FindSave(std::int64_t id, const std::string& name) const;
    bool HasSaves(std::int64_t id) const;

private:
    std::unique_ptr<SQLite::Database> sql_;
};

} // namespace server

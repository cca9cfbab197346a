#include "server/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

namespace server {
namespace {

constexpr std::chrono::days LeaderboardSeason{30};
/// Two games on one data folder share the file.
constexpr int BusyMilliseconds = 2000;

constexpr const char* Schema = R"(
    CREATE TABLE IF NOT EXISTS parties (name TEXT PRIMARY KEY, rating INTEGER NOT NULL, party BLOB NOT NULL);
    CREATE TABLE IF NOT EXISTS leaders (place INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, time INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS reports (name TEXT NOT NULL, time INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS saves (id INTEGER NOT NULL, name TEXT NOT NULL, save BLOB NOT NULL,
                                      PRIMARY KEY (id, name));
)";

SQLite::Statement Prepare(SQLite::Database& sql, const char* text, const auto&... parameters) {
    SQLite::Statement statement(sql, text);
    SQLite::bind(statement, parameters...);
    return statement;
}

/// Runs a statement whose last parameter is a blob.
void Store(SQLite::Statement statement, const std::string& bytes) {
    statement.bindNoCopy(statement.getBindParameterCount(), static_cast<const void*>(bytes.data()),
                         static_cast<int>(bytes.size()));
    statement.exec();
}

std::optional<std::string> FirstBlob(SQLite::Statement query) {
    if (!query.executeStep())
        return std::nullopt;
    return query.getColumn(0).getString();
}

std::int64_t UnixTime(engine::DateTime time) {
    return time.time_since_epoch().count();
}

} // namespace

Database::Database(const std::string& file)
    : sql_(std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BusyMilliseconds)) {
    SQLite::Transaction transaction(*sql_);
    sql_->exec(Schema);
    transaction.commit();
}

Database::~Database() = default;

void Database::StoreParty(const std::string& name, int rating, const std::string& party) {
    Store(Prepare(*sql_, "REPLACE INTO parties (name, rating, party) VALUES (?, ?, ?)", name, rating), party);
}

std::optional<std::string> Database::FindOpponent(const std::string& name, int rating) const {
    return FirstBlob(Prepare(*sql_, "SELECT party FROM parties ORDER BY name = ?, abs(rating - ?), rowid DESC LIMIT 1",
                             name, rating));
}

void Database::AddLeader(const std::string& name, engine::DateTime now) {
    SQLite::Transaction transaction(*sql_);
    if (const auto reset = LeaderResetDate(); reset && now >= *reset)
        sql_->exec("DELETE FROM leaders");
    Prepare(*sql_, "INSERT OR IGNORE INTO leaders (name, time) VALUES (?, ?)", name, UnixTime(now)).exec();
    transaction.commit();
}

std::vector<std::string> Database::Leaders() const {
    std::vector<std::string> names;
    for (SQLite::Statement query(*sql_, "SELECT name FROM leaders ORDER BY place"); query.executeStep();)
        names.push_back(query.getColumn(0).getString());
    return names;
}

std::optional<std::chrono::sys_days> Database::LeaderResetDate() const {
    SQLite::Statement query(*sql_, "SELECT time FROM leaders ORDER BY place LIMIT 1");
    if (!query.executeStep())
        return std::nullopt;
    const engine::DateTime firstEntry{std::chrono::seconds(query.getColumn(0).getInt64())};
    return std::chrono::floor<std::chrono::days>(firstEntry) + LeaderboardSeason;
}

void Database::AddReport(const std::string& name, engine::DateTime now) {
    Prepare(*sql_, "INSERT INTO reports (name, time) VALUES (?, ?)", name, UnixTime(now)).exec();
}

void Database::StoreSave(std::int64_t id, const std::string& name, const std::string& save) {
    Store(Prepare(*sql_, "REPLACE INTO saves (id, name, save) VALUES (?, ?, ?)", id, name), save);
}

std::optional<std::string> Database::FindSave(std::int64_t id, const std::string& name) const {
    return FirstBlob(Prepare(*sql_, "SELECT save FROM saves WHERE id = ? AND name = ?", id, name));
}

bool Database::HasSaves(std::int64_t id) const {
    return Prepare(*sql_, "SELECT 1 FROM saves WHERE id = ?", id).executeStep();
}

} // namespace server

#include "server/Database.h"

#include "server/Checkpoints.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <unordered_map>
#include <utility>

namespace server {
namespace {

constexpr std::chrono::days LeaderboardSeason{30};
/// Two games on one data folder share the file.
constexpr int BusyMilliseconds = 2000;

/// What the journal may keep of its size once its changes are in the file.
constexpr std::uint64_t JournalBytes = std::uint64_t{9} << 20;

/// What a row takes beyond its texts and its blob, roughly.
constexpr std::uint64_t RowBytes = 48;

constexpr const char* Schema = R"(
    CREATE TABLE IF NOT EXISTS parties (name TEXT PRIMARY KEY, rating INTEGER NOT NULL, party BLOB NOT NULL,
                                        time INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS leaders (place INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, time INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS reports (name TEXT NOT NULL, time INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS saves (id INTEGER NOT NULL, name TEXT NOT NULL, save BLOB NOT NULL,
                                      PRIMARY KEY (id, name));
)";

/// After the table has its time, which a database of an earlier version lacks.
constexpr const char* Indexes = R"(
    CREATE INDEX IF NOT EXISTS parties_by_time ON parties (time);
    CREATE INDEX IF NOT EXISTS reports_by_time ON reports (time);
)";

/// A statement of the cache, reset once it is let go so that it holds no lock on the file.
class Lease {
public:
    explicit Lease(SQLite::Statement& statement) : statement_(&statement) {}
    Lease(Lease&& other) noexcept : statement_(std::exchange(other.statement_, nullptr)) {}
    Lease& operator=(Lease&&) = delete;
    ~Lease() {
        if (statement_ != nullptr) {
            statement_->tryReset();
            statement_->clearBindings();
        }
    }

    SQLite::Statement* operator->() const { return statement_; }

private:
    SQLite::Statement* statement_;
};

/// Runs a statement whose last parameter is a blob.
void Store(const Lease& statement, const std::string& bytes) {
    statement->bindNoCopy(statement->getBindParameterCount(), static_cast<const void*>(bytes.data()),
                          static_cast<int>(bytes.size()));
    statement->exec();
}

/// The blob of the first row of a query that gives its rowid and its length, read straight into the text that is
/// given back, once its length is booked. The query, still on its row, keeps the row from changing meanwhile.
std::optional<std::string> FirstBlob(SQLite::Database& sql, const Lease& query, const char* table, const char* column,
                                     const Booking& book) {
    if (!query->executeStep())
        return std::nullopt;
    const std::int64_t rowid = query->getColumn(0).getInt64();
    const auto length = static_cast<std::size_t>(query->getColumn(1).getInt64());
    if (book && !book(length))
        throw NoMemory("No memory for the answer");
    std::string bytes(length, '\0');
    sqlite3_blob* blob = nullptr;
    int result = sqlite3_blob_open(sql.getHandle(), "main", table, column, rowid, 0, &blob);
    if (result == SQLITE_OK)
        result = sqlite3_blob_read(blob, bytes.data(), static_cast<int>(length), 0);
    sqlite3_blob_close(blob);
    if (result != SQLITE_OK)
        throw SQLite::Exception(sql.getHandle(), result);
    return bytes;
}

std::int64_t UnixTime(engine::DateTime time) {
    return time.time_since_epoch().count();
}

/// The oldest rows of a table, in order of arrival, with the bytes that each takes.
class Oldest {
public:
    Oldest(SQLite::Database& sql, const char* table, const char* size)
        : query_(sql, fmt::format("SELECT rowid, time, {} FROM {} ORDER BY time, rowid", size, table)),
          remove_(sql, fmt::format("DELETE FROM {} WHERE rowid = ?", table)) {
        Step();
    }

    bool Empty() const { return empty_; }
    std::int64_t Time() const { return time_; }

    /// Deletes the oldest, and gives the bytes that it took.
    std::uint64_t Remove() {
        const std::uint64_t bytes = bytes_;
        removed_.push_back(rowid_);
        Step();
        return bytes;
    }

    /// Runs the deletes, which would otherwise disturb the query.
    void Commit() {
        query_.reset();
        for (const std::int64_t rowid : removed_) {
            remove_.bind(1, rowid);
            remove_.exec();
            remove_.reset();
        }
    }

private:
    void Step() {
        empty_ = !query_.executeStep();
        if (empty_)
            return;
        rowid_ = query_.getColumn(0).getInt64();
        time_ = query_.getColumn(1).getInt64();
        bytes_ = static_cast<std::uint64_t>(query_.getColumn(2).getInt64()) + RowBytes;
    }

    SQLite::Statement query_;
    SQLite::Statement remove_;
    std::vector<std::int64_t> removed_;
    bool empty_ = true;
    std::int64_t rowid_ = 0;
    std::int64_t time_ = 0;
    std::uint64_t bytes_ = 0;
};

} // namespace

/// Each statement is prepared once. A statement is known by the address of its text.
struct Database::Statements {
    std::unordered_map<const char*, std::unique_ptr<SQLite::Statement>> Prepared;
};

namespace {

Lease Prepare(SQLite::Database& sql, Database::Statements& cache, const char* text, const auto&... parameters) {
    std::unique_ptr<SQLite::Statement>& statement = cache.Prepared[text];
    if (!statement)
        statement = std::make_unique<SQLite::Statement>(sql, text);
    SQLite::bind(*statement, parameters...);
    return Lease(*statement);
}

} // namespace

Database::Database(const std::string& file, std::uint64_t sizeLimit, Access access)
    : sql_(std::make_unique<SQLite::Database>(
          file, SQLite::OPEN_READWRITE | (access == Access::ReadWrite ? SQLite::OPEN_CREATE : 0), BusyMilliseconds)),
      statements_(std::make_unique<Statements>()), sizeLimit_(sizeLimit) {
    if (access == Access::ReadOnly) {
        sql_->exec("PRAGMA query_only = ON");
        return;
    }
    // The file that SQLite has just opened or made, under the whole name that it gave it, held open by a descriptor of
    // our own that asks nothing of it but whether it still has a name: should it lose the last, SQLite would go on
    // writing into it unseen. It is closed only after SQLite's connections, since closing any descriptor of a file
    // lets go of the process's locks on it. A database in memory has no name.
    if (const char* const name = sqlite3_db_filename(sql_->getHandle(), "main"); name != nullptr && *name != '\0') {
        file_.Fd = ::open(name, O_RDONLY | O_CLOEXEC);
        if (file_.Fd < 0)
            throw Unlinked("The database's file is gone as soon as it is opened");
        CheckFile();
    }
    // Readers then see the last commit while a change is written. After each checkpoint the journal keeps no more
    // than about one save.
    if (file != InMemory)
        sql_->exec(fmt::format("PRAGMA journal_mode = WAL; PRAGMA journal_size_limit = {}", JournalBytes));
    const std::int64_t before = sqlite3_total_changes64(sql_->getHandle());
    SQLite::Transaction transaction(*sql_);
    sql_->exec(Schema);
    if (sql_->execAndGet("SELECT count(*) FROM pragma_table_info('parties') WHERE name = 'time'").getInt() == 0)
        sql_->exec("ALTER TABLE parties ADD COLUMN time INTEGER NOT NULL DEFAULT 0");
    sql_->exec(Indexes);
    Commit(transaction, before);
    // From now on the changes are copied from the journal into the file on a thread of their own.
    if (file != InMemory) {
        checkpoints_ = std::make_unique<Checkpoints>(file, Checkpoints::Bounds{});
        checkpoints_->Watch(sql_->getHandle());
    }
}

Database::~Database() {
    if (checkpoints_)
        checkpoints_->Release(sql_->getHandle());
}

Database::Descriptor::~Descriptor() {
    if (Fd >= 0)
        ::close(Fd);
}

void Database::CheckFile() const {
    // Whatever the path names now, a file that still has a name keeps what is written into it; one removed, or
    // replaced by another moved over it, has none, and would be lost.
    struct stat status {};
    if (file_.Fd >= 0 && (::fstat(file_.Fd, &status) != 0 || status.st_nlink == 0))
        throw Unlinked("The database's file is no longer linked");
}

void Database::Commit(SQLite::Transaction& transaction, std::int64_t changesBefore) {
    // Last before the commit, so that a change is not written into a file that has gone, where the readers would still
    // find it. A file that goes while the change is written is told by CheckKept. A transaction that changed no row,
    // such as a name for a full leaderboard, has nothing to lose, and spares the look, a call to the system that
    // costs a small change a tenth of its time.
    changed_ = sqlite3_total_changes64(sql_->getHandle()) != changesBefore;
    if (changed_)
        CheckFile();
    transaction.commit();
}

std::uint64_t Database::SizeInUse() const {
    const auto pragma = [this](const char* text) {
        const Lease query = Prepare(*sql_, *statements_, text);
        query->executeStep();
        return static_cast<std::uint64_t>(query->getColumn(0).getInt64());
    };
    return (pragma("PRAGMA page_count") - pragma("PRAGMA freelist_count")) * pragma("PRAGMA page_size");
}

bool Database::MakeRoom(std::uint64_t bytes) {
    // Giving way a little more than is needed spares the next few calls the search.
    std::uint64_t spare = sizeLimit_ / 64;
    for (std::uint64_t inUse = SizeInUse(); inUse + bytes > sizeLimit_; inUse = SizeInUse(), spare *= 2) {
        Oldest parties(*sql_, "parties", "length(name) + length(party)");
        Oldest reports(*sql_, "reports", "length(name)");
        if (parties.Empty() && reports.Empty())
            return false;
        // A row freed is not always a page freed, so the bytes are only a guess, and a second round may follow.
        const std::uint64_t wanted = inUse + bytes - sizeLimit_ + spare;
        for (std::uint64_t freed = 0; freed < wanted && !(parties.Empty() && reports.Empty());) {
            const bool party = reports.Empty() || (!parties.Empty() && parties.Time() <= reports.Time());
            freed += (party ? parties : reports).Remove();
        }
        parties.Commit();
        reports.Commit();
    }
    return true;
}

void Database::StoreParty(const std::string& name, int rating, const std::string& party, engine::DateTime now) {
    const std::int64_t before = sqlite3_total_changes64(sql_->getHandle());
    SQLite::Transaction transaction(*sql_);
    if (!MakeRoom(name.size() + party.size() + RowBytes))
        throw Full("No room for a party");
    Store(Prepare(*sql_, *statements_, "REPLACE INTO parties (name, rating, time, party) VALUES (?, ?, ?, ?)", name,
                  rating, UnixTime(now)),
          party);
    Commit(transaction, before);
}

std::optional<std::string> Database::FindOpponent(const std::string& name, int rating, const Booking& book) const {
    return FirstBlob(*sql_,
                     Prepare(*sql_, *statements_,
                             "SELECT rowid, length(party) FROM parties ORDER BY name = ?, abs(rating - ?), rowid DESC "
                             "LIMIT 1",
                             name, rating),
                     "parties", "party", book);
}

void Database::AddLeader(const std::string& name, engine::DateTime now) {
    const std::int64_t before = sqlite3_total_changes64(sql_->getHandle());
    SQLite::Transaction transaction(*sql_);
    if (const auto reset = LeaderResetDate(); reset && now >= *reset)
        sql_->exec("DELETE FROM leaders");
    Prepare(*sql_, *statements_,
            "INSERT OR IGNORE INTO leaders (name, time) SELECT ?, ? WHERE (SELECT count(*) FROM leaders) < ?", name,
            UnixTime(now), static_cast<std::int64_t>(LeaderRows))
        ->exec();
    Commit(transaction, before);
}

std::vector<std::string> Database::Leaders() const {
    std::vector<std::string> names;
    const Lease query = Prepare(*sql_, *statements_, "SELECT name FROM leaders ORDER BY place LIMIT ?",
                                static_cast<std::int64_t>(LeaderRows));
    while (query->executeStep())
        names.push_back(query->getColumn(0).getString());
    return names;
}

std::optional<std::chrono::sys_days> Database::LeaderResetDate() const {
    const Lease query = Prepare(*sql_, *statements_, "SELECT time FROM leaders ORDER BY place LIMIT 1");
    if (!query->executeStep())
        return std::nullopt;
    const engine::DateTime firstEntry{std::chrono::seconds(query->getColumn(0).getInt64())};
    return std::chrono::floor<std::chrono::days>(firstEntry) + LeaderboardSeason;
}

void Database::AddReport(const std::string& name, engine::DateTime now) {
    const std::int64_t before = sqlite3_total_changes64(sql_->getHandle());
    SQLite::Transaction transaction(*sql_);
    if (!MakeRoom(name.size() + RowBytes))
        throw Full("No room for a report");
    Prepare(*sql_, *statements_, "INSERT INTO reports (name, time) VALUES (?, ?)", name, UnixTime(now))->exec();
    Commit(transaction, before);
}

Database::SavesTaken Database::Saves() const {
    const Lease query =
        Prepare(*sql_, *statements_, "SELECT count(*), total(length(name) + length(save) + ?) FROM saves",
                static_cast<std::int64_t>(RowBytes));
    query->executeStep();
    return {static_cast<std::uint64_t>(query->getColumn(0).getInt64()),
            static_cast<std::uint64_t>(query->getColumn(1).getDouble())};
}

std::uint64_t Database::SaveSize(std::int64_t id, const std::string& name) const {
    const Lease query =
        Prepare(*sql_, *statements_, "SELECT length(name) + length(save) + ? FROM saves WHERE id = ? AND name = ?",
                static_cast<std::int64_t>(RowBytes), id, name);
    return query->executeStep() ? static_cast<std::uint64_t>(query->getColumn(0).getInt64()) : 0;
}

void Database::StoreSave(std::int64_t id, const std::string& name, const std::string& save) {
    const std::int64_t before = sqlite3_total_changes64(sql_->getHandle());
    SQLite::Transaction transaction(*sql_);
    const std::uint64_t bytes = name.size() + save.size() + RowBytes;
    const std::uint64_t oldBytes = SaveSize(id, name);
    if (oldBytes == 0 && Saves().Bytes + bytes > sizeLimit_)
        throw Full("No room for another save");
    // A new one has room among the saves, and the parties and reports give way to it as far as they can. One that
    // grows may take only what they can give up, since the saves' share is not checked again.
    if (bytes > oldBytes && !MakeRoom(bytes - oldBytes) && oldBytes != 0)
        throw Full("No room for a larger save");
    Store(Prepare(*sql_, *statements_, "REPLACE INTO saves (id, name, save) VALUES (?, ?, ?)", id, name), save);
    Commit(transaction, before);
}

bool Database::HasRoomForSave() const {
    const auto [count, bytes] = Saves();
    return count == 0 || bytes + bytes / count <= sizeLimit_;
}

std::optional<std::string> Database::FindSave(std::int64_t id, const std::string& name, const Booking& book) const {
    return FirstBlob(
        *sql_,
        Prepare(*sql_, *statements_, "SELECT rowid, length(save) FROM saves WHERE id = ? AND name = ?", id, name),
        "saves", "save", book);
}

bool Database::HasSave(std::int64_t id, const std::string& name) const {
    return Prepare(*sql_, *statements_, "SELECT 1 FROM saves WHERE id = ? AND name = ?", id, name)->executeStep();
}

bool Database::HasSaves(std::int64_t id) const {
    return Prepare(*sql_, *statements_, "SELECT 1 FROM saves WHERE id = ?", id)->executeStep();
}

} // namespace server

#pragma once

#include "engine/DateTime.h"
#include "server/Request.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SQLite {
class Database;
class Transaction;
} // namespace SQLite

namespace server {

class Checkpoints;

/// The database is full, and what was asked for is not stored.
struct Full : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A blob was not read, since the memory for it was refused.
struct NoMemory : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The file has no name left: it was removed, its folder was, or another file was moved to its path. A change would be
/// written into a file that nothing opens again, and be lost with it, so none is taken.
struct Unlinked : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// All that the server remembers, within a size. A change is committed when its call returns; one that fails throws
/// and changes nothing. Each change of a file first checks that the file still has a name, and throws Unlinked when it
/// has none; so does one that finds it gone once it is committed, which is then kept in no file that anything can open.
/// For one thread at a time; a file may be opened again, by other threads, for reading only, and a read then never
/// waits for a change being written.
///
/// The size counts the file's pages in use. To make room, the oldest parties and reports give way, together in order of
/// arrival; a cloud save never does. The leaderboard keeps only the rows that are shown, so it needs no room.
class Database {
public:
    static constexpr const char* InMemory = ":memory:";
    /// The leaderboard's rows, all that the game shows.
    static constexpr std::size_t LeaderRows = 10;

    enum class Access : std::uint8_t { ReadWrite, ReadOnly };

    /// Opens the file, or creates it. `sizeLimit` is in bytes. A database that only reads must be opened after one
    /// that writes.
    Database(const std::string& file, std::uint64_t sizeLimit, Access access = Access::ReadWrite);
    ~Database();

    /// Throws Full when the saves leave no room for it.
    void StoreParty(const std::string& name, int rating, const std::string& party, engine::DateTime now);
    /// The party nearest to `rating` under another name, or else the one under `name`.
    std::optional<std::string> FindOpponent(const std::string& name, int rating, const Booking& book = {}) const;

    /// A name is listed once, and only among the first LeaderRows. The first arrival on or after the reset date starts
    /// a new list.
    void AddLeader(const std::string& name, engine::DateTime now);
    /// In order of arrival.
    std::vector<std::string> Leaders() const;
    std::optional<std::chrono::sys_days> LeaderResetDate() const;

    /// Throws Full when the saves leave no room for it.
    void AddReport(const std::string& name, engine::DateTime now);

    /// A new save throws Full when, with it, the saves would pass the limit; one that replaces a smaller one throws
    /// Full when the parties and reports can't give way for what it adds.
    void StoreSave(std::int64_t id, const std::string& name, const std::string& save);
    /// Throws NoMemory when `book` refuses its length.
    std::optional<std::string> FindSave(std::int64_t id, const std::string& name, const Booking& book = {}) const;
    bool HasSaves(std::int64_t id) const;
    bool HasSave(std::int64_t id, const std::string& name) const;
    /// Whether the saves leave room for one more of their average size.
    bool HasRoomForSave() const;

    /// The bytes of the pages in use.
    std::uint64_t SizeInUse() const;
    /// After a change: throws Unlinked when the file has lost its name since the change looked, as while it was
    /// written, which it then has not kept.
    void CheckKept() const {
        if (changed_)
            CheckFile();
    }

    struct Statements;

private:
    struct SavesTaken {
        std::uint64_t Count;
        std::uint64_t Bytes;
    };

    /// Lets the oldest parties and reports go until `bytes` more fit, as far as they can. False when they can't.
    bool MakeRoom(std::uint64_t bytes);
    SavesTaken Saves() const;
    /// Commits a change, as long as the file still has a name.
    /// `changesBefore` is SQLite's count of the rows changed, as the transaction began.
    void Commit(SQLite::Transaction& transaction, std::int64_t changesBefore);
    /// Throws Unlinked when the file that was opened has no name left.
    void CheckFile() const;
    /// 0 for none.
    std::uint64_t SaveSize(std::int64_t id, const std::string& name) const;

    /// A descriptor of the file that is written, closed on destruction, last.
    struct Descriptor {
        int Fd = -1;
        Descriptor() = default;
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();
    };
    /// Before SQLite's connections, so that it is closed after them.
    Descriptor file_;
    std::unique_ptr<SQLite::Database> sql_;
    /// After the database, since they must go before it.
    std::unique_ptr<Statements> statements_;
    /// For a file that is written.
    std::unique_ptr<Checkpoints> checkpoints_;
    std::uint64_t sizeLimit_;
    /// Whether the last change committed changed anything.
    bool changed_ = false;
};

} // namespace server

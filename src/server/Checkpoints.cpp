#include "server/Checkpoints.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace server {
namespace {

/// Whatever the copy could not do is done by a later one.
void CopyWith(sqlite3* connection) {
    int journalFrames = 0;
    int copiedFrames = 0;
    sqlite3_wal_checkpoint_v2(connection, "main", SQLITE_CHECKPOINT_PASSIVE, &journalFrames, &copiedFrames);
}

} // namespace

Checkpoints::Checkpoints(const std::string& file, Bounds bounds)
    : bounds_(bounds), sql_(std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE)) {
    // A connection takes up the journal with its first read, and can't copy from it before.
    sql_->execAndGet("SELECT count(*) FROM sqlite_schema");
    thread_ = std::thread([this] { Copy(); });
}

Checkpoints::~Checkpoints() {
    {
        const std::scoped_lock locked(lock_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void Checkpoints::Watch(sqlite3* writer) {
    sqlite3_wal_hook(writer, &Checkpoints::Committed, this);
}

void Checkpoints::Release(sqlite3* writer) {
    sqlite3_wal_hook(writer, nullptr, nullptr);
}

int Checkpoints::CopiesByWriter() const {
    const std::scoped_lock locked(lock_);
    return copiesByWriter_;
}

int Checkpoints::Committed(void* self, sqlite3* writer, const char* /*schema*/, int frames) {
    auto& checkpoints = *static_cast<Checkpoints*>(self);
    const Bounds& bounds = checkpoints.bounds_;
    const bool held = frames >= bounds.HoldFrames;
    bool large = false;
    {
        const std::scoped_lock locked(checkpoints.lock_);
        // The journal starts afresh once all of it is copied; the commit's frames are then all that it holds.
        large = frames - (frames >= checkpoints.frames_ ? checkpoints.frames_ : 0) >= bounds.LargeFrames;
        checkpoints.frames_ = frames;
        checkpoints.pending_ = checkpoints.pending_ || (large && !held);
    }
    if (held || (!large && frames >= bounds.SmallFrames))
        checkpoints.CopyHere(writer);
    else if (large)
        checkpoints.wake_.notify_one();
    // Anything else would fail the statement whose commit has been made all the same.
    return SQLITE_OK;
}

void Checkpoints::CopyHere(sqlite3* writer) {
    const std::scoped_lock copying(copying_);
    CopyWith(writer);
    const std::scoped_lock locked(lock_);
    ++copiesByWriter_;
}

void Checkpoints::Copy() {
    std::unique_lock locked(lock_);
    while (true) {
        wake_.wait(locked, [this] { return stopping_ || pending_; });
        if (stopping_)
            return;
        // What is committed while this copy runs is copied by the next one.
        pending_ = false;
        locked.unlock();
        {
            const std::scoped_lock copying(copying_);
            CopyWith(sql_->getHandle());
        }
        locked.lock();
    }
}

} // namespace server

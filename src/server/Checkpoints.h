#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace SQLite {
class Database;
}

namespace server {

/// Copies the changes that a database's journal holds into the file itself. The copy is what costs a large change the
/// most, more than its commit, so after one it is done on a thread and a connection of their own, while the writer goes
/// on writing; small changes are copied by the writer once they are many, as SQLite does by itself, since that costs
/// each of them little and keeps the journal short. When the journal has grown past a bound all the same, since changes
/// came faster than they were copied, the writer waits for the copy under way and copies what is left itself, so that
/// its next change starts the journal afresh.
class Checkpoints {
public:
    /// In the journal's frames, one a page of 4 KiB.
    struct Bounds {
        /// A commit of this many frames or more is a large change, such as a save.
        int LargeFrames = 128;
        /// From which the writer copies after a small change.
        int SmallFrames = 1000;
        /// Past which the writer copies what is left itself: 8 MiB, within what the journal keeps of its size, so that
        /// it is written over in place rather than cut and grown again, which costs more than the copy.
        int HoldFrames = 2048;
    };

    /// The file must already be in WAL mode.
    Checkpoints(const std::string& file, Bounds bounds);
    /// Finishes the copy under way, if any.
    ~Checkpoints();
    Checkpoints(const Checkpoints&) = delete;
    Checkpoints& operator=(const Checkpoints&) = delete;

    /// Takes over the copying from the writer's connection, which then no longer copies after its commits, from now
    /// until Release.
    void Watch(sqlite3* writer);
    void Release(sqlite3* writer);

    /// The copies that the writer has made itself.
    int CopiesByWriter() const;

private:
    static int Committed(void* self, sqlite3* writer, const char* schema, int frames);
    void CopyHere(sqlite3* writer);
    void Copy();

    const Bounds bounds_;
    std::unique_ptr<SQLite::Database> sql_;
    /// Held through each copy, by the thread or by the writer.
    std::mutex copying_;
    mutable std::mutex lock_;
    std::condition_variable wake_;
    /// The journal's frames after the last commit.
    int frames_ = 0;
    /// A large change has been committed since the last copy on the thread began.
    bool pending_ = false;
    bool stopping_ = false;
    int copiesByWriter_ = 0;
    std::thread thread_;
};

} // namespace server

/*
 * Checks when SQLite's write-ahead journal is copied into the database file, and whether a thread
 * or the writer does it. Rows of a known size let the tests judge by the sizes of the files. Each
 * test watches the writer's handle before inserting and releases it while both the connection and
 * the Checkpoints are alive.
 */
#include "server/Checkpoints.h"

#include "support/Eventually.h"
#include "support/TemporaryFolder.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

namespace server {
namespace {

constexpr std::uintmax_t PageBytes = 4096;
/// A row of this many pages is written in about as many frames more.
constexpr int RowPages = 10;

// For 12 frames this gives 32 + 12 * 4120 = 49472.
std::uintmax_t JournalBytes(int frames) {
    constexpr std::uintmax_t header = 32;
    constexpr std::uintmax_t frameHeader = 24;
    return header + static_cast<std::uintmax_t>(frames) * (PageBytes + frameHeader);
}

class Copying : public testing::Test {
protected:
    Copying() { writer.exec("PRAGMA journal_mode = WAL; CREATE TABLE rows (bytes BLOB NOT NULL)"); }

    void Insert() {
        const std::string bytes(RowPages * PageBytes, 'x');
        SQLite::Statement insert(writer, "INSERT INTO rows VALUES (?)");
        insert.bind(1, bytes.data(), static_cast<int>(bytes.size()));
        insert.exec();
    }

    // Counts through a connection of its own, so only committed rows are seen.
    int Rows() { return SQLite::Database(file).execAndGet("SELECT count(*) FROM rows").getInt(); }

    ombrekin::TemporaryFolder folder;
    std::string file = folder.Path() + "/copied.db";
    // Declared after the folder, so the connection closes before the folder is destroyed.
    SQLite::Database writer{file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE};
};

TEST_F(Copying, OfALargeChangeIsDoneOnAThreadOfItsOwn) {
    // Only the large bound can be reached, and one row reaches it.
    Checkpoints checkpoints(file, {.LargeFrames = RowPages, .SmallFrames = INT_MAX, .HoldFrames = INT_MAX});
    checkpoints.Watch(writer.getHandle());
    Insert();

    // In WAL mode the database file grows only when frames are copied into it. The thread does so
    // in its own time, hence the waiting.
    EXPECT_TRUE(ombrekin::test::Eventually([&] { return std::filesystem::file_size(file) >= RowPages * PageBytes; }));
    EXPECT_EQ(checkpoints.CopiesByWriter(), 0);
    checkpoints.Release(writer.getHandle());
    EXPECT_EQ(Rows(), 1);
}

TEST_F(Copying, ByTheWriterKeepsTheJournalWithinItsBound) {
    // Neither case ever asks the thread to copy, as if it could never keep up: the writer's own copies must hold the
    // journal to its bound.
    struct Case {
        const char* Name;
        Checkpoints::Bounds Bounds;
        int Frames;
    };
    constexpr int Bound = 64;
    for (const auto& [name, bounds, frames] :
         {Case{"past the bound", {.LargeFrames = INT_MAX, .SmallFrames = INT_MAX, .HoldFrames = Bound}, Bound},
          Case{
              "small changes", {.LargeFrames = INT_MAX, .SmallFrames = Bound / 2, .HoldFrames = INT_MAX}, Bound / 2}}) {
        SCOPED_TRACE(name);
        // Gives the second case an empty table and journal, or it would start from the first one's
        // size.
        writer.exec("DELETE FROM rows; PRAGMA wal_checkpoint(TRUNCATE)");
        Checkpoints checkpoints(file, bounds);
        checkpoints.Watch(writer.getHandle());
        constexpr int Count = 50;
        for (int row = 0; row < Count; ++row) {
            Insert();
            // The insert that crosses the bound may overshoot by its own pages and a few more: 64
            // + 10 + 2 = 76 frames in the first case. Fifty rows need over 500, so the journal
            // can't stay this small without copies.
            ASSERT_LE(std::filesystem::file_size(file + "-wal"), JournalBytes(frames + RowPages + 2)) << row;
        }

        EXPECT_GT(checkpoints.CopiesByWriter(), 0);
        checkpoints.Release(writer.getHandle());
        EXPECT_EQ(Rows(), Count);
    }
}

} // namespace
} // namespace server

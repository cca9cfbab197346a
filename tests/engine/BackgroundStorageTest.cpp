/*
 * Checks that BackgroundStorage makes late writes on another thread while its callers see one
 * consistent set of files. It stands on HeldFiles, whose writes stop halfway until the test allows
 * them, so a test can look at the moment when a write has begun but not landed. AwaitStarted
 * brings a test to that moment, and Allow lets it go on. Allow has to come before whatever waits
 * for the writes, such as Flush, or the test would hang.
 */
#include "engine/BackgroundStorage.h"

#include "engine/MemoryStorage.h"
#include "support/Eventually.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

namespace engine {
namespace {

using ombrekin::test::Patience;

/// Files in memory whose writes wait until the test lets them through, one at a time, and that remembers what reached
/// them in order.
class HeldFiles final : public Storage {
public:
    // Each method takes the lock, because the test and the writing thread use this object at the
    // same time.
    bool Exists(const std::string& path) const override {
        const std::scoped_lock lock(mutex_);
        return files_.Exists(path);
    }
    std::string Read(const std::string& path) const override {
        const std::scoped_lock lock(mutex_);
        return files_.Read(path);
    }
    void Write(const std::string& path, std::string_view bytes) override {
        std::unique_lock lock(mutex_);
        // Counted before the wait, so AwaitStarted can see a write that is under way and still
        // held.
        ++started_;
        changed_.notify_all();
        // Waiting gives up the lock, so the test can call Allow or look at the files meanwhile.
        changed_.wait(lock, [&] { return allowed_ > 0; });
        // Used up before the write is tried, so a failing write costs its allowance too. It throws
        // on the next line and never gets into written_.
        --allowed_;
        files_.Write(path, bytes);
        written_.emplace_back(bytes);
    }
    void Move(const std::string& from, const std::string& to) override {
        const std::scoped_lock lock(mutex_);
        files_.Move(from, to);
    }
    void Remove(const std::string& path) override {
        const std::scoped_lock lock(mutex_);
        files_.Remove(path);
    }

    /// Lets this many more writes through; with `failing`, they fail.
    void Allow(int writes, bool failing = false) {
        {
            const std::scoped_lock lock(mutex_);
            allowed_ += writes;
            // Holds for every write from now on, not only for those allowed here, until the next
            // Allow sets it again.
            files_.FailWrites = failing;
        }
        // Wakes all waiters, as held writes and AwaitStarted share this one condition.
        changed_.notify_all();
    }
    /// Whether this many writes have begun, waiting for them.
    bool AwaitStarted(int writes) {
        std::unique_lock lock(mutex_);
        // Gives up after Patience and returns false, so a write that never starts fails the test
        // instead of hanging it.
        return changed_.wait_for(lock, Patience, [&] { return started_ >= writes; });
    }
    std::vector<std::string> Written() const {
        const std::scoped_lock lock(mutex_);
        return written_;
    }
    std::string OnDisk(const std::string& path) const {
        const std::scoped_lock lock(mutex_);
        return files_.Contents.contains(path) ? files_.Contents.at(path) : "";
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    MemoryStorage files_;
    int allowed_ = 0;
    int started_ = 0;
    std::vector<std::string> written_;
};

TEST(BackgroundStorage, ALateWriteReturnsAtOnceAndReadsAsItsNewBytesUntilTheDiskHasThem) {
    // Declared before the storage built on it and so destroyed after it, which matters because
    // that storage still writes as it goes.
    HeldFiles disk;
    BackgroundStorage files(disk);
    files.WriteLater("save", "first");
    // From here the write is known to be stuck inside the disk, so the checks below do not depend
    // on timing.
    ASSERT_TRUE(disk.AwaitStarted(1));
    EXPECT_TRUE(files.WritingLater());
    EXPECT_TRUE(files.Exists("save"));
    EXPECT_EQ(files.Read("save"), "first");
    EXPECT_EQ(disk.OnDisk("save"), "");

    disk.Allow(1);
    files.Flush();
    EXPECT_FALSE(files.WritingLater());
    EXPECT_EQ(disk.OnDisk("save"), "first");
    EXPECT_EQ(files.Read("save"), "first");
    EXPECT_NO_THROW(files.TakeLateFailure());
}

TEST(BackgroundStorage, LateWritesThatComeWhileOneIsMadeLeaveOnlyTheNewestToWrite) {
    HeldFiles disk;
    BackgroundStorage files(disk);
    files.WriteLater("save", "1");
    // Without this, "2" might replace "1" before it was begun, and the list below would come out
    // shorter.
    ASSERT_TRUE(disk.AwaitStarted(1));
    files.WriteLater("save", "2");
    files.WriteLater("other", "a");
    files.WriteLater("save", "3");
    EXPECT_EQ(files.Read("save"), "3");

    // More than needed, so that one write too many shows up in the list instead of hanging the
    // test.
    disk.Allow(10);
    files.Flush();
    // "1" was already under way. "2" was still waiting when "3" took its place, ahead of "a",
    // which came in between.
    EXPECT_EQ(disk.Written(), (std::vector<std::string>{"1", "3", "a"}));
    EXPECT_EQ(files.Read("save"), "3");
    EXPECT_EQ(files.Read("other"), "a");
}

TEST(BackgroundStorage, ALateWriteThatFailsKeepsTheOldBytesAndIsToldOnce) {
    HeldFiles disk;
    BackgroundStorage files(disk);
    files.WriteLater("save", "old");
    disk.Allow(1);
    files.Flush();

    files.WriteLater("save", "new");
    disk.Allow(1, true);
    files.Flush();
    // Once the write has failed, its bytes are no longer shown and reads give what the disk still
    // has.
    EXPECT_EQ(files.Read("save"), "old");
    EXPECT_THROW(files.TakeLateFailure(), StorageError);
    EXPECT_NO_THROW(files.TakeLateFailure());

    // Comes before the write is asked for, so that the failure switch is off again when the thread
    // reaches it.
    disk.Allow(1, false);
    files.WriteLater("save", "newest");
    files.Flush();
    EXPECT_EQ(disk.OnDisk("save"), "newest");
    EXPECT_NO_THROW(files.TakeLateFailure());
}

TEST(BackgroundStorage, EveryOtherChangeIsMadeAtOnceAfterTheLateWritesBeforeIt) {
    HeldFiles disk;
    BackgroundStorage files(disk);
    // Enough for the three late writes and the direct one. Moves and removals need no allowance.
    disk.Allow(4);
    files.WriteLater("save", "kept");
    // Has to wait for "kept" to land, or there would be no file yet to move.
    files.Move("save", "backup");
    EXPECT_EQ(disk.OnDisk("backup"), "kept");
    EXPECT_FALSE(files.Exists("save"));

    files.WriteLater("backup", "gone");
    // If the late write came after the removal, it would bring the file back.
    files.Remove("backup");
    EXPECT_FALSE(files.Exists("backup"));

    files.WriteLater("save", "late");
    files.Write("save", "now");
    // The direct write is the last to land. The other way round, the older "late" would end up on
    // disk.
    EXPECT_EQ(disk.Written().back(), "now");
    EXPECT_EQ(disk.OnDisk("save"), "now");
    EXPECT_FALSE(files.WritingLater());
}

TEST(BackgroundStorage, AChangeMadeAtOnceThrowsItsOwnFailure) {
    HeldFiles disk;
    BackgroundStorage files(disk);
    disk.Allow(1, true);
    // The caller gets this failure directly, so it must not be kept and told again as a late one.
    EXPECT_THROW(files.Write("save", "now"), StorageError);
    EXPECT_NO_THROW(files.TakeLateFailure()) << "it is no late write's";
}

TEST(BackgroundStorage, WhatIsStillWaitingIsWrittenBeforeItGoes) {
    HeldFiles disk;
    {
        BackgroundStorage files(disk);
        files.WriteLater("save", "1");
        ASSERT_TRUE(disk.AwaitStarted(1));
        // Still in the queue when the scope ends, as "1" is being held.
        files.WriteLater("save", "2");
        // Allowed before the closing brace, because the destructor waits until both writes are
        // made.
        disk.Allow(2);
    }
    EXPECT_EQ(disk.OnDisk("save"), "2");
}

} // namespace
} // namespace engine

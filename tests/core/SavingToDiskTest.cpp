/*
 * Writes real files through DiskStorage and checks that the save stays whole when its writer is
 * killed, when two processes write it at once and when the system refuses the bytes. StartSaver
 * forks a child that overwrites one path with two accounts by turns, and Kill ends it. SaveIsWhole
 * then accepts only the exact bytes of one or the other, so a mixed or shortened file fails.
 */
#include "core/RecordStreams.h"
#include "core/records/GameData100.h"
#include "engine/DiskStorage.h"
#include "support/Eventually.h"
#include "support/SampleStreams.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

namespace ombrekin {
namespace {

class SavingToDisk : public testing::Test {
protected:
    /// Starts a process that saves the two accounts by turns until it is killed, and returns once it has begun.
    pid_t StartSaver() {
        // No byte is ever sent through this pipe. The child closes its end after its first turn,
        // and that hang-up wakes the parent's poll.
        int begun[2];
        EXPECT_EQ(pipe(begun), 0);
        if (const pid_t saver = fork(); saver != 0) {
            // While the parent held a write end of its own, the hang-up could not come and poll
            // would run out of time.
            close(begun[1]);
            pollfd ready{.fd = begun[0], .events = POLLIN, .revents = 0};
            const auto patience = std::chrono::milliseconds(test::Patience).count();
            EXPECT_EQ(poll(&ready, 1, static_cast<int>(patience)), 1) << "the saver did not begin";
            close(begun[0]);
            return saver;
        }
        close(begun[0]);
        // Never ends, so the child cannot return into the test runner and run the remaining tests
        // a second time.
        for (std::size_t turn = 0;; ++turn) {
            try {
                disk.Write(path, accounts[turn % 2]);
            } catch (const engine::StorageError&) {
                // The other saver was in the way.
            }
            if (turn == 0)
                close(begun[1]);
        }
    }

    static void Kill(pid_t saver) {
        // Guards against a failed fork: kill with -1 would signal every process it may reach, and
        // with 0 the test's own group.
        ASSERT_GT(saver, 0);
        kill(saver, SIGKILL);
        // Waits until the process is gone, so nothing can change the file while it is looked at.
        waitpid(saver, nullptr, 0);
    }

    // Reading throws if there is no file, so the tests that use this write an account first.
    bool SaveIsWhole() const {
        const std::string saved = disk.Read(path);
        return saved == accounts[0] || saved == accounts[1];
    }

    const std::array<std::string, 2> accounts{WriteAccount({}), SampleStream("account.bin")};
    TemporaryFolder folder;
    const std::string path = folder.Path() + "/data100.bin";
    engine::DiskStorage disk;
};

TEST_F(SavingToDisk, AKilledGameLeavesTheOldAccountOrTheNew) {
    disk.Write(path, accounts[0]);
    // The fixed seed makes each run draw the same delays, from 0 to 15 milliseconds.
    std::mt19937 random(1);
    std::uniform_int_distribution microseconds(0, 15000);
    int killedMidWrite = 0;
    for (int round = 0; round < 100; ++round) {
        const pid_t saver = StartSaver();
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        Kill(saver);
        ASSERT_TRUE(SaveIsWhole()) << "round " << round;
        // A temporary file left behind shows that the kill came in the middle of a write. Without
        // at least one such round the test would have proved nothing.
        killedMidWrite += disk.Exists(path + ".tmp") ? 1 : 0;
    }
    EXPECT_GT(killedMidWrite, 0);
}

TEST_F(SavingToDisk, TwoGamesAtOnceNeverMixTheirSaves) {
    disk.Write(path, accounts[0]);
    const std::array savers{StartSaver(), StartSaver()};
    bool whole = true;
    // Stops at the first bad look but asserts only after the loop, so that both savers are killed
    // even when the test fails.
    for (int look = 0; look < 300 && whole; ++look)
        whole = SaveIsWhole();
    for (const pid_t saver : savers)
        Kill(saver);
    EXPECT_TRUE(whole);
}

TEST_F(SavingToDisk, AFullDiskLeavesTheOldSaveAndNoLitter) {
    disk.Write(path, "old");
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    // Only the soft limit is lowered to 1000 bytes. The hard one stays, so the old limit can be
    // set again.
    const rlimit tight{1000, original.rlim_max};
    // Going over the limit raises SIGXFSZ, which would end the process. Ignored, it lets the write
    // fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(disk.Write(path, accounts[0]), engine::StorageError);
    // Put back before the checks, as the limit holds for every file that this process writes.
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(disk.Read(path), "old");
    EXPECT_FALSE(disk.Exists(path + ".tmp"));
}

TEST_F(SavingToDisk, WhatCannotBeReadIsNotTakenForEmptyOrMissing) {
    // A folder at the save's path exists but has no bytes to read, which has to be an error and
    // not a missing save.
    std::filesystem::create_directory(path);
    EXPECT_TRUE(disk.Exists(path));
    EXPECT_THROW(disk.Read(path), engine::StorageError);
    EXPECT_THROW(disk.Write(folder.Path() + "/gone/data100.bin", "new"), engine::StorageError);
}

} // namespace
} // namespace ombrekin

/*
 * Drives the hidden backup and new-game menus by taps and compares the backup files with the live
 * account. Backups 1 to 3 form a row, newest first, that BackupSave moves along by one, while
 * backup 0 is written when the hidden menu opens. Restores go through the menu, its confirmation
 * and the answer dialog, so a test sees the same message as a player. The fixture's player also
 * holds the files, the clock and the server switch that the tests turn against the game.
 */
#include "core/RecordStreams.h"
#include "core/SaveSystem.h"
#include "core/records/AllCharData.h"
#include "support/Player.h"
#include "support/SampleStreams.h"

#include <gmock/gmock.h>

namespace ombrekin::test {
namespace {

using testing::ElementsAre;

// The gold amounts used here are zero or more, so a missing file can't be mistaken for an empty
// purse.
constexpr int NoFile = -1;

/// The account's gold tells one copy from another.
class Backups : public testing::Test {
protected:
    // With a count of 2 the third tap opens a hidden menu. The fixed noon is what the waiting
    // times of the restore test are reckoned from.
    Backups() {
        player.Settings.SecretTapNum = 2;
        player.LaunchInTown({"Knight", "Archer"});
        player.Host.Today = *engine::ParseDateTime("2026-12-24 12:00:00");
    }

    // Looks the account up on each call, so that after a restore it gives the gold of the account
    // that is then current.
    int& Gold() { return player.Account().Currencies->Gold; }
    std::string& File(int backup) { return player.Files.Contents[player.Game().BackupPath[backup]]; }

    // Asks whether the file exists before parsing it, so a backup that was never made gives
    // NoFile.
    int GoldIn(int backup) {
        return player.Files.Exists(player.Game().BackupPath[backup]) ? ReadAccount(File(backup))->Currencies->Gold
                                                                     : NoFile;
    }

    // The clock stands still between calls, so each direct call of BackupSave counts as a new
    // backup. The result lists the newest first.
    std::vector<int> WeeksAfterBackingUp(int gold) {
        Gold() = gold;
        player.Game().SaveSys->BackupSave();
        return {GoldIn(1), GoldIn(2), GoldIn(3)};
    }

    void OpenMenu(std::string_view spot, std::string_view menu) {
        player.Tap("Town/OpenSettings");
        // Makes at most SecretTapNum + 1 taps, three here, and stops as soon as the menu shows,
        // because a spot that has been opened before may need fewer.
        for (int tap = 0; tap <= player.Settings.SecretTapNum && !player.Sees(menu); ++tap)
            player.Tap(spot);
    }

    /// Gives the game's answer.
    std::string Restore(int backup) {
        // The backup menu must be open already. It can be used again afterwards, which lets a test
        // restore several times in a row.
        player.Tap(engine::Numbered("Restore", backup));
        player.Tap("BackupCheck/Yes");
        player.WaitFor("BasicDialog");
        return player.ReadMessage();
    }

    Player player;
};

TEST_F(Backups, ThreeWeeksAreKeptAndAFullDiskCostsNone) {
    EXPECT_THAT(WeeksAfterBackingUp(1), ElementsAre(1, NoFile, NoFile));
    EXPECT_THAT(WeeksAfterBackingUp(2), ElementsAre(2, 1, NoFile));
    EXPECT_THAT(WeeksAfterBackingUp(3), ElementsAre(3, 2, 1));
    EXPECT_THAT(WeeksAfterBackingUp(4), ElementsAre(4, 3, 2));
    // The backup with 5 gold can't be written, so the row must stay 4, 3, 2. Moving it along
    // regardless would have dropped the 2 with nothing to show for it.
    player.Files.FailWrites = true;
    EXPECT_THAT(WeeksAfterBackingUp(5), ElementsAre(4, 3, 2));
}

TEST_F(Backups, TheHiddenMenuBacksUpTheFirstTimeItOpens) {
    Gold() = 1;
    player.Tap("Town/OpenSettings");
    player.Tap("BackupSpot");
    player.Tap("BackupSpot");
    // Two taps equal SecretTapNum and are still ignored, and no backup is written before the menu
    // opens.
    EXPECT_FALSE(player.Sees("BackupMenu"));
    EXPECT_EQ(GoldIn(0), NoFile);
    player.Tap("BackupSpot");
    EXPECT_EQ(player.LastSound(), "Error");
    player.Snap("backup-menu");

    player.Tap("Restore0");
    player.Snap("backup-check");
    player.Tap("BackupCheck/No");
    player.Tap("BackupMenu/Close");
    // The second opening finds 2 gold in the account, yet backup 0 must still hold the 1 from the
    // first opening. Writing it again would lose the earlier state.
    Gold() = 2;
    OpenMenu("BackupSpot", "BackupMenu");
    EXPECT_TRUE(player.Sees("BackupMenu"));
    EXPECT_EQ(GoldIn(0), 1);
}

TEST_F(Backups, ARestoreReplacesTheAccountAndTheBattleSlots) {
    File(2) = SampleStream("account.bin");
    OpenMenu("BackupSpot", "BackupMenu");
    EXPECT_EQ(Restore(2), "Old Save Restored");
    EXPECT_EQ(Gold(), 123456);
    // Compares the references: the battle slot has to hold the account's own record, or changes
    // made in battle would miss the account.
    EXPECT_EQ(player.Game().CurrentChars->Hero[4], player.Account().Hero[4]);

    // Backup 0 was made when the menu opened, before the first restore, so it brings back the
    // Knight and the Archer. Slot 3 must be blank, whatever the sample had put there.
    EXPECT_EQ(Restore(0), "Old Save Restored");
    EXPECT_EQ(player.Game().CurrentChars->Hero[2]->ImageName, "Archer");
    EXPECT_TRUE(player.Game().CurrentChars->Hero[3]->IsBlank());
}

TEST_F(Backups, OneMadeInABattleBringsThePartyToTownAndLeavesTheArenaOpen) {
    const Ref<GameData100> backup = ReadAccount(SampleStream("account.bin"));
    backup->CurrentAreaNumber = 1;
    File(1) = WriteAccount(*backup);
    OpenMenu("BackupSpot", "BackupMenu");
    ASSERT_EQ(Restore(1), "Old Save Restored");
    EXPECT_EQ(player.Account().CurrentAreaNumber, ExitTarget::Town);
    // The move to town has to reach the save file as well. A change in memory alone would leave
    // area 1 on disk.
    EXPECT_EQ(ReadAccount(player.Files.Contents[player.Game().DataPath])->CurrentAreaNumber, ExitTarget::Town);
    player.Tap("BackupMenu/Close");

    player.Tap("ToArena");
    if (player.Sees("BasicDialog"))
        player.ReadMessage();
    player.Tap("Fight");
    player.WaitFor("ArenaDialog");
}

// Backup 1 has no file, 2 is not a stream, and 3 is a readable stream with an arena as its root.
// Backup 0 exists, since opening the menu made it, but the disk then refuses to read it.
TEST_F(Backups, AMissingOrUnusableBackupChangesNothing) {
    const Ref<GameData100> account = player.Game().AccountData;
    File(2) = "torn";
    File(3) = SampleStream("arena.bin");
    OpenMenu("BackupSpot", "BackupMenu");
    for (const int backup : {1, 2, 3})
        EXPECT_EQ(Restore(backup), "No Old Save Data, Save Unchanged");
    player.Files.FailReads = true;
    EXPECT_EQ(Restore(0), "No Old Save Data, Save Unchanged");
    EXPECT_EQ(player.Game().AccountData, account);
}

TEST_F(Backups, ARestoreNeedsTheServerAndEightHoursSinceTheLastDownload) {
    OpenMenu("BackupSpot", "BackupMenu");
    player.Http.Offline = true;
    EXPECT_EQ(Restore(0), "Cannot Connect to the Server");
    player.Http.Offline = false;

    // At noon, a download at 06:30 is 5:30 old, which leaves 2:30 of the eight hours. At 04:00
    // exactly eight hours have passed and the answer is still a refusal with nothing left to wait;
    // one second more is enough.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-12-24 06:30:00", "You Must Wait 2 Hours 30 Minutes Before Restoring Again"},
        {"2026-12-24 04:00:00", "You Must Wait 0 Hours 0 Minutes Before Restoring Again"},
        {"2026-12-24 03:59:59", "Old Save Restored"},
        // A date that can't be read is no download at all.
        {"", "Old Save Restored"},
        {"24.12.2026 08:00", "Old Save Restored"},
    };
    for (const auto& [downloaded, answer] : cases) {
        // Set anew on each round through Account(), because a successful restore brings back the
        // backup's own date.
        player.Account().CloudReset = downloaded;
        EXPECT_EQ(Restore(0), answer);
    }
}

TEST_F(Backups, ANewGameStartsAfreshAndKeepsTheBackups) {
    WeeksAfterBackingUp(700);
    OpenMenu("MenuSpot", "NewGameMenu");
    player.Snap("new-game");
    player.Tap("NewGameMenu/Yes");

    EXPECT_TRUE(player.Sees("Story"));
    EXPECT_FALSE(player.Sees("Settings") || player.Sees("Town") || player.Sees("NewGameMenu"));
    EXPECT_EQ(Gold(), 0);
    // Slot 2 held the Archer, so a blank there shows that the heroes were cleared along with the
    // gold.
    EXPECT_TRUE(player.Account().Hero[2]->IsBlank());
    EXPECT_EQ(GoldIn(1), 700);
}

} // namespace
} // namespace ombrekin::test

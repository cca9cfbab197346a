/*
 * Plays the whole game through a Player over files held in memory and checks what its launches and
 * saves leave there. A test plants bytes before Launch, or changes the account in play and calls
 * SaveGame, then parses the main save again, so that the stored bytes are judged and not the
 * objects in memory. Switches on the player's files make reads, moves and writes fail on demand.
 * LateFiles takes their place where a write has to fail some time after the game asked for it.
 */
#include "core/SaveSystem.h"

#include "core/RecordStreams.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "support/Player.h"
#include "support/SampleStreams.h"
#include "world/Zones.h"

#include <gmock/gmock.h>

namespace ombrekin::test {
namespace {

using testing::HasSubstr;

const std::string SaveFile = "data/data100.bin";
const std::string OldSaveFile = "data/data051.bin";
// The tests add a number to this: the first save set aside is looked for under "1", the next under
// "2".
const std::string SetAside = SaveFile + ".unreadable";

class SaveFiles : public testing::Test {
protected:
    // Parses the stored bytes anew at each call. With no save there, at() throws and the test
    // fails, where operator[] would quietly add an entry.
    Ref<GameData100> Saved() { return ReadAccount(files.at(SaveFile)); }
    SaveSystem& Saves() { return *player.Game().SaveSys; }

    Player player;
    // Bound to a member of player, so it has to be declared after it.
    std::map<std::string, std::string>& files = player.Files.Contents;
};

TEST_F(SaveFiles, AFirstRunSavesANewGame) {
    player.Launch();
    // One file in all: a first run leaves neither a save set aside nor a second copy.
    EXPECT_EQ(files.size(), 1U);
    EXPECT_TRUE(Saved()->FirstLoad);
    EXPECT_EQ(Saved()->Hero[1]->ImageName, "Barbarian");
    EXPECT_EQ(Saved()->AccountQuests[TutorialQuestSlot]->Name, "Tutorial");
    EXPECT_TRUE(Saved()->Zone[1]->IsBuilt());
}

TEST_F(SaveFiles, AnotherWritersSaveIsPlayedOn) {
    files[SaveFile] = SampleStream("account.bin");
    player.Launch();
    EXPECT_TRUE(player.Sees("Town"));
    EXPECT_EQ(player.Game().CurrentChars->Hero[3]->Name, "Ирина");
    // This is 2^53 + 1, which a double cannot hold: an id that went through one would come back as
    // 9007199254740992.
    EXPECT_EQ(Saved()->CloudID, 9007199254740993);
}

TEST_F(SaveFiles, NoZoneThatTheGameBuildsIsRefused) {
    player.LaunchInTown();
    for (int zone = TutorialZone; zone < CampaignComplete; ++zone) {
        player.Game().StoryAreaInfo->LoadZone(zone, true);
        // Loading a zone changes the account, and the reader has to accept whatever the writer
        // makes of it. Nothing is compared here: a throw is the failure.
        EXPECT_NO_THROW(ReadAccount(WriteAccount(player.Account()))) << "zone " << zone;
    }
    player.Game().StoryAreaInfo->LoadRift(40);
    EXPECT_NO_THROW(ReadAccount(WriteAccount(player.Account())));
}

TEST_F(SaveFiles, AnOldSaveIsConvertedAndKept) {
    const std::string oldSave = AsOldSave(SampleStream("account.bin"));
    files[OldSaveFile] = oldSave;
    // Both paths are filled, so the launch has to take the account from the old file and still not
    // lose what lies at the new path.
    files[SaveFile] = SampleStream("arena.bin");
    player.Launch();

    const Ref<GameData100> account = Saved();
    EXPECT_EQ(account->Hero[1]->Name, "Sigrún");
    EXPECT_EQ(account->Currencies->Gold, 123456);
    EXPECT_FALSE(account->AutoActivated);
    EXPECT_TRUE(account->TreasureRecv);
    EXPECT_EQ(account->String1, "");
    // Conversion leaves the old file as it was, byte for byte. Comparing inside EXPECT_TRUE keeps
    // a mismatch from printing two binary files.
    EXPECT_TRUE(files[OldSaveFile] == oldSave);
    EXPECT_TRUE(files[SetAside + "1"] == SampleStream("arena.bin"));
}

TEST_F(SaveFiles, ADamagedSaveIsSetAsideAndNeverOverwritten) {
    files[OldSaveFile] = AsOldSave(SampleStream("account.bin"));
    for (const char* damaged : {"torn", ""}) {
        // The second round replaces the save that the first launch wrote, so the game meets a
        // damaged save while one is already set aside. It has to pick the next number, or "torn"
        // would be lost.
        files[SaveFile] = damaged;
        player.Launch();
        EXPECT_TRUE(Saved()->FirstLoad);
    }
    EXPECT_EQ(files.at(SetAside + "1"), "torn");
    EXPECT_EQ(files.at(SetAside + "2"), "");
}

TEST_F(SaveFiles, ASaveThatCannotBeOpenedOrMovedStopsTheGame) {
    files[SaveFile] = "torn";
    // One fault at a time: first the save cannot be read, then it can be read but not moved out of
    // the way. In both cases the launch has to throw, since going on would write a new game over
    // the only copy.
    for (bool* failure : {&player.Files.FailReads, &player.Files.FailMoves}) {
        *failure = true;
        EXPECT_THROW(player.Launch(), engine::StorageError);
        *failure = false;
        EXPECT_EQ(files.at(SaveFile), "torn");
    }
}

TEST_F(SaveFiles, AFailedSaveIsReportedOnceUntilOneSucceeds) {
    player.LaunchInTown();
    // The marker message is asked for after the save, so what is read tells the two cases apart:
    // the report if the game made one, the marker if it kept quiet.
    const auto save = [&](bool fails) {
        player.Files.FailWrites = fails;
        Saves().SaveGame();
        player.Game().UtilSys->ShowMessage("Congratulations");
        player.Wait(0.1F);
        return player.ReadMessage();
    };
    EXPECT_THAT(save(true), HasSubstr("Could Not Save"));
    // The second failure in a row is silent. The success after it makes the next failure worth
    // telling again.
    EXPECT_EQ(save(true), "Congratulations");
    EXPECT_EQ(save(false), "Congratulations");
    EXPECT_THAT(save(true), HasSubstr("Could Not Save"));
}

/// Files whose late writes, while Holding, wait until the test lands them, as a disk written on another thread would.
class LateFiles final : public engine::Storage {
public:
    explicit LateFiles(engine::MemoryStorage& files) : files_(files) {}

    bool Exists(const std::string& path) const override { return files_.Exists(path); }
    std::string Read(const std::string& path) const override { return files_.Read(path); }
    // Only WriteLater is held back. A plain write goes straight through, even while Holding.
    void Write(const std::string& path, std::string_view bytes) override { files_.Write(path, bytes); }
    void Move(const std::string& from, const std::string& to) override { files_.Move(from, to); }
    void Remove(const std::string& path) override { files_.Remove(path); }
    // Queues the write first and then, unless Holding, lands the whole queue before returning, so
    // the outcome is settled by the time the caller goes on.
    void WriteLater(const std::string& path, std::string_view bytes) override {
        waiting_.emplace_back(path, bytes);
        if (!Holding)
            Land(FailAtOnce);
    }
    bool WritingLater() const override { return !waiting_.empty(); }
    // Clears the flag before throwing, so a failure is told once, and several writes that failed
    // together make one report.
    void TakeLateFailure() override {
        if (std::exchange(failed_, false))
            throw engine::StorageError("the disk is full");
    }

    // Settles all waiting writes alike. Those that fail are dropped, leaving the file with its
    // former bytes and only the flag to tell of it.
    void Land(bool fails) {
        for (const auto& [path, bytes] : std::exchange(waiting_, {}))
            if (fails)
                failed_ = true;
            else
                files_.Write(path, bytes);
    }

    bool Holding = false;
    /// Without Holding, whether each write fails as soon as it is asked for, before the game can look.
    bool FailAtOnce = false;

private:
    engine::MemoryStorage& files_;
    // Holds copies of the bytes, as the views given to WriteLater need not outlive the call.
    std::vector<std::pair<std::string, std::string>> waiting_;
    bool failed_ = false;
};

TEST_F(SaveFiles, ASaveThatFailsOnItsWayToTheDiskIsReportedOnceUntilOneSucceeds) {
    LateFiles late(player.Files);
    player.Store = &late;
    player.LaunchInTown();
    // Turned on only after the launch, whose own writes are thus landed at once.
    late.Holding = true;
    // The first wait lets the game look while the write is still open, the second after it has
    // landed. The marker goes up in between, so a report has to be read in its stead although it
    // comes later.
    const auto save = [&](bool fails) {
        Saves().SaveGame();
        player.Wait(0.1F);
        // Nothing is known of the save yet, so nothing may have been told of it.
        player.Game().UtilSys->ShowMessage("Congratulations");
        late.Land(fails);
        player.Wait(0.1F);
        return player.ReadMessage();
    };
    EXPECT_THAT(save(true), HasSubstr("Could Not Save"));
    EXPECT_EQ(save(true), "Congratulations");
    // A value that the failed saves before it did not carry, so finding it on disk proves that
    // this very write landed.
    player.Account().Currencies->Gold = 777;
    EXPECT_EQ(save(false), "Congratulations");
    EXPECT_EQ(Saved()->Currencies->Gold, 777);
    EXPECT_THAT(save(true), HasSubstr("Could Not Save"));

    // Writes that have failed or succeeded already when the game first looks.
    late.Holding = false;
    const auto saveAtOnce = [&](bool fails) {
        late.FailAtOnce = fails;
        Saves().SaveGame();
        player.Game().UtilSys->ShowMessage("Congratulations");
        player.Wait(0.1F);
        return player.ReadMessage();
    };
    // The held save just above failed and was told, and none has succeeded since, so this failure
    // stays quiet.
    EXPECT_EQ(saveAtOnce(true), "Congratulations") << "told once";
    EXPECT_EQ(saveAtOnce(false), "Congratulations");
    EXPECT_THAT(saveAtOnce(true), HasSubstr("Could Not Save"));
}

TEST_F(SaveFiles, StaleBattleSlotsNeverReachTheRoster) {
    player.LaunchInTown({"Knight", "Archer"});
    player.Game().CurrentChars->Hero[2]->Experience = 17;
    // Battle slot 1 now points at roster hero 2 and slot 2 at none, while the battle slots still
    // hold Knight and Archer. A save that copied slots back by these indexes would put Knight over
    // Archer and Archer into roster slot 0.
    player.Account().PartyIndex = {0, 2, 0, 0, 0};
    Saves().SaveGame();

    const Ref<GameData100> account = Saved();
    EXPECT_EQ(account->Hero[0], nullptr);
    EXPECT_EQ(account->Hero[1]->ImageName, "Knight");
    EXPECT_EQ(account->Hero[2]->ImageName, "Archer");
    // The experience was given through the battle slot and still has to arrive at the right hero.
    EXPECT_EQ(account->Hero[2]->Experience, 17);
}

} // namespace
} // namespace ombrekin::test

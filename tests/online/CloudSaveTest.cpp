/*
 * Takes the cloud screen through uploads, downloads and changes of id, with the clock, the file
 * storage and the server's replies under the test's control. The fixture opens the screen, and the
 * tests then press a button, confirm, and read the dialog that ends the wait. Results are checked
 * both in the running account and in the stored file, since a download has to reach both.
 */
#include "core/RecordStreams.h"
#include "core/UtilSystem.h"
#include "support/Player.h"

#include <gtest/gtest.h>

namespace ombrekin::test {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view Downloaded = "Cloud Download Completed Successfully";
constexpr std::string_view Mismatch = "The Cloud ID you entered and your Account Name do not match the Server";

class CloudSave : public testing::Test {
protected:
    CloudSave() {
        player.LaunchInTown({"Knight", "Archer"});
        player.Tap("Town/OpenSettings");
        player.Tap("OpenCloud");
    }

    // Ends a transfer or a change of id: once the dialog is up, the blocking screen must be gone.
    // Reading the message comes last.
    std::string Outcome() {
        player.WaitFor("BasicDialog");
        EXPECT_FALSE(player.Sees("CloudBlock"));
        return player.ReadMessage();
    }

    // The block must be up straight after the confirmation, before any waiting, so that nothing
    // else can be tapped during the transfer.
    std::string Transfer(std::string_view button) {
        player.Tap(button);
        player.Tap("CheckCloud/Yes");
        EXPECT_TRUE(player.Sees("CloudBlock"));
        return Outcome();
    }

    // Parses the stored file afresh, so it shows what was written and not what the game holds in
    // memory.
    Ref<GameData100> Saved() { return ReadAccount(player.Files.Read(player.Game().DataPath)); }

    Player player;
};

TEST_F(CloudSave, TheFirstUploadFetchesAnIdWhichLaterOnesKeep) {
    EXPECT_EQ(player.Text("CloudIDValue"), "N/A");
    EXPECT_EQ(Transfer("Download"), "Could Not Find Cloud Data for Your Account/ID");

    player.Tap("Upload");
    player.Snap("cloud-check");
    player.Tap("CheckCloud/Yes");
    player.Snap("cloud-wait");
    EXPECT_EQ(Outcome(), "Cloud Upload Completed Successfully");
    player.Snap("cloud-save");
    const std::int64_t id = Saved()->CloudID;
    EXPECT_NE(id, 0);
    EXPECT_EQ(player.Text("CloudIDValue"), std::to_string(id));

    Transfer("Upload");
    EXPECT_EQ(player.Account().CloudID, id);
    EXPECT_EQ(player.Account().CloudReset, "");
}

TEST_F(CloudSave, ADownloadReplacesTheAccountOnceInEightHours) {
    player.Account().Currencies->Gold = 77;
    Transfer("Upload");
    // Makes the running account differ from the uploaded one, so that 77 can only come back from
    // the cloud.
    player.Account().Currencies->Gold = 0;
    EXPECT_EQ(Transfer("Download"), Downloaded);
    EXPECT_EQ(Saved()->Currencies->Gold, 77);
    EXPECT_EQ(Saved()->CloudReset, "2026-12-24 08:15:00");

    // The download was allowed again from 08:15, eight hours on. After 2:30 there are 5:30 left;
    // after another 5:30 the wait is exactly zero and still refuses, and one second more lets it
    // through.
    player.Host.Today += 2h + 30min;
    EXPECT_EQ(Transfer("Download"), "You Must Wait 5 Hours 30 Minutes Before Downloading from Cloud Again");
    player.Host.Today += 5h + 30min;
    EXPECT_EQ(Transfer("Download"), "You Must Wait 0 Hours 0 Minutes Before Downloading from Cloud Again");
    player.Host.Today += 1s;
    EXPECT_EQ(Transfer("Download"), Downloaded);
}

TEST_F(CloudSave, ADownloadInBattleBringsTheCloudsPartyToTown) {
    // Slot 1 holds hero 2 in the uploaded party. The local party then gets heroes 1 and 2, so
    // finding hero 2 alone in town shows that the cloud's party replaced it.
    player.Account().PartyIndex = {0, 2, 0, 0, 0};
    Transfer("Upload");
    player.Account().PartyIndex = {0, 1, 2, 0, 0};
    player.EnterLevel("Swamp 1");

    EXPECT_EQ(Transfer("Download"), Downloaded);
    EXPECT_EQ(player.Account().CurrentAreaNumber, ExitTarget::Town);
    EXPECT_EQ(player.Game().UtilSys->Fighters("Hero"), std::vector{player.Account().Hero[2]});
}

TEST_F(CloudSave, ADownloadThatCannotBeStoredChangesNothing) {
    Transfer("Upload");
    player.Account().Currencies->Gold = 77;
    // Set after the upload, so only the download's own write fails. The gold of 77 was never
    // uploaded, and would be lost if the account were replaced before the write succeeded.
    player.Files.FailWrites = true;
    EXPECT_EQ(Transfer("Download"), "Could Not Store the Download, Save Unchanged");
    EXPECT_EQ(player.Account().Currencies->Gold, 77);
    EXPECT_EQ(player.Account().CloudReset, "");
}

TEST_F(CloudSave, ATypedIdMustBeAWholeNumberThatTheServerKnows) {
    // Clears the field first, so each attempt consists of its own text alone. A mismatch leaves
    // the panel open, which lets the attempts follow one another.
    const auto send = [this](std::string_view typed) {
        player.Find("CloudValue").SetText("");
        player.Type(typed);
        player.Snap("cloud-change-id");
        player.Tap("ChangeID/Send");
        return Outcome();
    };
    player.Tap("OpenChangeID");
    EXPECT_EQ(send("123"), Mismatch);

    // From here each request gets the same reply, and the last id below is accepted with it. The
    // refusals before that must therefore come from the typed text itself; 9223372036854775808 is
    // one more than a signed 64-bit number can hold.
    player.Http.Answer = [](const auto&) { return engine::HttpReply{.Status = 200, .Body = "failed"}; };
    for (const std::string_view typed : {"", "12x", "1.5", "9223372036854775808"})
        EXPECT_EQ(send(typed), Mismatch) << typed;
    EXPECT_EQ(player.Account().CloudID, 0);

    EXPECT_EQ(send("9223372036854775807"), "Cloud ID Changed Sucessfully");
    EXPECT_EQ(player.Account().CloudID, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(player.Text("CloudIDValue"), "9223372036854775807");
    EXPECT_FALSE(player.Sees("ChangeID"));
}

} // namespace
} // namespace ombrekin::test

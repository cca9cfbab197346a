/*
 * Lets two players share one running server over real HTTP, each with a client and a data folder
 * of its own. What one sends, the other has to receive intact: a party met in the arena, and a
 * save moved through the cloud. The first player acts before the second, because the second's
 * results depend on what the server has stored by then.
 */
#include "core/RecordStreams.h"
#include "core/records/AllCharData.h"
#include "online/NetworkPlayer.h"
#include "online/Url.h"
#include "server/HttpServer.h"

#include <gmock/gmock.h>

namespace ombrekin::test {
namespace {

// Mixes characters that have a meaning in URLs with quotes, a space and letters outside ASCII, so
// a missed encoding step anywhere along the way changes the name.
const std::string OddName = "Zoë & \"Jo\"='+%?龍";

class OverHttp : public testing::Test {
protected:
    // Declared before the players, whose constructors take the address it got with its port.
    server::HttpServer running{
        server::Database::InMemory, server::Loopback, server::HttpServer::AnyPort, {.RequestTime = Patience}};
    platform::CurlHttp firstClient{{.Time = Patience}};
    platform::CurlHttp secondClient{{.Time = Patience}};
    NetworkPlayer first{firstClient, running.Address(), OddName};
    NetworkPlayer second{secondClient, running.Address(), "Rook"};
};

TEST(Url, OnlyTheValuesAreEncoded) {
    // A space becomes %20, and é its two UTF-8 bytes, %C3%A9. The minus and the tilde stay as they
    // are.
    EXPECT_EQ(BuildUrl("http://host", "/A.php", {{"id", "-5"}, {"name", "a b&c=é~"}}),
              "http://host/A.php?id=-5&name=a%20b%26c%3D%C3%A9~");
    EXPECT_EQ(BuildUrl("http://host", "/A.php", {}), "http://host/A.php");
}

TEST_F(OverHttp, TwoAccountsMeetInTheArena) {
    // A level that marks this party, so the second player's opponent can be recognised by it.
    first.Account().Hero[2]->Level = 9;
    first.TapAll({"ToArena", "Fight"});
    first.Await("ArenaDialog");

    second.TapAll({"ToArena", "Fight"});
    second.Await("ArenaDialog");
    EXPECT_THAT(second.Text("ArenaMsg"), testing::HasSubstr("vs " + OddName + " with"));
    const CharacterData& archer = *second.Game().CurrentChars->Enemy[2];
    EXPECT_EQ(archer.Name, OddName + " Archer");
    EXPECT_EQ(archer.Level, 9);

    second.TapAll({"ArenaDialog/Report", "ReportCheck/Yes"});
    EXPECT_EQ(second.AwaitMessage(), "Player Reported");
}

TEST_F(OverHttp, ACloudSaveMovesToAnotherDataFolder) {
    first.Account().Currencies->Gold = 4321;
    first.TapAll({"Town/OpenSettings", "OpenCloud", "Upload", "CheckCloud/Yes"});
    ASSERT_EQ(first.AwaitMessage(), "Cloud Upload Completed Successfully");

    second.TapAll({"Town/OpenSettings", "OpenCloud", "OpenChangeID"});
    // The id is right but the account is still called Rook, so the server refuses it. After the
    // renaming below, the same typed id is accepted.
    second.Type(first.Text("CloudIDValue"));
    second.Tap("ChangeID/Send");
    EXPECT_THAT(second.AwaitMessage(), testing::HasSubstr("do not match"));
    second.Account().AccountName = OddName;
    second.Tap("ChangeID/Send");
    EXPECT_EQ(second.AwaitMessage(), "Cloud ID Changed Sucessfully");
    second.TapAll({"Download", "CheckCloud/Yes"});
    EXPECT_EQ(second.AwaitMessage(), "Cloud Download Completed Successfully");
    EXPECT_EQ(ReadAccount(second.SaveFile())->AccountName, OddName);
    // The downloaded copy must equal the first player's save byte for byte.
    EXPECT_TRUE(second.Store->Read(second.Game().CloudPath) == first.SaveFile());

    // Launching again shows that the download survives in the stored save and not just in memory.
    second.Launch();
    EXPECT_EQ(second.Account().Currencies->Gold, 4321);
    EXPECT_EQ(second.Account().CloudID, first.Account().CloudID);
}

TEST(NoServer, WithoutAnAddressEveryRequestFails) {
    platform::CurlHttp client;
    NetworkPlayer player(client, "", "Rook");
    player.TapAll({"ToArena", "Fight"});
    EXPECT_EQ(player.AwaitMessage(), "Could Not Connect to Arena Server");
}

} // namespace
} // namespace ombrekin::test

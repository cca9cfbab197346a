/*
 * Walks a party with very wide names through the tavern, barber, altar, arena and leaderboard, and
 * snaps each screen with the names in place. The steps depend on each other: every list of taps
 * begins by closing what the one before left open. Names from the server are then checked for
 * being shortened on show.
 */
#include "core/RecordStreams.h"
#include "core/StoryAreaData.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "core/records/ArenaData.h"
#include "support/Reserves.h"

#include <gtest/gtest.h>

namespace ombrekin::test {
namespace {

// Taps in the order given, so each path must be within reach once those before it have been
// tapped.
void TapAll(Player& player, const std::vector<std::string_view>& paths) {
    for (const std::string_view path : paths)
        player.Tap(path);
}

TEST(LongestNames, FitEveryTownScreen) {
    Player player;
    player.LaunchInTown({"Knight", "Archer", "Priest", "Wizard"}, 40);
    player.Account().AccountName = std::string(16, 'W');
    for (int index = 1; index <= 5; ++index)
        player.Account().Hero[index]->Name = std::string(14, 'W');
    AddReserve(player, 5, "Assassin", std::string(14, 'W'), 40);
    // The Barber asks for at least 1 token.
    player.Account().Currencies->Barber = 99;
    player.Account().BuildingLevels[Building::Altar] = 3;

    TapAll(player, {"ToTavern", "ChangeParty"});
    player.Snap("longest-party");
    TapAll(player, {"PartyScreen/Back", "Tavern/Disband", "Char1Join"});
    player.Snap("longest-disband");
    TapAll(player, {"DisbandCheck/No", "Tavern/Back", "ToBarber", "ChangeColor", "ColorNext", "Apply"});
    player.Snap("longest-barber");
    TapAll(player, {"BarberCheck/No", "Barber/Back", "ToAltar", "ToSacrifice", "SacStrong"});
    player.Snap("longest-sacrifice");
    TapAll(player, {"SacrificeCheck/No", "SacrificeScreen/Back", "Altar/Back", "ToArena"});
    player.Snap("longest-arena");

    // Names from the server can be longer than any typed here.
    const std::string endless(128, 'W');
    // A shown name has at most 16 characters: 16 stay whole, while 17 or more become 15 and an
    // ellipsis.
    const std::string shortened = std::string(15, 'W') + "\u2026";
    // Stands where the server's reply would be put: names parted by a comma and a space.
    player.Game().Leaderboard = endless + ", " + std::string(16, 'M') + ", " + std::string(17, 'M');
    player.Game().LeaderboardTime = "Empty";
    player.Game().UISys->ContinueLeaderboard();
    EXPECT_EQ(player.Text("Leader1"), shortened);
    EXPECT_EQ(player.Text("Leader2"), std::string(16, 'M'));
    EXPECT_EQ(player.Text("Leader3"), std::string(15, 'M') + "\u2026");
    player.Snap("longest-leaderboard");
    player.Tap("Report1");
    player.Snap("longest-report");
    // Only the label is shortened; the report keeps all 128 characters, since a cut name would not
    // match the player's.
    EXPECT_EQ(player.Game().ReportName, endless);
    player.Tap("ReportCheck/No");
    // The arena has stayed open beneath the leaderboard, which is why Fight can be tapped below.
    player.Tap("Leaderboard/Close");

    ArenaData rivals{.PartyRating = 1, .AccountName = endless};
    for (int slot = 1; slot <= PartySlots; ++slot)
        rivals.Enemy[slot] = player.Game().StoryAreaInfo->GetCharacter("Knight", "");
    // Stores the rivals the way another player's game would send them, so that the fight finds
    // them on the server.
    player.Server.Answer({"PUT", "/SendPlayerData.php?rating=1&name=" + endless, WriteArena(rivals)});
    // The battle panel is not the town's.
    player.Account().Hero[1]->Name = "Wil";
    player.Tap("Fight");
    player.WaitFor("ArenaDialog");
    player.Snap("longest-arena-match");
    // The account name is shortened before the class is added, so the class stays readable.
    EXPECT_EQ(player.Game().CurrentChars->Enemy[1]->Name, shortened + " Knight");
}

} // namespace
} // namespace ombrekin::test

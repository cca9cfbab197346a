/*
 * Tests the barber's three services, a new name, colour and portrait, each paid with one token.
 * Visit prepares the tokens and the journal, opens the barber and steps on from the Knight to
 * Wren, the reserve at index 2, so the changes are looked for on Wren. Starting the game again
 * shows whether a change was saved.
 */
#include "core/UtilSystem.h"
#include "support/Reserves.h"

#include <gtest/gtest.h>

namespace ombrekin::test {
namespace {

class Barber : public testing::Test {
protected:
    Barber() {
        player.LaunchInTown({"Knight"});
        AddReserve(player, 2, "Archer", "Wren");
    }

    void Visit(int tokens, const std::vector<std::string>& journal = {}) {
        player.Account().Currencies->Barber = tokens;
        // The journal goes back to that of a new save first, so that only the pages passed in can
        // add looks.
        player.Account().Journal = GameData100().Journal;
        for (const std::string& page : journal)
            player.Game().UtilSys->AddJournal(page, true, "");
        player.Tap("Town/ToBarber");
        player.Tap("BarberNext");
    }

    CharacterData& Wren() { return *player.Account().Hero[2]; }

    Player player;
};

TEST_F(Barber, WantsAToken) {
    Visit(0);
    player.Tap("ChangeName");
    EXPECT_EQ(player.ReadMessage(), "You Need at Least 1 Barber Token to Use the Barber");
}

TEST_F(Barber, RenamesThroughTheNamingDialog) {
    Visit(1);
    player.Snap("barber");
    player.Tap("ChangeName");
    EXPECT_EQ(player.Text("BarberText"),
              "Do You Want to Change the Name of Wren?\n\nIt will cost 1 Barber Token, you have 1");
    player.Tap("BarberCheck/Yes");
    player.Wait(1);
    player.Type("Robin");
    player.Tap("NameHero/Confirm");
    // The name and the spent token are both read from the save.
    player.Launch();
    EXPECT_EQ(Wren().Name, "Robin");
    EXPECT_EQ(player.Account().Currencies->Barber, 0);
}

TEST_F(Barber, DyesInAnyTintButThePresentOne) {
    Visit(3);
    player.Tap("ChangeColor");
    player.Snap("barber-color");
    // The hero cannot be switched while a colour is being chosen.
    EXPECT_FALSE(player.CanTap("BarberPrevious"));
    // The choice starts at the present colour, so applying it at once is refused and costs
    // nothing: of three tokens, two are left after the one real change.
    player.Tap("Apply");
    EXPECT_EQ(player.ReadMessage(), "You Must Select a Different Color");
    while (player.CanTap("ColorNext"))
        player.Tap("ColorNext");
    player.Tap("Apply");
    player.Snap("barber-check");
    player.Tap("BarberCheck/Yes");
    EXPECT_EQ(player.ReadMessage(), "Color Change Completed\n\nYou have 2 Barber Tokens Remaining");
    EXPECT_TRUE(player.Sees("BarberServices"));
    player.Launch();
    EXPECT_EQ(Wren().CharColor, "Dark");
}

TEST_F(Barber, OffersEachLookOfTheJournalOnceAndWithItsSounds) {
    // Both zombies share the look Zombie, so four pages give three portraits, in the order of the
    // journal.
    Visit(1, {"Knight", "Bloodthirsty Zombie", "Mindless Zombie", "Archer"});
    player.Tap("ChangePortrait");
    std::vector<std::string> looks{player.Text("PortraitName")};
    while (player.CanTap("PortraitNext")) {
        player.Tap("PortraitNext");
        looks.push_back(player.Text("PortraitName"));
    }
    EXPECT_EQ(looks, (std::vector<std::string>{"Knight", "Zombie", "Archer"}));

    // The loop above stopped at Archer, so one step back selects Zombie.
    player.Tap("PortraitPrev");
    player.Snap("barber-portrait");
    player.Tap("Apply");
    player.Tap("BarberCheck/Yes");
    EXPECT_EQ(Wren().ImageName, "Zombie");
    // The hero takes over the sounds along with the picture.
    EXPECT_EQ(Wren().DieSound, player.Game().StoryAreaInfo->SetBaseChar("Mindless Zombie", 0)->DieSound);
}

TEST_F(Barber, WithAnEmptyJournalLeavesTheHeroALook) {
    Visit(1);
    player.Tap("ChangePortrait");
    // The list still holds the hero's own look, so Apply has something to compare and refuses it
    // as unchanged. No token is spent and Cancel leads back to the services.
    player.Tap("Apply");
    EXPECT_EQ(player.ReadMessage(), "You Must Select a Different Portrait");
    player.Tap("Cancel");
    EXPECT_TRUE(player.Sees("BarberServices"));
}

} // namespace
} // namespace ombrekin::test

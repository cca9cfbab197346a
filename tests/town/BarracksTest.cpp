/*
 * Tests recruiting, changing the party and disbanding, all reached through the tavern. The party
 * screen lists the heroes outside the party in order of their index, so the number of a Char
 * button depends on who is in the party at that moment, while a Party button stands for a fixed
 * slot. PartyIndex holds a hero's index for each slot from 1 on, with 0 for an empty one, and slot
 * 1 is the leader's.
 */
#include "core/SaveSystem.h"
#include "core/UtilSystem.h"
#include "engine/Text.h"
#include "items/ItemSystem.h"
#include "support/Reserves.h"

#include <gtest/gtest.h>

namespace ombrekin::test {
namespace {

using Slots = std::vector<int>;

void OpenFromTavern(Player& player, std::string_view button) {
    player.Tap("Town/ToTavern");
    player.Tap(button);
}

TEST(Barracks, ARecruitJoinsThePartyUntilItsSlotsAreFull) {
    Player player;
    player.LaunchInTown();
    player.Account().Currencies->Gold = 500;
    // Maud at index 3 leaves index 2 free. The recruit goes there and is therefore listed before
    // her.
    AddReserve(player, 3, "Wizard", "Maud", 7);
    OpenFromTavern(player, "Tavern/Recruit");
    player.Tap("RecruitCheck/Yes");
    player.Wait(1);
    player.Type("Wren");
    player.Tap("NameHero/Confirm");

    player.Tap("ChangeParty");
    EXPECT_EQ(player.Text("Char1Name"), "Wren");
    EXPECT_EQ(player.Text("Char2Info"), "Level 7 - Wizard");
    EXPECT_EQ(player.Text("Party3Name"), "You must Level Up");
    player.Snap("party");
    player.Tap("Char1Join");
    EXPECT_EQ(player.Text("Party2Name"), "Wren");
    // Maud is still waiting, but the third slot is locked at this level, so nobody else can join.
    EXPECT_FALSE(player.CanTap("Char1Join"));

    player.Tap("PartyScreen/Back");
    EXPECT_EQ(player.Game().UtilSys->BattleHero(2).Name, "Wren");
    player.Launch();
    EXPECT_EQ(player.Account().PartyIndex, (Slots{0, 1, 2, 0, 0}));
}

TEST(Barracks, AHeroOfAnotherActCanOnlyLeadAPartyOfTheirOwn) {
    Player player;
    player.LaunchInTown({"Knight", "Archer", "Priest"});
    player.Account().WorldNumber = 2;
    AddReserve(player, 4, "Wizard", "Maud").Progress = 26;
    OpenFromTavern(player, "ChangeParty");
    // The Archer returns to the barracks and is listed first, which makes Maud, at index 4, the
    // second.
    player.Tap("Party2Join");
    EXPECT_EQ(player.Text("Char2Progress"), "Progress: Act II");
    player.Tap("Char2Join");
    EXPECT_EQ(player.ReadMessage(), "Your Heroes Must Be in the Same Act to Group Together");
    // The refused hero leaves the gap at slot 2, and the Priest keeps slot 3 instead of moving up.
    EXPECT_EQ(player.Account().PartyIndex, (Slots{0, 1, 0, 3, 0}));

    // Removing the leader dissolves the whole party, so all four heroes are listed and Maud is now
    // the fourth. With no party left to match, she can lead one of her own.
    player.Tap("Party1Join");
    EXPECT_EQ(player.Account().WorldNumber, 1);
    player.Tap("PartyScreen/Back");
    EXPECT_EQ(player.ReadMessage(), "You Must Select a Party Leader");
    player.Tap("Char4Join");
    EXPECT_EQ(player.Account().PartyIndex, (Slots{0, 4, 0, 0, 0}));
}

TEST(Barracks, PagesThroughTheNamedHeroesOutsideTheParty) {
    Player player;
    player.LaunchInTown();
    // Index 3 gets no name. It still counts among the 14 heroes but is not listed, which leaves
    // twelve on pages of five, five and two.
    for (int index = 2; index <= 14; ++index)
        AddReserve(player, index, "Archer", index == 3 ? "" : engine::Numbered("Scout", index));
    OpenFromTavern(player, "ChangeParty");
    EXPECT_EQ(player.Text("CurHeroes"), "Current Heroes: 14/50");
    EXPECT_FALSE(player.Sees("BarracksUp"));
    player.Tap("BarracksDown");
    player.Tap("BarracksDown");
    EXPECT_FALSE(player.Sees("BarracksDown"));
    EXPECT_EQ(player.Text("Char3Name"), "");
    // The last page holds Scout13 and Scout14. One page up begins with Scout8, after 2, 4, 5, 6
    // and 7.
    player.Tap("Char2Join");
    EXPECT_EQ(player.Text("Party2Name"), "Scout14");
    player.Tap("BarracksUp");
    EXPECT_EQ(player.Text("Char1Name"), "Scout8");
}

TEST(Barracks, AGameSavedWhileThePartyWasEmptyResumesWithALeader) {
    Player player;
    player.LaunchInTown();
    OpenFromTavern(player, "Tavern/ChangeParty");
    player.Tap("Party1Join");
    // Saves directly, because the party screen does not let the player leave without a leader.
    player.Game().SaveSys->SaveGame();

    player.Launch();
    player.Tap("LeaveTown");
    EXPECT_TRUE(player.CanTap("World/Level1"));
}

TEST(Disbanding, DeletesTheHeroAndNobodyElse) {
    Player player;
    player.LaunchInTown({"Knight", "Archer", "Priest", "Wizard"}, 12);
    AddReserve(player, 5, "Assassin", "Maud");
    // Copied now, since the hero is gone by the time the message is checked.
    const std::string archer = player.Account().Hero[2]->Name;
    player.Account().Hero[2]->EquippedItems[1]->ItemName = "Bow";
    const int freeSlot = player.Game().ItemSys->InvAvailSlot();
    OpenFromTavern(player, "Tavern/Disband");
    player.Snap("party-disband");
    player.Tap("Char1Join");
    player.Snap("disband-check");
    EXPECT_EQ(player.Text("DisbandConfirmText"), "Are you sure you want to Disband (DELETE) Maud?");
    player.Tap("DisbandCheck/No");
    EXPECT_FALSE(player.Sees("PartyScreen"));

    player.Tap("Tavern/Disband");
    // Sends the Archer to the barracks, where index 2 comes before Maud's 5. The next tap on the
    // first entry therefore picks the Archer and not Maud, as it did above.
    player.Tap("Party2Join");
    player.Tap("Char1Join");
    player.Tap("DisbandCheck/Yes");
    EXPECT_EQ(player.ReadMessage(), archer + " has been Disbanded.");
    EXPECT_TRUE(player.Game().UtilSys->BattleHero(2).IsBlank());
    EXPECT_EQ(player.Game().ItemSys->InvAvailSlot(), freeSlot) << "the equipment goes with the hero";
    player.Launch();
    // Index 2 is free again and the heroes after it have kept their places, so four of the five
    // remain.
    EXPECT_EQ(player.Game().UtilSys->GetNextBlankHero(), 2);
    EXPECT_EQ(player.Game().UtilSys->GetNumTotalHeroes(), 4);
}

TEST(Disbanding, IsRefusedWithoutALeaderAndLeavesAWayToChooseOne) {
    Player player;
    player.LaunchInTown();
    OpenFromTavern(player, "Tavern/Disband");
    player.Tap("Party1Join");
    // Without a leader the first tap only brings the message. The same button then chooses the
    // leader instead of disbanding, after which the screen can be left.
    player.Tap("Char1Join");
    EXPECT_EQ(player.ReadMessage(), "You Must Select a Party Leader");
    player.Tap("Char1Join");
    player.Tap("PartyScreen/Back");
    EXPECT_FALSE(player.Sees("PartyScreen"));
    EXPECT_EQ(player.Account().PartyIndex[LeaderSlot], 1);
}

} // namespace
} // namespace ombrekin::test

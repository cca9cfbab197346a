/*
 * Tests moving items between the bags and the vault on the bank screen, across new starts of the
 * game and with both sides full. The bag slots on the screen are named Slot and the vault's BSlot,
 * each counted from 1 on the page shown, and the last slot tapped decides which way an item can
 * go. Both sides close up when an item leaves.
 */
#include "town/Workshop.h"

namespace ombrekin::test {
namespace {

class Bank : public Workshop {
protected:
    ItemSlots& Vault() { return player.Account().BankedItems; }

    void FillVaultTo(int count) {
        // Mana and Chain Armor alternate from slot 1 on, so even slots such as 30 hold Chain
        // Armor.
        while (LastUsedSlot(Vault()) < count)
            Stow(Vault(), MakeItem(LastUsedSlot(Vault()) % 2 == 0 ? "Mana" : "Chain Armor", true, player.Dice));
    }

    std::string Select(const std::string& slot, std::string_view snap = "") {
        player.Tap("Bank/" + slot);
        if (!snap.empty())
            player.Snap(snap);
        return ReadReward();
    }
};

TEST_F(Bank, MovesItemsBothWaysAndSaves) {
    FillBagsTo(24);
    *Give("Ring", 0, 2).Sockets[1] = {"Health", 40};
    Give("Scroll of Sockets");
    FillVaultTo(30);
    player.Tap("Town/ToBank");
    // The second page begins at slot 25, so Slot1 is the ring and Slot2 the scroll in slot 26.
    player.Tap("Bank/Inventory2");
    EXPECT_EQ(Select("Slot2"), "Selected Item Scroll of Sockets");
    EXPECT_EQ(Select("Slot1", "bank-item"), "Selected Item Ring, Sockets: 1 / 2");
    EXPECT_FALSE(player.CanTap("Bank/ToInv"));
    player.Snap("bank");
    player.Tap("Bank/ToBank");
    EXPECT_FALSE(player.CanTap("Bank/ToBank"));
    // The scroll has moved up into the ring's place, which leaves the second slot empty.
    EXPECT_FALSE(player.CanTap("Bank/Slot2"));

    player.Launch();
    EXPECT_EQ(Carried().back(), "Scroll of Sockets");
    EXPECT_EQ(Vault()[31]->Sockets[1]->ItemName, "Health");

    player.Tap("Town/ToBank");
    player.Tap("Bank/Bank2");
    Select("Slot1");
    // BSlot6 on the second page is vault slot 30. Tapping it replaces the selection in the bags,
    // so only the way to the bags is open.
    Select("BSlot6");
    EXPECT_FALSE(player.CanTap("Bank/ToBank"));
    player.Tap("Bank/ToInv");

    player.Launch();
    EXPECT_EQ(Bags()[26]->ItemName, "Chain Armor");
    // The ring has moved down from 31 to fill the gap left by the armor.
    EXPECT_EQ(Vault()[30]->ItemName, "Ring");
    EXPECT_EQ(LastUsedSlot(Vault()), 30);
}

// Each side refuses with its own message, and the unchanged counts show that nothing was lost on
// the way.
TEST_F(Bank, MovesNothingToAFullSide) {
    FillBagsTo(InventorySlots);
    FillVaultTo(BankSlots);
    player.Tap("Town/ToBank");
    Select("Slot1");
    player.Tap("Bank/ToBank");
    EXPECT_EQ(player.ReadMessage(), "Bank is Full");
    Select("BSlot1");
    player.Tap("Bank/ToInv");
    EXPECT_EQ(player.ReadMessage(), "Inventory is Full");
    EXPECT_EQ(LastUsedSlot(Bags()), InventorySlots);
    EXPECT_EQ(LastUsedSlot(Vault()), BankSlots);
}

} // namespace
} // namespace ombrekin::test

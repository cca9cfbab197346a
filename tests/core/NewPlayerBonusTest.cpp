/*
 * Claims the new player bonuses by calling CheckNewBonus directly and checks the dialogs, the
 * purse and the bags. A claim that returns true hands out one bonus and opens a dialog, which the
 * test closes before the next claim. The claim after the nineteenth returns false but shows a last
 * dialog, and later ones do nothing.
 */
#include "core/StoryAreaData.h"
#include "items/ItemSystem.h"
#include "support/Player.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <tuple>

namespace ombrekin::test {
namespace {

class NewPlayerBonus : public testing::Test {
protected:
    // Starts with an empty purse so that the totals come from the bonuses alone. The level name
    // turns up in the dialog's text.
    NewPlayerBonus() {
        player.LaunchInTown();
        player.Account().LevelName = "Swamp 3";
        *player.Account().Currencies = {};
    }

    bool Claim() { return player.Game().StoryAreaInfo->CheckNewBonus(); }

    auto Carried(std::string_view item) {
        return std::ranges::count(player.Account().Items, item, &ItemData::ItemType);
    }

    Player player;
};

TEST_F(NewPlayerBonus, EachOfTheNineteenIsGivenOnceAndTheirEndIsToldOnce) {
    for (int given = 1; given <= 19; ++given) {
        ASSERT_TRUE(Claim());
        EXPECT_EQ(player.Text("DroppedText"), fmt::format("Swamp 3 Cleared.\nNew Player Bonus!\n{}/19", given));
        EXPECT_NE(player.Find("DropRewardIcon").GetImage().Picture, nullptr);
        if (given == 1) {
            EXPECT_EQ(player.Text("DropDesc"), "250 Iron");
            player.Snap("new-player-bonus");
        }
        player.Tap("DropReward/Close");
    }
    const Currency& purse = *player.Account().Currencies;
    // Compares five currencies at once, as totals over all nineteen bonuses.
    EXPECT_EQ(std::tie(purse.Iron, purse.Wood, purse.Stone, purse.Gold, purse.Barber),
              std::tuple(500, 250, 250, 500, 2));
    EXPECT_EQ(Carried("Scroll of Experience"), 3);
    EXPECT_EQ(Carried("Scroll of Random Skill"), 9);

    EXPECT_FALSE(Claim());
    player.Snap("last-new-player-bonus");
    player.Tap("LastNewBonus/Close");
    EXPECT_FALSE(Claim());
    EXPECT_FALSE(player.Sees("LastNewBonus"));
}

TEST_F(NewPlayerBonus, WaitsWhileTheBagsAreFull) {
    // Adds items until not even one slot is free.
    while (player.Game().ItemSys->InvSlotsAvail(1))
        player.Game().ItemSys->GiveItem("Hatchet");
    EXPECT_FALSE(Claim());
    EXPECT_EQ(player.Account().Currencies->Iron, 0);

    // Frees a single slot. The first bonus, 250 Iron, is given now, so the refused claim didn't
    // use it up.
    player.Account().Items[InventorySlots] = Fresh<ItemData>();
    EXPECT_TRUE(Claim());
    EXPECT_EQ(player.Account().Currencies->Iron, 250);
}

} // namespace
} // namespace ombrekin::test

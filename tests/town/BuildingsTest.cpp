/*
 * Tests buying building levels by taps on the production panel, by repeated direct level-ups of
 * the Tavern, and by questions to the cost, description and expertise functions. Purse and levels
 * are written straight into the account before a panel is opened, so the panel draws itself from
 * them.
 */
#include "core/UtilSystem.h"
#include "support/Player.h"
#include "town/BuildingLevels.h"

#include <gmock/gmock.h>

namespace ombrekin::test {
namespace {

using testing::ElementsAre;

class Buildings : public testing::Test {
protected:
    Buildings() { player.LaunchInTown(); }

    // Looked up anew on each call, so it still reaches the right purse after Launch() has loaded
    // the account again.
    Currency& Purse() { return *player.Account().Currencies; }
    engine::Color32 ColorOf(std::string_view label) { return player.Find(label).GetLabel().Color; }

    Player player;
};

TEST_F(Buildings, ALevelIsBoughtWithBothMaterialsAndSaved) {
    // Enough Iron but one Stone short of 100: the two cost labels must be coloured separately,
    // while the button needs both. Fields not named in the braces go back to their defaults.
    Purse() = {.Iron = 100, .Stone = 99};
    player.Tap("ToMill");
    EXPECT_EQ(player.Text("MillBonus"), "10 Wood Per Day");
    EXPECT_EQ(player.Text("MillNextBonus"), "15 Wood Per Day");
    EXPECT_EQ(ColorOf("MillNextCost1"), GameSystem::HaveMaterialColor);
    EXPECT_EQ(ColorOf("MillNextCost2"), GameSystem::NeedMaterialColor);
    EXPECT_FALSE(player.CanTap("MillLevelUp"));

    // The purse is changed from outside the panel, which is therefore left and opened again to
    // show the new amounts.
    player.Tap("Production/Back");
    Purse().Stone = 130;
    player.Tap("ToMill");
    player.Tap("MillLevelUp");
    player.Snap("level-up-check");
    EXPECT_EQ(player.Text("LevelUpText"), "Do you want to Level Up your Mill?\n\nIt will Cost 100 Iron and 100 Stone."
                                          "\n\nYou Currently Have 100 Iron and 130 Stone");
    player.Tap("LevelUpCheck/No");
    EXPECT_EQ(player.Text("MillLevel"), "1");

    player.Tap("MillLevelUp");
    player.Tap("LevelUpCheck/Yes");
    EXPECT_EQ(player.ReadMessage(), "You have Leveled up Your Mill to Level 2");
    EXPECT_EQ(player.Text("MillNextCost1"), "200");
    // 130 Stone less the price of 100.
    EXPECT_EQ(player.Text("StoneValueMain"), "30");

    // Starting the game again makes the next two values come from the save and not from memory.
    player.Launch();
    EXPECT_EQ(player.Account().BuildingLevels[Building::Mill], 2);
    EXPECT_EQ(Purse().Iron, 0);
}

TEST_F(Buildings, TheTopLevelHasNoPrice) {
    // With far more than any price in the purse, only the level can close a button: 10 is the top
    // and has no price, 9 still has one.
    Purse() = {.Iron = 999'999, .Wood = 999'999, .Stone = 999'999};
    player.Account().BuildingLevels[Building::Mine] = 10;
    player.Account().BuildingLevels[Building::Quarry] = 9;
    player.Tap("ToMine");
    player.Snap("production-top-level");
    EXPECT_EQ(player.Text("MineNextBonus"), "Max Level Achieved");
    EXPECT_EQ(player.Text("MineNextCost1"), "N/A");
    EXPECT_FALSE(player.Sees("MineNextCost2") || player.Sees("MineNextIcon1") || player.Sees("MineNextIcon2"));
    EXPECT_FALSE(player.CanTap("MineLevelUp"));
    EXPECT_TRUE(player.CanTap("QuarryLevelUp"));
}

TEST_F(Buildings, TheTavernPaysHalfAndUnlocksPartySlotsAndDifficulties) {
    UtilSystem& util = *player.Game().UtilSys;
    const GameData100& account = player.Account();
    EXPECT_EQ(util.GetBuildingCost("Tavern", true, 0), "100");

    std::vector<int> costs, partySizes, difficulties;
    // LevelUpCost() returns nothing at the top level, which ends the loop after nine steps from
    // level 1 to 10. The limits are read after each step, so the first entries belong to level 2:
    // 50 was paid and the party may hold 3.
    while (const auto cost = LevelUpCost(*FindPlan("Tavern"), util.GetBuildingLevel("Tavern"))) {
        util.LevelUpBuilding("Tavern");
        costs.push_back(*cost);
        partySizes.push_back(account.MaxParty);
        difficulties.push_back(account.MaxDifficulties);
    }
    EXPECT_THAT(costs, ElementsAre(50, 100, 175, 250, 375, 500, 750, 1000, 1250));
    EXPECT_THAT(partySizes, ElementsAre(3, 4, 4, 4, 4, 4, 4, 4, 4));
    EXPECT_THAT(difficulties, ElementsAre(3, 3, 3, 3, 5, 7, 7, 7, 7));
}

TEST_F(Buildings, QuestionsOutsideTheTables) {
    const UtilSystem& util = *player.Game().UtilSys;
    player.Account().BuildingLevels[Building::Altar] = 3;
    Purse().Barber = 5;
    EXPECT_EQ(util.GetBuildingCost("Altar", false, 0), "2500");
    EXPECT_EQ(util.GetBuildingCost("Altar", true, 0), "N/A");
    EXPECT_EQ(util.GetBuildingCost("Altar", true, 2), "Stone");
    // The two answers are joined so that one comparison proves both empty.
    EXPECT_EQ(util.GetBuildingCost("Rifts", true, 0) + util.GetBuildingDesc("Arena", true), "");
    EXPECT_EQ(util.GetExpertise("Altar"), 0);
    // The purse does hold 5 Barber, so the refusal comes from the name and not from the amount.
    EXPECT_FALSE(util.HaveCurrency(1, "Barber"));
    // Level 10 still counts for 7, while 11, past the top, falls to 0 and does not go on to 8.
    EXPECT_THAT((std::array{ExpertiseAt(4), ExpertiseAt(5), ExpertiseAt(10), ExpertiseAt(11)}),
                ElementsAre(1, 2, 7, 0));
}

} // namespace
} // namespace ombrekin::test

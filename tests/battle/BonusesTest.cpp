/*
 * Checks what the player is paid once a bonus has been earned. Both tests raise the earned flag by
 * hand, let the game run until it has noticed, and then compare the message with the change in the
 * account.
 */
#include "battle/AreaSystem.h"
#include "support/Skirmish.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrekin::test {
namespace {

TEST(DeathBonus, PaysTheStoredCostBackAndOffersAnEasierGameIfThereIsOne) {
    // Difficulty 1 has nothing easier to offer, while 3 can drop to 2.
    for (const int difficulty : {1, 3}) {
        SCOPED_TRACE(difficulty);
        Skirmish game;
        game.Fight({"1....a"});
        game.Account().Difficulty = difficulty;
        game.Account().Currencies->Gold = 70;
        game.Account().DeathCost = 30;
        game.Game().DeathEarned = true;
        game.WaitFor("Town");

        EXPECT_EQ(game.ReadMessage(), "Your Gold has been Restored!\nThank you for supporting the game!");
        EXPECT_EQ(game.Account().Currencies->Gold, 100);
        EXPECT_EQ(game.Account().DeathCost, 0);
        // An assertion, because the taps below need the window to be there.
        ASSERT_EQ(game.Sees("LowerDif"), difficulty > 1);
        if (difficulty > 1) {
            game.Snap("lower-difficulty");
            game.Tap("LowerDif/Yes");
            EXPECT_EQ(game.Account().Difficulty, difficulty - 1);
            EXPECT_FALSE(game.Sees("LowerDif"));
        }
    }
}

TEST(ProductionBonus, IsTheBestBuildingsYieldOfARandomMaterial) {
    struct Case {
        int MineLevel;
        int Amount;
    };
    // Levels 9, 10 and 11 must all pay 50, so the yield does not rise with each level.
    for (const Case test : {Case{1, 10}, {9, 50}, {10, 50}, {11, 50}}) {
        SCOPED_TRACE(test.MineLevel);
        Player player;
        player.LaunchInTown();
        player.Account().BuildingLevels[Building::Mine] = test.MineLevel;
        const std::string amount = std::to_string(test.Amount);
        EXPECT_EQ(player.Game().AreaSys->UpdateProdReward(false), amount);

        // Read before the flag is raised, so the check measures the gain alone.
        const int stone = player.Account().Currencies->Stone;
        // Fixes the draw of the material; the message below expects Stone for it.
        player.Dice.Draws = {2};
        player.Game().ProdEarned = true;
        player.Wait(0.1F);
        EXPECT_EQ(player.ReadMessage(),
                  "You have Gained " + amount + " Stone from watching an Ad\nThank you for supporting the game!");
        EXPECT_EQ(player.Account().Currencies->Stone, stone + test.Amount);
    }
}

} // namespace
} // namespace ombrekin::test

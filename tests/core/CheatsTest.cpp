/*
 * Opens the hidden spots by counted taps, then uses the developer menu's cheats and checks their
 * effect on the account, the party and the board. A spot ignores as many taps as SecretTapNum says
 * and reacts to the next one, which is why Knock stops just short of opening it. The cheat tests
 * choose DevMenu before launching and press its buttons through Cheat, which gives back the
 * message of the last button pressed.
 */
#include "core/Party.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "items/QuestSystem.h"
#include "support/DeveloperMenu.h"
#include "support/Newcomer.h"
#include "support/Skirmish.h"

#include <gtest/gtest.h>

#include <string_view>

namespace ombrekin::test {
namespace {

/// All the taps that a hidden spot ignores.
void Knock(Player& player, std::string_view spot) {
    for (int tap = 0; tap < player.Settings.SecretTapNum; ++tap)
        player.Tap(spot);
}

TEST(HiddenSpots, TheMenuSpotOpensTheConfiguredMenuOnceItsCountIsPassed) {
    Player player;
    player.LaunchInTown();
    for (const char* menu : {"NewGameMenu", "DevMenu"}) {
        player.Settings.SecretMenu = menu;
        // The new launch starts the count afresh. Otherwise the second menu would open during
        // Knock and the check after it would fail.
        player.Launch();
        player.Tap("Town/OpenSettings");
        Knock(player, "MenuSpot");
        EXPECT_FALSE(player.Sees(menu));
        player.Tap("MenuSpot");
        EXPECT_TRUE(player.Sees(menu));
        EXPECT_EQ(player.LastSound(), "Error");
    }
    player.Snap("developer-menu");

    // Closing the menu doesn't reset the count, so a single tap opens it again.
    player.Tap("DevMenu/Close");
    player.Tap("MenuSpot");
    EXPECT_TRUE(player.Sees("DevMenu"));
}

TEST(HiddenSpots, TheSkipSpotEndsTheTutorialEvenWhileAStepIsPlayingOut) {
    // What follows the first is a page, and the second another step.
    for (const std::string_view step : {"step-1", "step-2"}) {
        Newcomer player;
        player.Launch();
        player.PlayUpTo(step);
        // Uses up the ignored taps while the step waits for its answer, which leaves the skip one
        // tap away.
        Knock(player, "SkipSpot");
        ASSERT_EQ(player.Prompt(), step);

        // The answer sets the step going and the deciding tap falls in the middle of it. The wait
        // then gives whatever was still under way time to finish, so that a step turning up late
        // would be noticed.
        player.Answer();
        player.Tap("SkipSpot");
        player.Wait(10);
        player.PlayTutorial();
        EXPECT_TRUE(player.Game().QuestSys->GetQuestCompleted("Tutorial"));
        EXPECT_TRUE(player.CanTap("PortalButton"));
        // A launch without a prompt shows that the skipped tutorial stays finished in the save.
        player.Launch();
        EXPECT_EQ(player.Prompt(), "");
    }
}

class Cheats : public testing::Test {
protected:
    Cheats() { player.Settings.SecretMenu = "DevMenu"; }

    Skirmish player;
};

TEST_F(Cheats, CurrencyProgressAndLevelsReachTheWholeParty) {
    player.LaunchInTown({"Barbarian", "Priest"});
    *player.Account().Currencies = {.Gold = 1};
    const int life = player.Account().Hero[2]->MaxHP;
    const int experience = player.Account().Hero[2]->Experience;

    EXPECT_EQ(Cheat(player, {"CurrencyCheat"}), "Added 99999 of Each Currency");
    const Currency& purse = *player.Account().Currencies;
    // The 1 gold from before plus 99999 makes 100000, which the display shortens to 100k.
    EXPECT_EQ(player.Text("GoldValueMain"), "100k");
    for (const int amount : {purse.Iron, purse.Wood, purse.Stone, purse.GemDust, purse.Sand, purse.Barber})
        EXPECT_EQ(amount, 99999);

    EXPECT_EQ(Cheat(player, {"AddProgress"}), "Increased Progress");
    EXPECT_EQ(player.Account().Progress, 150);
    EXPECT_EQ(player.Account().MaxRift, 41);

    EXPECT_EQ(Cheat(player, {"MaxLevel"}), "All Party Members are Level 40");
    for (const Ref<CharacterData>& hero : PartyOf(player.Account())) {
        EXPECT_EQ(hero->Progress, 150);
        EXPECT_EQ(hero->Level, 40);
    }
    EXPECT_GT(player.Account().Hero[2]->MaxHP, life);
    // The level is raised without touching the experience, while the hit points do follow the new
    // level.
    EXPECT_EQ(player.Account().Hero[2]->Experience, experience);
    // Only slots 1 and 2 are in the party, so the hero in slot 3 must keep another level.
    EXPECT_NE(player.Hero(3).Level, 40);
}

TEST_F(Cheats, SuperspeedOpensTheExitsWhileMonstersLive) {
    player.Fight({"1.....", "......", "a....X"});
    // Two presses end at Disabled, so the cheat starts switched off and the single press that
    // follows leaves it on.
    EXPECT_EQ(Cheat(player, {"Superspeed", "Superspeed"}), "Superspeed Disabled");
    EXPECT_EQ(Cheat(player, {"Superspeed"}), "Superspeed Enabled");
    player.Repaint();
    // The exit X is the sixth tile of the third row on a board six wide: 2 * 6 + 6 = 18. The
    // monster a is still alive at this point.
    player.TapTile(18);
    EXPECT_TRUE(player.InTown());

    player.Launch();
    // The switch belongs to the running game and is off again after a launch.
    EXPECT_FALSE(player.Game().Superspeed);
}

TEST_F(Cheats, UltraInfernoBurnsTheBoardAndTheReadoutShowsTheDropRoll) {
    player.Fight({"1.....", "......", "a....b"});
    EXPECT_EQ(Cheat(player, {"ShowDrop", "UltraInferno"}), "Ultra Inferno Mode Enabled");
    player.Game().UISys->LoadUI();
    player.Tap("SpecialButton");
    player.WaitForNextActivation();
    player.DismissPopUps();
    EXPECT_FALSE(player.Game().UtilSys->EnemiesLeft());
    EXPECT_NE(player.Text("DropRate"), "");
    player.Snap("drop-roll");

    // The same two buttons work as switches: the first hides both readouts, and the second leaves
    // the hero with the plain Inferno skill.
    EXPECT_EQ(Cheat(player, {"ShowDrop", "UltraInferno"}), "Ultra Inferno Mode Disabled");
    EXPECT_FALSE(player.Sees("DropRate") || player.Sees("DropRateItems"));
    EXPECT_EQ(player.Hero(1).SkillInSlot(ActiveSkillSlot), "Inferno");
}

} // namespace
} // namespace ombrekin::test

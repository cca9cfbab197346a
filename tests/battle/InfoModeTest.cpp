/*
 * Checks the mode in which tapping a monster shows its details and tapping it again forecasts a
 * fight, without anything being struck. The tests switch it on with the info button, follow the
 * board colours and panel texts, and make sure that leaving it brings back the acting hero's own
 * view.
 */
#include "support/Fighter.h"
#include "support/Skirmish.h"

#include <gtest/gtest.h>

namespace ombrekin::test {
namespace {

using Rows = Skirmish::Rows;

TEST(InfoMode, OneTapInspectsAMonsterAndASecondForecastsTheAttack) {
    Skirmish game;
    game.Fight({"1.a..b"});
    Fighter{}.ApplyTo(game.Hero(1));
    Fighter{.Buffs = {"Poison"}, .Life = 500, .Damage = 60}.ApplyTo(game.Monster(2));
    const Rows choosing = game.Colors(2);

    game.Tap("InfoButton");
    // Both monsters can be inspected, even the one on 6 that is out of reach, and the tiles to
    // walk to are no longer lit.
    EXPECT_EQ(game.Colors(2), (Rows{"h.e..e", "......"}));
    game.TapTile(6);
    EXPECT_EQ(game.Colors(1), (Rows{"h.e..-"}));
    EXPECT_EQ(game.Text("HPText"), "500/1000");
    EXPECT_TRUE(game.Sees("Enemy2/BuffBar"));
    game.Snap("info-mode");

    game.TapTile(6);
    EXPECT_EQ(game.Text("AttackerDamageValue"), "80");
    // The monster would survive the 80 with 420 life, so its answer is already taken off the
    // hero's remaining life.
    EXPECT_EQ(game.Text("AttackerLifeRemainValue"), "960");
    EXPECT_FALSE(game.Sees("NoRetaliation"));
    EXPECT_EQ(game.Monster(2).CurHP, 500);

    game.Tap("FakeAttack/Close");
    // Closing the forecast leaves the mode altogether: the colours, the panel and the button are
    // as they were before it.
    EXPECT_EQ(game.Colors(2), choosing);
    EXPECT_EQ(game.Text("CharacterName"), game.Hero(1).Name);
    EXPECT_EQ(game.Find("InfoButton").GetImage().Color, GameSystem::OrigColor);
}

TEST(InfoMode, AKillingStrikeIsForecastWithoutRetaliation) {
    Skirmish game;
    game.Fight({"1.a..."});
    Fighter{}.ApplyTo(game.Hero(1));
    Fighter{.Life = 30}.ApplyTo(game.Monster(1));
    game.Tap("InfoButton");
    game.TapTile(3);
    game.TapTile(3);
    // A blow bigger than the 30 life left is shown as 0, not as a negative number, and the dead do
    // not strike back.
    EXPECT_EQ(game.Text("DefenderLifeRemainValue"), "0");
    EXPECT_TRUE(game.Sees("NoRetaliation"));
    game.Snap("forecast");
}

TEST(InfoMode, CancelsTargetingAndLendsTheHeroNoManaOfTheMonsters) {
    Skirmish game;
    game.Fight({"1.a..."});
    Fighter{.Skills = {"Fireball"}, .Mana = 50}.ApplyTo(game.Hero(1));
    Fighter{.Skills = {"Block"}, .Mana = 500}.ApplyTo(game.Monster(1));
    game.Repaint();
    game.Tap("SpecialButton");
    game.Tap("InfoButton");
    EXPECT_FALSE(game.Game().SpecialMove);
    EXPECT_FALSE(game.Game().UIObj.Find("SpecialButton").IsInteractable());

    // A second tap on the button ends the mode, and the hero's own skill and mana decide again
    // whether the special can be used.
    game.Tap("InfoButton");
    EXPECT_TRUE(game.CanTap("SpecialButton"));
}

} // namespace
} // namespace ombrekin::test

/*
 * Checks the panel beside the board: which buttons can be used as turns pass, what the details
 * windows say about a fighter, and how statuses are shown. The tests change fighters directly,
 * refresh the interface or repaint, and then read texts, sliders and buttons by name. Windows are
 * closed again before the next one is opened from the panel.
 */
#include "core/UISystem.h"
#include "support/Fighter.h"
#include "support/Skirmish.h"

#include <gtest/gtest.h>

namespace ombrekin::test {
namespace {

TEST(SidePanel, SpecialNeedsASkillItsManaATargetAndAnOpenedFight) {
    const struct {
        Names Skills;
        int Mana;
        int FirstTurn;
        // The monster stands two tiles away. Inferno fails at 99 mana and works at 100, but not in
        // the opening turn. Bash finds nobody in reach where Fireball does, and Focus needs
        // neither mana nor a target.
        bool Usable;
    } cases[] = {
        {{}, 100, 0, false},          {{"Inferno"}, 99, 0, false}, {{"Inferno"}, 100, 0, true},
        {{"Inferno"}, 100, 1, false}, {{"Bash"}, 100, 0, false},   {{"Fireball"}, 100, 0, true},
        {{"Focus"}, 0, 0, true},
    };
    Skirmish game;
    game.Fight({"1.a..."});
    for (const auto& one : cases) {
        Fighter{.Skills = one.Skills, .Mana = one.Mana}.ApplyTo(game.Hero(1));
        game.Game().FirstTurn = one.FirstTurn;
        // The fighter and turn were changed behind the interface's back, so the buttons have to be
        // worked out again before they are read.
        game.Game().UISys->LoadUI();
        EXPECT_EQ(game.CanTap("SpecialButton"), one.Usable) << &one - cases;
    }
}

TEST(SidePanel, ButtonsFollowWhoCanStillActAndWhoIsLeft) {
    Skirmish game;
    game.Fight({"12....", "......", "......", ".....a"});
    EXPECT_TRUE(game.CanTap("NextTurnButton"));
    game.TapTile(7);
    game.WaitUntil([&] { return game.Acting() == "Hero2"; });
    // The first hero has spent its turn, so there is no one else to switch to, though the second
    // can still act.
    EXPECT_FALSE(game.CanTap("NextTurnButton"));
    EXPECT_TRUE(game.CanTap("DangerButton"));

    game.TapTile(3);
    game.WaitUntil([&] { return game.Acting() == "Enemy1"; });
    EXPECT_EQ(game.Text("CharacterName"), game.Monster(1).Name);
    EXPECT_FALSE(game.CanTap("DangerButton"));
    // While a monster acts these buttons can be tapped but answer with the error sound.
    for (const char* button : {"OpenTypes", "OpenResistances", "OpenStatus", "InfoButton"}) {
        game.Tap(button);
        EXPECT_EQ(game.LastSound(), "Error") << button;
    }

    // With no monsters on the board there is nobody to inspect and no danger to show.
    Skirmish peace;
    peace.Fight({"1....X"});
    EXPECT_FALSE(peace.CanTap("InfoButton"));
    EXPECT_FALSE(peace.CanTap("DangerButton"));
}

TEST(SidePanel, ShowsTheHeroAndOpensItsDetails) {
    Skirmish game;
    game.Fight({"......", "...a..", "1.#...", "2...b.", "......", "..C..."});
    CharacterData& hero = game.Hero(1);
    Fighter{.Skills = {"Bash", "Phoenix Blessing", "Self Regeneration"},
            .Life = 860,
            .Mana = 1200,
            .Resistance = 25,
            .Strong = "Claw",
            .Weak = "Staff"}
        .ApplyTo(hero);
    hero.Name = "Osric";
    // Set after ApplyTo so that it replaces the general 25. The 60 comes back as a slider at 0.6
    // and as 60% below.
    hero.IceResistance = 60;
    // These are skill numbers counted from 1, so 2 puts Phoenix Blessing on the first button.
    hero.ShowSkill1 = 2;
    hero.ShowSkill2 = 3;
    game.Repaint();
    EXPECT_EQ(game.Text("HPText"), "860/1000");
    EXPECT_FLOAT_EQ(game.Find("HPSlider").GetImage().FillAmount, 0.86F);
    EXPECT_EQ(hero.CurMP, hero.MaxMP);
    game.Snap("battle-panel");

    game.Tap("ActiveSkill");
    EXPECT_EQ(game.Text("SkillDescTitle"), "Active Skill:\nBash");
    game.Tap("SkillDesc/Close");
    game.Tap("ShowSkill1");
    EXPECT_EQ(game.Text("SkillDescTitle"), "Legendary Skill:\nPhoenix Blessing");
    game.Snap("skill-description");
    game.Tap("SkillDesc/Close");

    game.Tap("OpenTypes");
    EXPECT_EQ(game.Text("WeakText"), "You Recieve 50% Extra Damage From: Staff");
    game.Snap("damage-types");
    game.Tap("Effective/Close");

    game.Tap("OpenZoom");
    EXPECT_EQ(game.Text("TitleName"), "Character: Osric");
    EXPECT_FLOAT_EQ(game.Find("CharacterZoom/IceSlider").GetImage().FillAmount, 0.6F);
    game.Snap("character-zoom");
    game.Tap("CharacterZoom/Close");
    game.Tap("OpenZoom");
    // The path picks the button inside the zoom window, as the panel has one of the same name. It
    // replaces the zoom instead of opening on top of it.
    game.Tap("CharacterZoom/OpenResistances");
    EXPECT_FALSE(game.Sees("CharacterZoom"));
    EXPECT_EQ(game.Text("IceValue"), "60%");
    game.Snap("resistances");
    game.Tap("Resistances/Close");
    EXPECT_TRUE(game.CanTap("PortalButton"));
}

TEST(Statuses, HangOverTheActingHeroAndAreExplainedInTheMenu) {
    Skirmish game;
    game.Fight({"......", "......", ".1.2..", "......", ".....a"});
    // Slots 1 and 3 are filled and 2 is left empty, to show that icons and texts keep their slot
    // numbers and do not close up.
    game.Hero(2).Buffs[1] = "Attack Up";
    game.Hero(2).Buffs[3] = "Sheith";
    game.Hero(2).Debuffs[2] = "Poison";
    game.Game().SheithMulti = 0.5;
    EXPECT_FALSE(game.Sees("BuffBar"));

    game.Tap("NextTurnButton");
    EXPECT_GT(game.Find("Hero2/BuffBar").WorldPosition().y, game.Find("Hero2").WorldPosition().y);
    EXPECT_TRUE(game.Sees("BuffBar/Buff3"));
    EXPECT_TRUE(game.Sees("BuffBar/Debuff2"));
    EXPECT_FALSE(game.Sees("BuffBar/Buff2"));
    game.Snap("status-bar");

    game.Tap("OpenStatus");
    // The multiplier of 0.5 is written as a percentage behind the explanation.
    EXPECT_TRUE(game.Text("Buff3Text").ends_with("(50 %)"));
    EXPECT_FALSE(game.Sees("Buff2Text"));
    game.Snap("status-menu");
    game.Tap("BuffMenu/Close");

    // Back at the first hero, who has no status, the bar must be gone.
    game.Tap("NextTurnButton");
    EXPECT_FALSE(game.Sees("BuffBar"));
}

} // namespace
} // namespace ombrekin::test

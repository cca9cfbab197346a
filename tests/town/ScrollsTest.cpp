/*
 * Reads scrolls at the blacksmith's bench and checks who or what each may be used on, and what it
 * changes. A test gives a scroll, Unroll selects it and returns the targets listed, and UseOnFirst
 * applies it to the first of them. A scroll is used up by its reading, which lets the next one be
 * the first row again.
 */
#include "core/UtilSystem.h"
#include "rules/HeroClasses.h"
#include "rules/NewHero.h"
#include "rules/Skills.h"
#include "rules/Table.h"
#include "support/Fighter.h"
#include "support/Reserves.h"
#include "town/Workshop.h"

namespace ombrekin::test {
namespace {

class Scrolls : public Workshop {
protected:
    Scrolls() { knight.Name = "Aldo"; }

    /// Lays the only scroll in the bags on the bench, and gives what it can be used on.
    Names Unroll() {
        Open("Blacksmith", "UseScroll");
        SelectFirst();
        return Listed();
    }

    std::string UseOnFirst() {
        player.Tap("SSlot1");
        Confirm();
        return player.ReadMessage();
    }

    // Bound once the base class has launched the game, so the hero exists by then. The test that
    // launches a second time reads the hero from the account instead.
    CharacterData& knight = *player.Account().Hero[1];
};

TEST_F(Scrolls, PassASacrificedHerosSkillToAnother) {
    GiveSkills(AddReserve(player, 2, "Wizard", "Maud", 32), {"Fireball"});
    player.Tap("Town/ToAltar");
    player.Tap("ToSacrifice");
    player.Tap("SacSkill1");
    player.Tap("SacrificeCheck/Yes");
    ReadReward();
    player.Tap("Altar/Back");

    // Iris already knows Fireball and must be missing from the list, while Wren, who doesn't, is
    // on it.
    GiveSkills(AddReserve(player, 3, "Wizard", "Iris"), {"Fireball"});
    AddReserve(player, 4, "Archer", "Wren");
    EXPECT_EQ(Unroll(), (Names{"Aldo", "Wren"}));
    EXPECT_EQ(player.Text("SmithCraft/Inventory"), "Select Character:");
    player.Tap("SSlot1");
    EXPECT_EQ(player.Text("ItemDescValue"), "Aldo, Level 10 - Knight");
    player.Snap("workbench-scroll");
    EXPECT_EQ(Confirm(), "Are You Sure You Want to Use your Scroll of Skill Fireball on Aldo?");
    EXPECT_EQ(player.ReadMessage(), "Aldo has Learned Fireball");

    player.Launch();
    EXPECT_TRUE(IsAmong("Fireball", player.Account().Hero[1]->LearnedSkills));
    EXPECT_TRUE(Carried().empty());
}

TEST_F(Scrolls, ImproveOnlyHeroesWhoCanGain) {
    // Wren is set up to be turned away by each scroll below: her Wisdom is 20, she is already
    // strong against Axe, has no free weakness, lacks Sword for the Inherit scroll, and stands at
    // level 40.
    CharacterData& master = AddReserve(player, 2, "Archer", "Wren", 40);
    master.BaseWis = 20;
    master.Strong[0] = "Axe";
    std::ranges::fill(master.Weak, "Claw");
    knight.BaseWis = 17;
    knight.Strong[0] = "Sword";
    const std::pair<std::string, std::string> readings[] = {
        {"Scroll of Stat Wisdom", "Aldo has raised their Base Wisdom from 17 to 18"},
        {"Scroll of Strong Against Axe", "Aldo has Learned Strong Against Axe"},
        {"Scroll of Weak Against Staff", "Aldo has Learned Weak Against Staff"},
        {"Scroll of Inherit Sword", "Aldo has increased their Inherit Level to +1"},
        {"Scroll of Experience", "Aldo has reached Level 11"},
    };
    int lifeBefore = 0;
    for (const auto& [scroll, report] : readings) {
        // Taken again before each reading, so after the loop it holds the life from just before
        // the Experience scroll, the last one.
        lifeBefore = knight.MaxHP;
        Give(scroll);
        EXPECT_EQ(Unroll(), Names{"Aldo"}) << scroll;
        EXPECT_EQ(UseOnFirst(), report);
    }
    EXPECT_GT(knight.MaxHP, lifeBefore) << "the new level must show in the stats";
    EXPECT_EQ(knight.BaseWis, 18);
    EXPECT_TRUE(IsAmong("Axe", knight.Strong));
    EXPECT_TRUE(IsAmong("Staff", knight.Weak));
}

TEST_F(Scrolls, ARandomSkillIsANewOneAndIsNotOfferedOnceNoneIsLeft) {
    // The slots are filled from 1 with the skills of each class on offer, and then the last is
    // taken out again. One skill is left to learn, which makes the random scroll predictable.
    std::ranges::fill(knight.LearnedSkills, "");
    int learned = 0;
    for (const HeroClass& offered : ClassesOnOffer(RecruitingOf(player.Account()))) {
        for (const Skill& skill : SkillPool(offered.Name))
            knight.LearnedSkills[++learned] = skill.Name;
    }
    const std::string last = std::exchange(knight.LearnedSkills[learned], "");

    Give("Scroll of Random Skill");
    Unroll();
    EXPECT_EQ(UseOnFirst(), "Aldo has Learned " + last);
    const UtilSystem& util = *player.Game().UtilSys;
    EXPECT_GT(util.GetEntryLoc(last, util.GetJournalLoc("Priest")), 0);

    Give("Scroll of Random Skill");
    // Aldo now knows them all, so the list is empty and the craft button can only answer with a
    // message.
    EXPECT_EQ(Unroll(), Names{});
    player.Tap("SmithCraft/Craft");
    EXPECT_EQ(player.ReadMessage(),
              "You need an a Scroll Selected and object to use it on Highlighted to use a Scroll");
}

TEST_F(Scrolls, ImproveOnlyItemsThatCanTakeThem) {
    // The order of the readings matters, as the axe climbs from plain to Legendary to Mythic and
    // is then enhanced. The mace, Mythic and at +15, must never be listed, and the ring is the one
    // item with fewer than 6 sockets.
    Give("Mythic Mace", 0, 6).MergeLevel = 15;
    Give("Ring", 0, 1);
    ItemData& axe = Give("Axe", 0, 6);
    axe.InnateAttribute = 100;
    Give("Legendary Buckler", 0, 6).MergeLevel = 12;
    const int enhanced = Quest("EnhanceWeapon");
    const struct {
        std::string Scroll;
        Names Targets;
        std::string Report;
    } readings[] = {
        {"Scroll of Sockets", {"Ring"}, "Ring has increased its Sockets from 1 to 2"},
        {"Scroll of Legendary Seal", {"Axe"}, "Axe has been imbued with Legendary Power"},
        {"Scroll of Mythic Seal",
         {"Legendary Axe", "+12 Legendary Buckler"},
         "Axe has been imbued with Mythical Power"},
        {"Scroll of Weapon Enhance",
         {"Mythic Axe"},
         "Axe has Suceeded in Enhancement. It increased its Enhance Level from 0 to 1"},
        {"Scroll of Armor Enhance",
         {"+12 Legendary Buckler"},
         "Buckler has Failed in Enhancement. It decreased its Enhance Level from 12 to 11"},
    };
    for (const auto& [scroll, targets, report] : readings) {
        Give(scroll);
        EXPECT_EQ(Unroll(), targets);
        // A roll of 50 succeeds at level 0 but fails at 12, where the next test shows 51
        // succeeding.
        player.Dice.Draws = {50};
        EXPECT_EQ(UseOnFirst(), report);
        // Give makes its items with the same dice, so the scripted roll must not last into the
        // next round.
        player.Dice.Draws.clear();
    }
    // The innate 100 is tripled by the Mythic seal to 300, and one enhancement adds 10 %, which
    // gives 330.
    EXPECT_EQ(axe.Attribute, 330);
    EXPECT_EQ(Quest("EnhanceWeapon"), enhanced + 1);
    EXPECT_EQ(Carried().size(), 4U);
}

// Level 0 succeeds even on a roll of 1, while levels 16 and -1 fail even on 100.
TEST_F(Scrolls, EnhancingGetsHarderWithTheLevel) {
    for (const auto& [level, roll, succeeds] :
         {std::tuple{0, 1, true}, {12, 51, true}, {14, 60, false}, {16, 100, false}, {-1, 100, false}}) {
        player.Dice.Draws = {roll};
        EXPECT_EQ(player.Game().UtilSys->EnhanceSucess(level), succeeds) << level;
    }
}

} // namespace
} // namespace ombrekin::test

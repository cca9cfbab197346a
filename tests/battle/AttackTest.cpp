/*
 * Plays out ordinary attacks in staged duels and checks the order of the floating texts, the life
 * and mana left over and the side effects of a fight. The two who fight begin with 1000 life
 * unless a case says otherwise, and a plain blow takes 80, so the expected values are sums over
 * these. Attack plays a complete exchange; tests that look at a moment in between tap the tile
 * themselves and wait for a condition.
 */
#include "battle/CombatSystem.h"
#include "battle/Duel.h"
#include "battle/FloatingText.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "core/records/AreaData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ombrekin::test {
namespace {

class AttackTest : public testing::Test, protected Duel {};

TEST_F(AttackTest, BlowsAndTheirAftermathPlayOutInOrder) {
    // Defence takes 20 off a blow, so a Damage of 50 gives 30 and 520 gives 500. A Crit or Dodge
    // of 101 makes the outcome certain, and a critical blow does 130 instead of 80.
    const struct {
        const char* Case;
        Fighter Hero;
        // A monster with a Range of 2 does not answer a neighbour who strikes with the default
        // range, which keeps the answer out of a case.
        Fighter Monster;
        // Ailments come before the first strike, then strike, answer and follow-ups in turn.
        Names Texts;
        // A gain counts even for a hero who began at full life: with Regen, 1000 - 80 + 50 = 970.
        // Poison and Burn together take 60, so 1000 - 80 - 60 = 860. Leech pays only past 100: the
        // 101 dealt bring back 100, and 500 - 100 + 100 stays at 500.
        int HeroLife;
        // The shield needs more mana than the blow is worth: 80 is too little against 80, while 81
        // holds it off. A raised fighter comes back with 1 life. Forcefield takes a monster from 1
        // to 920, a full 1000 less one blow.
        int MonsterLife;
    } cases[] = {
        {"strike and answer", {}, {.Damage = 50}, {"Enemy1 -80", "Hero1 -30"}, 970, 920},
        {"critical",
         {.Skills = {"Double Attack"}, .Crit = 101},
         {.Range = 2},
         {"Enemy1 -130 Crit!", "Enemy1 -130 Crit!"},
         1000,
         740},
        {"dodged", {.Dodge = 101}, {.Dodge = 101}, {"Enemy1 Dodge", "Hero1 Dodge"}, 1000, 1000},
        {"every follow-up",
         {.Skills = {"Bloodlust"}},
         {.Skills = {"Revenge"}, .Damage = 50},
         {"Enemy1 -80", "Hero1 -30", "Enemy1 -80", "Hero1 -30", "Enemy1 -80"},
         940,
         760},
        {"quick retaliation",
         {},
         {.Skills = {"Quick Retaliation"}},
         {"Enemy1 Dodge", "Hero1 -80", "Enemy1 -80"},
         920,
         920},
        {"a kill is not answered", {.Skills = {"Bloodlust"}}, {.Life = 80}, {"Enemy1 -80"}, 1000, 0},
        {"a deadly answer", {.Skills = {"Bloodlust"}, .Life = 80}, {}, {"Enemy1 -80", "Hero1 -80"}, 0, 920},
        {"a deadly follow-up",
         {.Skills = {"Bloodlust"}},
         {.Skills = {"Revenge"}, .Life = 100},
         {"Enemy1 -80", "Hero1 -80", "Enemy1 -80"},
         920,
         0},
        {"raised after the strike",
         {.Skills = {"Bloodlust"}},
         {.Buffs = {"Resurrect"}, .Life = 80},
         {"Enemy1 -80"},
         1000,
         1},
        {"raised after a follow-up",
         {.Skills = {"Bloodlust"}, .Buffs = {"Resurrect"}, .Life = 100},
         {.Skills = {"Revenge"}},
         {"Enemy1 -80", "Hero1 -80", "Enemy1 -80", "Hero1 -80", "Enemy1 -80"},
         1,
         760},
        {"too little mana to shield",
         {},
         {.Skills = {"Mana Shield"}, .Mana = 80},
         {"Enemy1 -80", "Hero1 -80"},
         920,
         920},
        {"a shielded killing strike makes the answer harmless",
         {},
         {.Skills = {"Mana Shield"}, .Life = 10, .Mana = 81},
         {"Enemy1 Shield", "Enemy1 -80", "Hero1 -80"},
         1000,
         10},
        {"shielded until the mana is gone",
         {.Skills = {"Mana Shield"}, .Mana = 100},
         {.Skills = {"Revenge"}},
         {"Enemy1 -80", "Hero1 Shield", "Hero1 -80", "Hero1 -80"},
         920,
         920},
        {"ailments",
         {.Buffs = {"Burn", "Poison"}},
         {.Buffs = {"Burn"}},
         {"Hero1 Poison", "Hero1 Burn", "Enemy1 Burn", "Enemy1 -80", "Hero1 -80"},
         860,
         890},
        {"poison kills an attacker that is not answered",
         {.Buffs = {"Poison"}, .Life = 5},
         {.Range = 2},
         {"Hero1 Poison", "Enemy1 -80"},
         0,
         920},
        {"forcefield", {}, {.Skills = {"Forcefield"}, .Life = 1}, {"Enemy1 -80", "Hero1 -80"}, 920, 920},
        {"regen",
         {.Buffs = {"Regen"}},
         {.Buffs = {"Regen", "Prevent Heal"}},
         {"Enemy1 -80", "Hero1 Regen", "Hero1 -80"},
         970,
         920},
        {"life steal",
         {.Skills = {"Life Steal"}, .Damage = 520},
         {},
         {"Enemy1 -500", "Hero1 Regen", "Hero1 -80"},
         930,
         500},
        {"leech needs more than 100",
         {.Life = 500, .Damage = 121, .Gems = {"Life Leech"}},
         {.Damage = 120, .Gems = {"Life Leech"}},
         {"Enemy1 -101", "Hero1 Regen", "Hero1 -100"},
         500,
         899},
        {"gems fill up, but raise nobody",
         {.Gems = {"HP Regeneration"}},
         {.Life = 1, .Gems = {"HP Regeneration"}},
         {"Enemy1 -80", "Hero1 Regen"},
         1000,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Stage(c.Hero, c.Monster);
        Game().OnAreaClick(Game().AreaObj[MonsterTile].Name);
        EXPECT_EQ(Watch(), c.Texts);
        EXPECT_EQ(Hero->CurHP, c.HeroLife);
        EXPECT_EQ(Monster->CurHP, c.MonsterLife);
        EXPECT_EQ(IsOnBoard(*Hero), c.HeroLife > 0);
        EXPECT_EQ(IsOnBoard(*Monster), c.MonsterLife > 0);
        EXPECT_EQ(Game().EnemyObj[1].IsActive(), c.MonsterLife > 0);
        // Whatever happened in the exchange, even the hero's death, the ally is next.
        EXPECT_EQ(Game().UtilSys->ActingChar(), Ally);
    }
}

TEST_F(AttackTest, AKillIsRewardedAndTheMonsterStaysDead) {
    Stage({}, {.Life = 1});
    // The ally's experience is read because the reward must reach the party and not just the
    // striker.
    const int experience = Ally->Experience;
    TapTile(MonsterTile);
    const engine::Animator& falling = Game().EnemyObj[1].GetAnimator();
    WaitUntil([&] { return falling.CurrentClip() == "Die"; }, 5);
    Wait(falling.CurrentClipLength() / 2);
    Snap("fight-fall");
    Watch();
    EXPECT_GT(Ally->Experience, experience);
    EXPECT_EQ(Game().CurrentArea->EnemyName[1], "");
    EXPECT_TRUE(Heard(Hero->AttackSound));
    EXPECT_TRUE(Heard(Monster->DieSound));
}

TEST_F(AttackTest, AHeroWhoDiesOfPoisonStaysDeadThoughTheKillRaisesItsLevel) {
    Stage({.Buffs = {"Poison"}, .Life = 1}, {.Life = 1});
    const int level = Hero->Level;
    // Enough for a new level, which must not give life back to a hero who fell in the same fight.
    Hero->Experience = 1'000'000;
    Attack();
    EXPECT_GT(Hero->Level, level);
    EXPECT_EQ(Hero->CurHP, 0);
}

TEST_F(AttackTest, FightingRestoresMana) {
    Stage({.Skills = {"Mana Spring"}, .Mana = 100, .Gems = {"MP Regeneration"}},
          {.Skills = {"Mana Vengeance"}, .Mana = 295});
    EXPECT_EQ(Attack(), (Names{"Enemy1 -80", "Hero1 Replenish", "Enemy1 Replenish", "Hero1 -80"}));
    // The hero gains 4 and 5 twice, which makes 118; the monster gains 5 and 3 once, which makes
    // 303.
    EXPECT_EQ(Hero->CurMP, 100 + 2 * (4 + 5));
    EXPECT_EQ(Monster->CurMP, 295 + 5 + 3);
}

TEST_F(AttackTest, AHealingWaveReachesTheLivingOfItsOwnSide) {
    Stage({.Skills = {"Healing Wave"}}, {.Skills = {"Healing Wave"}, .Life = 80});
    // The healing grows with SkillDamage: 200 gives the ally 25, while the monster's unchanged
    // value gives Far 5.
    Hero->SkillDamage = 200;
    Attack();
    EXPECT_EQ(Ally->CurHP, 500 + 25);
    EXPECT_EQ(Far->CurHP, 80 + 5);
    // The monster's own wave still goes out, but it does not raise the monster that fell to the
    // blow of 80.
    EXPECT_EQ(Monster->CurHP, 0);
}

TEST_F(AttackTest, VenomAndCounterDecayLeaveDebuffsUnlessResisted) {
    Stage({.Skills = {"Venom Strike"}}, {.Skills = {"Counter Decay"}});
    // After the seven rolls of the exchange: the hero's resistance and the debuff, the venom and its resistance.
    Script({50, 50, 50, 50, 50, 50, 50, 2, 4, 1, 2});
    Attack();
    EXPECT_EQ(StatusNames(*Hero), Names{"Defense Down"});
    EXPECT_TRUE(HasStatus(Monster->Debuffs, "Poison"));

    Stage({.Skills = {"Venom Strike", "Resist Debuff"}}, {.Skills = {"Counter Decay"}});
    // A resisted debuff is not drawn, so two draws fewer are needed: the hero's resistance, then a
    // 2 that fails the venom.
    Script({50, 50, 50, 50, 50, 50, 50, 2, 2});
    EXPECT_EQ(Attack(), (Names{"Enemy1 -80", "Hero1 -Resisted", "Hero1 -80"}));
    EXPECT_EQ(StatusNames(*Hero), Names{});
    EXPECT_EQ(StatusNames(*Monster), Names{});
}

TEST_F(AttackTest, AFightUsesUpBlockAndStoresUpSheith) {
    // A fight adds 0.1 up to a limit of 5: 4.95 would come to 5.05 and is held at 5.0.
    for (const auto& [before, after] : {std::pair{0.0, 0.1}, {4.95, 5.0}}) {
        // The statuses stand in both orders, to show that Block goes wherever it is in the list.
        Stage({.Buffs = {"Sheith", "Block"}}, {.Buffs = {"Block", "Sheith"}});
        Game().SheithMulti = before;
        Attack();
        EXPECT_EQ(Game().SheithMulti, after);
        EXPECT_EQ(StatusNames(*Hero), Names{"Sheith"});
        EXPECT_EQ(StatusNames(*Monster), Names{"Sheith"});
    }
}

TEST_F(AttackTest, AForecastRollsNothingAndHurtsNobody) {
    Stage({.Buffs = {"Poison"}, .Range = 2, .Crit = 101}, {.Damage = 50, .Dodge = 101});
    // One draw lies ready and must still be there at the end; had a forecast rolled, it would be
    // gone.
    Script({1});
    Game().CombatSys->ProcessFight(HeroTile, MonsterTile, false, true);
    const UISystem& ui = *Game().UISys;
    // Poison, critical and dodge are left out of a forecast, which gives the plain 80 and 30. The
    // attacker's life stays at 1000 all the same, as no answer is forecast here.
    EXPECT_EQ(std::tie(ui.AttackerFinalDamage, ui.DefenderFinalDamage), std::tuple(80, 30));
    EXPECT_EQ(std::tie(ui.AttackerNewLifeTotal, ui.DefenderNewLifeTotal), std::tuple(1000, 920));
    EXPECT_EQ(Game().CombatSys->ProcessFight(HeroTile, MonsterTile, false, false), 9080);
    EXPECT_EQ(Hero->CurHP + Monster->CurHP, 2000);
    EXPECT_EQ(Dice.Draws.size(), 1U);
}

TEST_F(AttackTest, ShootersTradeProjectiles) {
    Stage({.Range = 2}, {.Range = 2});
    engine::SceneObject& projectile = Game().ProjectileObj[1];
    TapTile(NearTile);
    WaitUntil([&] { return projectile.IsVisible(); }, 3);
    EXPECT_EQ(Near->CurHP, 1000) << "the hit comes after the flight";
    // Kept for comparison with the answer, which flies the same object back at the opposite
    // velocity.
    const engine::Vec2 outward = projectile.Velocity();
    Wait(0.15F);
    Snap("fight-projectile");

    WaitUntil([&] { return Near->CurHP < 1000; }, 3);
    WaitUntil([&] { return projectile.IsVisible(); }, 3);
    EXPECT_EQ(projectile.Velocity(), outward * -1);
    WaitUntil([&] { return !projectile.IsVisible(); }, 3);
    EXPECT_EQ(std::ranges::count(Audio.Sounds, "Fireball Fire"), 2) << "each fireball roars";
}

TEST_F(AttackTest, AFloatingTextTakesItsWordingColourAndHeightFromItsKind) {
    constexpr engine::Color32 red{255, 0, 0};
    constexpr engine::Color32 green{0, 160, 0};
    const struct {
        const char* Text;
        bool Crit;
        bool Heal;
        // Damage gets a minus sign and a heal does not, while a text of 0 becomes Dodge even with
        // both flags set.
        const char* Shown;
        engine::Color32 Color;
        // How far below the figure the text begins; plain numbers begin level with it.
        float Drop;
    } cases[] = {
        {"Shield", false, false, "Shield", {0, 0, 160}, 120},
        {"Regen", false, false, "Regen", green, 60},
        {"37", true, false, "-37 Crit!", red, 0},
        {"40", false, true, "40", green, 0},
        {"0", true, true, "Dodge", red, 0},
    };
    const engine::SceneObject& figure = Game().HeroObj[1];
    for (const auto& c : cases) {
        FloatingTextController::CreateFloatingText(Game().Scene, c.Text, figure, false, c.Crit, c.Heal);
        engine::SceneObject& text = Find("FloatingText");
        EXPECT_EQ(text.Text(), c.Shown);
        EXPECT_EQ(text.GetLabel().Color, c.Color) << c.Shown;
        EXPECT_EQ(figure.WorldPosition().y - text.WorldPosition().y, c.Drop) << c.Shown;
        // Long enough for the text to fade, so that the next round takes the same object again and
        // the parent keeps one child.
        Wait(2);
        EXPECT_EQ(text.Parent()->Children().size(), 1U) << "a faded text is used again";
    }
}

TEST_F(AttackTest, FloatingTextsRiseAndGo) {
    // Loaded with skills and statuses so that one exchange brings up several kinds of text.
    Stage({.Skills = {"Mana Spring"}, .Buffs = {"Regen", "Burn"}, .Damage = 850, .Crit = 101},
          {.Skills = {"Mana Shield"}, .Buffs = {"Poison"}, .Mana = 2000});
    TapTile(MonsterTile);
    Wait(0.25F);
    Snap("fight-strike");
    WaitFor("FloatingText");
    engine::SceneObject& text = Find("FloatingText");
    const float start = text.Position.y;
    Wait(0.25F);
    Snap("fight-texts");
    EXPECT_GT(text.Position.y, start);
    Wait(4);
    EXPECT_FALSE(Sees("FloatingText"));
}

} // namespace
} // namespace ombrekin::test

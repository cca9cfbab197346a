/*
 * Casts skills in staged duels and checks damage texts, sounds, mana, statuses, positions and
 * whose activation comes next. Hero and Ally face Monster, Near and Far. A test sets them up with
 * Stage, may then alter single fighters or script draws, starts the skill with Cast and lets it
 * play out with Watch, which returns the texts that appeared. The order matters, because staging
 * sets the fighters up afresh.
 */
#include "battle/AISystem.h"
#include "battle/Duel.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "core/records/AreaData.h"
#include "rules/ActiveSkills.h"

#include <gtest/gtest.h>

namespace ombrekin::test {
namespace {

class ActiveSkillTest : public testing::Test, protected Duel {
protected:
    // Does a whole cast in one call, from a fresh stage with 500 mana. Tile 0 is for skills that
    // take no target. Tests that must change something between the steps call Stage, Cast and
    // Watch themselves.
    Names Use(const Names& skills, int targetTile = 0, const Fighter& monsters = {}) {
        Stage({.Skills = skills, .Mana = 500}, monsters);
        Cast(targetTile);
        return Watch();
    }

    bool StandsOn(const engine::SceneObject& figure, int tile) {
        return figure.WorldPosition() == Game().AreaObj[tile].WorldPosition();
    }
};

TEST_F(ActiveSkillTest, DamageSkillsHitWhomTheyReachWithTheirSoundAndCost) {
    // Inferno does 100 to monsters without resistance, as a later test shows, so a resistance of
    // 50 leaves 50.
    const Names everybody{"Enemy1 -50", "Enemy2 -50", "Enemy3 -50"};
    const struct {
        const char* Skill;
        int Target;
        Names Texts;
        const char* Sound;
        // The default is a cost of 50 out of 500. The three skills that hit everybody cost 100,
        // and Ultimate Strike spends the whole 500.
        int ManaLeft = 450;
    } cases[] = {
        {"Inferno", 0, everybody, "Inferno Explode", 400},
        {"Poison Cloud", 0, everybody, "Blizzard", 400},
        {"Blizzard", 0, everybody, "Blizzard", 400},
        {"Whirlwind", 0, {"Enemy1 -180"}, "Inferno Explode"},
        {"Bash", MonsterTile, {"Enemy1 -280"}, "Incinerate"},
        {"Slam", NearTile, {"Enemy2 -180"}, "Incinerate"},
        {"Kite", NearTile, {"Enemy2 -80"}, "Incinerate"},
        {"Ultimate Strike", NearTile, {"Enemy2 -280"}, "Incinerate", 0},
        {"Swift Strike", NearTile, {"Enemy2 -180"}, "Incinerate"},
        {"Backstab", NearTile, {"Enemy2 -280"}, "Incinerate"},
        {"Entangle", NearTile, {"Enemy2 -80"}, "Whoa"},
        {"Poison Strike", NearTile, {"Enemy2 -100"}, "Whoa"},
        {"Lightning Bolt", NearTile, {"Enemy2 -100"}, "Spark"},
        {"Ice Spike", NearTile, {"Enemy2 -100"}, "Blizzard"},
        {"Fireball", NearTile, {"Enemy2 -100"}, "Fireball Fire"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        EXPECT_EQ(Use({c.Skill}, c.Target, {.Resistance = 50}), c.Texts);
        EXPECT_TRUE(Heard(c.Sound));
        EXPECT_EQ(Hero->CurMP, c.ManaLeft);
        EXPECT_EQ(Game().UtilSys->ActingChar(), Ally);
        EXPECT_FALSE(Game().SpecialMove || Game().BlockMovement);
    }
}

TEST_F(ActiveSkillTest, EverySkillFindsItsEffectAndItsSound) {
    // Goes through the rule table itself, so a skill added there is tested without a change here.
    for (const ActiveSkill& skill : ActiveSkills()) {
        // It would take the party out of the area.
        if (skill.Name == "Escape")
            continue;
        const int target = skill.Side == SkillSide::Own ? AllyTile : MonsterTile;
        Use({std::string(skill.Name)}, skill.Use == SkillUse::Executed ? 0 : target);
        // The sound of a pressed button would otherwise hide a skill that is silent.
        std::erase(Audio.Sounds, "Click");
        EXPECT_FALSE(Audio.Sounds.empty() || Heard("Error")) << skill.Name;
    }
}

TEST_F(ActiveSkillTest, SkillsLeaveTheirStatusesOnThoseTheyReach) {
    const Names enhanced{"Attack Up", "Max HP Up", "Regen"};
    // Statuses are compared in order, which is not the order of the skills: Enhance Attack comes
    // last in its list, yet Attack Up is first in the result. The combined decay brings six single
    // decays but expects five debuffs, without Attack Down.
    const struct {
        Names Skills;
        int Target;
        Names Hero{};
        Names Ally{};
        Names Near{};
        Names Far{};
    } cases[] = {
        {{"Enhance Dodge", "Enhance HP"}, AllyTile, {}, {"Dodge Up"}},
        {{"Regeneration"}, HeroTile, {"Regen"}},
        {{"Combined Enhance", "Regeneration", "Enhance HP", "Enhance Attack"}, AllyTile, {}, enhanced},
        {{"Combined Enhance", "Regeneration", "Enhance HP", "Enhance Attack", "Enhance Area"},
         AllyTile,
         enhanced,
         enhanced},
        {{"Examine"}, NearTile, {}, {}, {"Identified"}},
        {{"Decay Attack", "Decay Area"}, NearTile, {}, {}, {"Attack Down"}, {"Attack Down"}},
        {{"Combined Decay", "Decay Healing", "Decay Attack", "Decay HP", "Decay Dodge", "Decay Critical",
          "Decay Defense"},
         NearTile,
         {},
         {},
         {"Max HP Down", "Dodge Down", "Critical Down", "Defense Down", "Prevent Heal"}},
        {{"Provoke", "Enhance Area"}, 0, {"Provoke"}},
        {{"Charge Up"}, 0, {"Charged"}},
        {{"Backstab"}, NearTile, {"Stun"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Skills));
        // Staging anew in each round keeps the statuses of one case out of the next.
        Use(c.Skills, c.Target);
        EXPECT_EQ(StatusNames(*Hero), c.Hero);
        EXPECT_EQ(StatusNames(*Ally), c.Ally);
        EXPECT_EQ(StatusNames(*Near), c.Near);
        EXPECT_EQ(StatusNames(*Far), c.Far);
    }
}

TEST_F(ActiveSkillTest, SpellsLeaveTheirAilmentsAmongTheBuffs) {
    // The list matters here: Poison Strike puts its poison among the buffs, while Entangle puts it
    // among the debuffs.
    Use({"Fireball"}, NearTile);
    EXPECT_TRUE(HasStatus(Near->Buffs, "Burn"));
    Use({"Poison Strike"}, NearTile);
    EXPECT_TRUE(HasStatus(Near->Buffs, "Poison"));
    Use({"Entangle"}, NearTile);
    EXPECT_TRUE(HasStatus(Near->Debuffs, "Poison"));
}

TEST_F(ActiveSkillTest, EachVictimRollsItsOwnDodgeAndResistance) {
    Stage({.Skills = {"Inferno"}, .Mana = 100}, {.Skills = {"Dodge Skills"}, .Dodge = 30});
    GiveSkills(*Near, {});
    // A roll of 29 is below the dodge of 30 and lets Enemy1 escape, while 30 itself is not enough.
    Script({29, 30});
    Cast();
    EXPECT_EQ(Watch(), (Names{"Enemy1 Dodge", "Enemy2 -100", "Enemy3 -100"}));

    Stage({.Skills = {"Decay Attack", "Decay Area"}, .Mana = 100}, {.Skills = {"Resist Debuff"}});
    GiveSkills(*Far, {});
    Cast();
    // Scripted between choosing the skill and tapping the target, so that the draws are left for
    // the resistance rolls.
    Script({2, 1});
    TapTile(NearTile);
    EXPECT_EQ(Watch(), Names{"Enemy1 -Resisted"});
    EXPECT_EQ(StatusNames(*Monster), Names{});
    EXPECT_EQ(StatusNames(*Near), Names{"Attack Down"});
    EXPECT_EQ(StatusNames(*Far), Names{"Attack Down"});
}

TEST_F(ActiveSkillTest, SheithStoresUpWhatTheNextDamageSkillReleases) {
    // Starting Sheith throws away what was stored before, here 3.
    Game().SheithMulti = 3;
    Use({"Sheith"});
    EXPECT_EQ(StatusNames(*Hero), Names{"Sheith"});
    EXPECT_EQ(Game().SheithMulti, 0);

    // With Sheith already up, the same skill swaps it for Restraint, and the stored 0.5 waits for
    // the next damage skill.
    Game().SheithMulti = 0.5;
    Stage({.Skills = {"Sheith"}, .Buffs = {"Sheith"}, .Mana = 50}, {});
    Cast();
    EXPECT_EQ(StatusNames(*Hero), Names{"Restraint"});
    Watch();

    Stage({.Skills = {"Bash"}, .Buffs = {"Restraint", "Charged"}, .Mana = 50}, {});
    Cast(MonsterTile);
    // Bash does 280 without these buffs, and 420 is half as much again. Both buffs are spent by
    // it.
    EXPECT_EQ(Watch(), Names{"Enemy1 -420"});
    EXPECT_EQ(StatusNames(*Hero), Names{});
}

TEST_F(ActiveSkillTest, HealingStopsAtFullLifeAndCanBePrevented) {
    EXPECT_EQ(Use({"Heal"}, AllyTile), Names{"Hero2 200"});
    EXPECT_EQ(Ally->CurHP, 700);

    Stage({.Skills = {"Group Heal"}, .Life = 990, .Mana = 50}, {});
    AddStatus(Ally->Debuffs, "Prevent Heal");
    Cast();
    // The text names the whole 100, although 10 were enough to fill the hero from 990 to 1000.
    EXPECT_EQ(Watch(), (Names{"Hero1 100", "Hero2 -Resisted"}));
    EXPECT_EQ(Hero->CurHP, 1000);
    EXPECT_EQ(Ally->CurHP, 500);

    EXPECT_EQ(Use({"Focus"}), Names{"Hero1 Replenish"});
    // A net gain of 100 over the 500 that Use provides, whatever the skill itself costs.
    EXPECT_EQ(Hero->CurMP, 600);
}

TEST_F(ActiveSkillTest, AnAllyCanBeCleansedOrGivenAnotherGo) {
    Stage({.Skills = {"Revitalization"}, .Mana = 50}, {});
    AddStatus(Ally->Debuffs, "Poison");
    AddStatus(Ally->Buffs, "Burn");
    Cast(AllyTile);
    EXPECT_EQ(StatusNames(*Ally), Names{"Burn"});
    Watch();

    Stage({.Skills = {"Invigorate"}, .Mana = 50}, {});
    // Marked as done, so that the ally can act next only through the skill.
    Ally->TurnOver = true;
    Cast(AllyTile);
    Watch();
    EXPECT_EQ(Game().UtilSys->ActingChar(), Ally);
}

TEST_F(ActiveSkillTest, FiguresJumpWithTheirCharacters) {
    Use({"Swap"}, AllyTile);
    EXPECT_EQ(Hero->Position, AllyTile);
    EXPECT_TRUE(StandsOn(Game().HeroObj[1], AllyTile));
    EXPECT_EQ(Ally->Position, HeroTile);
    EXPECT_TRUE(StandsOn(Game().HeroObj[2], HeroTile));

    Use({"Backflip"}, AllyTile);
    EXPECT_NE(Ally->Position, AllyTile);
    EXPECT_TRUE(StandsOn(Game().HeroObj[2], Ally->Position));

    // Kite throws its user back onto the ally's tile, so the second try moves the ally away first.
    Use({"Kite"}, MonsterTile);
    EXPECT_EQ(Hero->Position, HeroTile) << "the ally is in the way";
    Stage({.Skills = {"Kite"}, .Mana = 50}, {});
    Ally->Position = FarTile - 1;
    Cast(MonsterTile);
    Watch();
    EXPECT_EQ(Hero->Position, AllyTile);
    EXPECT_TRUE(StandsOn(Game().HeroObj[1], AllyTile));
}

TEST_F(ActiveSkillTest, ABackflipWithNowhereToLandMovesNobody) {
    Stage({.Skills = {"Backflip"}, .Mana = 50}, {});
    // Blocks each tile that was free, which leaves none of them to land on.
    for (int tile = 1; tile <= TileCount; ++tile)
        Game().CurrentArea->Area[tile]->Blocked = !Game().UtilSys->TileBlocked(tile);
    Cast(AllyTile);
    Watch();
    EXPECT_EQ(Ally->Position, AllyTile);
}

TEST_F(ActiveSkillTest, AllVictimsAreRemovedAndRewardedBeforeTheActivationEnds) {
    Use({"Blizzard"}, 0, {.Life = 100});
    EXPECT_FALSE(Game().UtilSys->EnemiesLeft());
    EXPECT_EQ(Game().CurrentArea->EnemyName, Names(EnemySlots + 1));
    EXPECT_TRUE(Heard(Far->DieSound));
}

TEST_F(ActiveSkillTest, VictimsAreRewardedThoughThePartyTeleportsInMidCast) {
    Stage({.Skills = {"Blizzard"}, .Mana = 500}, {.Life = 100});
    // Blizzard does 100, so this one survives with 1 life while the other two die.
    Far->CurHP = 101;
    const int experience = Hero->Experience;
    // As when the auto battle is stopped with a decision pending.
    Game().AISys->AIThink();
    // The question is opened before the cast and answered once the first enemy is dead, so the
    // party leaves in mid-cast.
    Tap("PortalButton");
    Script({1});
    WaitUntil([&] { return Monster->CurHP == 0; });
    Tap("TeleportCheck/Yes");

    EXPECT_TRUE(InTown());
    // Slots count from 1: the kills emptied 1 and 2, and the survivor keeps 3.
    EXPECT_EQ(Game().CurrentArea->EnemyName, (Names{"", "", "", "Phantom Wraith", "", "", ""}));
    EXPECT_GT(Hero->Experience, experience);
}

TEST_F(ActiveSkillTest, NoFigureIsTooSlowToFallWithinASkill) {
    for (const auto& [name, figure] : GameAssets().Animators) {
        for (const engine::Clip& clip : figure.Motion.Clips)
            EXPECT_LE(clip.Length, 1.3F) << name << " " << clip.Name;
    }
}

TEST_F(ActiveSkillTest, AMonsterTurnsTheSameSkillsOnTheHeroesWithoutNeedingMana) {
    Stage({.Life = 100}, {.Skills = {"Inferno"}});
    MonsterCasts(0);
    EXPECT_EQ(Watch(), (Names{"Hero1 -100", "Hero2 -100"}));
    EXPECT_FALSE(IsOnBoard(*Hero));
    // A monster pays no mana: it ends with 0 and has cast all the same.
    EXPECT_EQ(Monster->CurMP, 0);
    EXPECT_EQ(Game().UtilSys->ActingChar(), Near);

    Stage({}, {.Skills = {"Heal"}, .Life = 1});
    MonsterCasts(NearTile);
    EXPECT_EQ(Watch(), Names{"Enemy2 200"});
}

TEST_F(ActiveSkillTest, EscapeLeavesTheNextActivationAlone) {
    Stage({.Skills = {"Escape"}, .Mana = 80}, {});
    const Ref<AreaData> area = Game().CurrentArea;
    Cast();
    Wait(10);
    EXPECT_NE(Game().CurrentArea, area);
    EXPECT_EQ(Hero->CurMP, 30);
    // The hero leads again in the new area; an activation passed on from the old one would belong
    // to the ally.
    EXPECT_EQ(Game().UtilSys->ActingChar(), Hero);
    EXPECT_FALSE(Game().BlockMovement);
}

TEST_F(ActiveSkillTest, EscapeIsRefusedBeforeABossAndWithoutAnExit) {
    const Ref<AreaData> area = Game().CurrentArea;
    // The two rounds set one obstacle each: boss music with a usable exit, then plain music with
    // none.
    for (const bool boss : {true, false}) {
        Stage({.Skills = {"Escape"}, .Mana = 80}, {});
        area->AreaMusic = boss ? "Boss" : "Main";
        area->Area[ExitTile]->ExitInfo->ToMap = boss ? 2 : ExitTarget::None;
        Cast();
        Watch();
        EXPECT_TRUE(Heard("Error"));
        EXPECT_EQ(Game().CurrentArea, area);
        // A refused escape still costs its 50 mana and, as the next check shows, the activation.
        EXPECT_EQ(Hero->CurMP, 30);
        EXPECT_EQ(Game().UtilSys->ActingChar(), Ally);
    }
}

TEST_F(ActiveSkillTest, ASecondPressCallsOffTheTargeting) {
    Stage({.Skills = {"Fireball"}, .Mana = 50}, {});
    Cast();
    EXPECT_EQ(Game().AreaObj[NearTile].GetImage().Color, GameSystem::EnemyColor);
    Snap("skill-targets");
    Tap("SpecialButton");
    EXPECT_EQ(Find("SpecialButton").GetImage().Color, GameSystem::OrigColor);
    // The tap strikes as a plain attack, with 80 and an answer, instead of casting.
    EXPECT_EQ(Attack(), (Names{"Enemy1 -80", "Hero1 -80"}));
}

TEST_F(ActiveSkillTest, AnOverlayCoversTheBoardForAsLongAsItPlays) {
    for (const auto& [skill, picture] : {std::pair{"Inferno", "skill-inferno"},
                                         {"Blizzard", "skill-blizzard"},
                                         {"Poison Cloud", "skill-poison-cloud"},
                                         {"Whirlwind", "skill-whirlwind"}}) {
        Stage({.Skills = {skill}, .Mana = 100}, {});
        Cast();
        // Seen half a second into the cast and gone a second later, so an overlay must not outlast
        // 1.5 seconds.
        Wait(0.5F);
        EXPECT_TRUE(Sees("Special"));
        Snap(picture);
        Wait(1);
        EXPECT_FALSE(Sees("Special"));
        Watch();
    }
}

} // namespace
} // namespace ombrekin::test

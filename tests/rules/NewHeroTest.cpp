/*
 * Checks how a recruit's class, base stats and starting skills come about. Ranges and odds are
 * sampled with many draws, while exact results are pinned by scripting the draws or by calling a
 * step that takes no random source. The last test goes through a launched game instead, because
 * its answer depends on the heroes in the account.
 */
#include "rules/NewHero.h"

#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "rules/Characters.h"
#include "rules/HeroClasses.h"
#include "rules/Quests.h"
#include "rules/Skills.h"
#include "support/Player.h"
#include "support/ScriptedRandom.h"

#include <gmock/gmock.h>
#include <set>

namespace ombrekin::test {
namespace {

using testing::ElementsAre;

// With at most 12 classes expected, 300 draws make it very unlikely that one on offer is never
// seen. The set sorts the names, which is why the expected lists are alphabetical.
std::set<std::string_view> ClassesOnOffer(const Recruiting& recruiting, std::string_view exclude = {}) {
    ScriptedRandom random;
    std::set<std::string_view> classes;
    for (int draw = 0; draw < 300; ++draw)
        classes.insert(DrawHeroClass(recruiting, exclude, random));
    return classes;
}

TEST(NewHero, TheTavernAndTheUnlocksWidenTheChoiceOfClass) {
    EXPECT_THAT(ClassesOnOffer({3, false, true}), ElementsAre("Archer", "Barbarian", "Knight", "Priest"));
    EXPECT_THAT(ClassesOnOffer({1, true, false}, "Barbarian"), ElementsAre("Archer", "Dwarf", "Knight", "Priest"));
    EXPECT_EQ(ClassesOnOffer({4, false, true}).size(), 8U);
    EXPECT_EQ(ClassesOnOffer({5, false, false}).size(), 10U);
    // Both flags together add two classes to the ten above.
    EXPECT_EQ(ClassesOnOffer({5, true, true}).size(), 12U);
}

TEST(NewHero, PointsLostInTheRollComeBackAsGrowth) {
    const auto roll = [](std::initializer_list<int> draws) {
        ScriptedRandom random;
        const auto hero = BuildCharacter("Barbarian", 0, random);
        // Scripted only after BuildCharacter, so that the five values go to RollBaseStats, in the
        // order Str, Dex, Con, Int, Wis.
        random.Draws = draws;
        RollBaseStats(*hero, random);
        return std::array{hero->BaseStr, hero->BaseDex, hero->BaseCon, hero->BaseInt, hero->BaseWis, hero->BaseGrowth};
    };
    // A 1 in place of a 2 costs that stat one point. Two points lost raise growth from 1 to 3, but
    // five raise it only to 4.
    EXPECT_THAT(roll({2, 2, 2, 2, 2}), ElementsAre(19, 16, 17, 15, 15, 1));
    EXPECT_THAT(roll({1, 2, 2, 1, 2}), ElementsAre(18, 16, 17, 14, 15, 3));
    EXPECT_THAT(roll({1, 1, 1, 1, 1}), ElementsAre(18, 15, 16, 14, 14, 4));
}

TEST(NewHero, DrawsFiveDifferentSkillsWithAtMostOneLegendary) {
    ScriptedRandom random;
    for (const HeroClass& heroClass : HeroClasses()) {
        for (int recruit = 0; recruit < 30; ++recruit) {
            const auto skills = DrawStartingSkills(heroClass.Name, {}, random);
            // A repeated skill would vanish in the set and leave fewer than five.
            ASSERT_EQ(std::set(skills.begin(), skills.end()).size(), 5U) << heroClass.Name;
            ASSERT_LE(std::ranges::count(skills, SkillCategory::Legendary, SkillCategoryOf), 1) << heroClass.Name;
        }
    }
}

TEST(NewHero, ABetterTavernUsesMoreOfTheDrawnSkills) {
    constexpr std::string_view drawn[] = {"A", "B", "C", "D", "E"};
    const auto gifts = [&drawn](int tavernLevel) {
        CharacterData hero;
        GiveStartingSkills(hero, drawn, tavernLevel);
        return std::array{hero.LearnedSkills[1], hero.LearnedSkills[2], hero.LearnedSkills[3],
                          hero.HeroQuests[NecromancerQuest]->Reward, hero.HeroQuests[GrimReaperQuest]->Reward};
    };
    // A is learned and B is a quest's reward at each level here. Level 8 adds C, level 9 turns the
    // 200 Gold into D, and level 10 adds E.
    EXPECT_THAT(gifts(7), ElementsAre("A", "", "", "Skill: B", "200 Gold"));
    EXPECT_THAT(gifts(8), ElementsAre("A", "C", "", "Skill: B", "200 Gold"));
    EXPECT_THAT(gifts(9), ElementsAre("A", "C", "", "Skill: B", "Skill: D"));
    EXPECT_THAT(gifts(10), ElementsAre("A", "C", "E", "Skill: B", "Skill: D"));
}

TEST(NewHero, AcrobatsBringDetectHiddenUntilTheRosterKnowsIt) {
    Player player;
    player.LaunchInTown();
    StoryAreaData& rules = *player.Game().StoryAreaInfo;
    const auto scoutsAmongTwenty = [&rules] {
        int scouts = 0;
        for (int recruit = 0; recruit < 20; ++recruit)
            scouts += rules.GetCharacter("Acrobat", "")->LearnedSkills[1] == "Detect Hidden";
        return scouts;
    };
    EXPECT_EQ(scoutsAmongTwenty(), 20);
    const UtilSystem& util = *player.Game().UtilSys;
    EXPECT_EQ(util.GetEntryLoc("Detect Hidden", util.GetJournalLoc("Acrobat")), 1);

    // This Acrobat brings the skill as the twenty before it did, so the roster now holds it. The
    // bound of 10 below still leaves room for chance draws.
    player.Account().Hero[RosterSlots] = rules.GetCharacter("Acrobat", "");
    EXPECT_LT(scoutsAmongTwenty(), 10);
}

} // namespace
} // namespace ombrekin::test

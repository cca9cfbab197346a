/*
 * Plays through the story book of a launched game to check what loading an area or zone does to
 * enemies and heroes. The fixture puts the player in town first; each test then changes the
 * account, loads something and reads the combatants, the journal or the hero's statuses. Account
 * settings such as difficulty and the rift flag must be set before the load that is meant to see
 * them.
 */
#include "core/Combatant.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "support/Player.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ombrekin::test {
namespace {

class Enemies : public testing::Test {
protected:
    Enemies() { player.LaunchInTown(); }

    StoryAreaData& Book() { return *player.Game().StoryAreaInfo; }
    CharacterData& Enemy(int slot) { return *player.Game().CurrentChars->Enemy[slot]; }

    // Adds three monsters, the middle one without a name, so a test can check that an empty entry
    // keeps its slot and start tile and doesn't move the third monster up.
    void EnterAreaWith(std::string_view monster) {
        player.Game().CurrentArea = Book().MakeBasicLevel("Forest");
        Book().AddMonster(monster, 3, 15);
        Book().AddMonster("", 3, 21);
        Book().AddMonster(monster, 3, 16);
        Book().LoadEnemies();
    }

    Player player;
};

TEST_F(Enemies, AreBuiltAtTheDifficultyInForceAndFaceTheMiddle) {
    player.Account().Difficulty = 3;
    EnterAreaWith("Ghoul");
    EXPECT_EQ(Enemy(1).Level, 10);
    EXPECT_EQ(Enemy(1).CurHP, Enemy(1).MaxHP);
    // Rows are six tiles wide, so tile 15 is in the third column and faces right, while tile 16 is
    // in the fourth and faces left.
    EXPECT_TRUE(Enemy(1).FacingRight);
    EXPECT_FALSE(Enemy(3).FacingRight);
    EXPECT_TRUE(Enemy(2).IsBlank());
    EXPECT_EQ(Enemy(2).StartPosition, 21);
    EXPECT_FALSE(Enemy(4).FacingRight);
}

TEST_F(Enemies, OpenAJournalPageExceptInARift) {
    const auto hasPage = [this](std::string_view name) {
        return std::ranges::any_of(player.Account().Journal, [name](const auto& page) { return page->Name == name; });
    };
    EnterAreaWith("Ghoul");
    player.Account().InRift = true;
    EnterAreaWith("Fox");
    EXPECT_TRUE(hasPage("Ghoul"));
    EXPECT_FALSE(hasPage("Fox"));
}

TEST_F(Enemies, ARefreshInMidFightRestoresStatsButNotLife) {
    const Ref<CharacterData> monster = Book().UpdateEnemyStats("Ghoul", 12, 0);
    const int damage = monster->Damage;
    // Both values are set to 1 so that the refresh shows which it restores and which it leaves.
    monster->CurHP = monster->Damage = 1;
    Book().UpdateEnemyStats("Ghoul", 12, 0, *monster);
    EXPECT_EQ(monster->Damage, damage);
    EXPECT_EQ(monster->CurHP, 1);
}

TEST_F(Enemies, PhoenixBlessingProtectsAHeroFromEachLaunchButTheTutorials) {
    CharacterData& hero = *player.Account().Hero[1];
    hero.LearnedSkills[5] = "Phoenix Blessing";
    hero.EquippedSkills[FirstLegendarySlot] = 5;
    Book().LoadZone(1, true);
    Book().LoadZone(2, false);
    // Checked after both loads, so neither the tutorial zone nor zone 2 loaded with false may give
    // the status.
    EXPECT_FALSE(HasStatus(hero, "Resurrect"));
    Book().LoadRift(5);
    EXPECT_TRUE(HasStatus(hero, "Resurrect"));
}

} // namespace
} // namespace ombrekin::test

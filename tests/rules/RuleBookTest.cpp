// The rule book's operations that answer in text, or pick their answer by a flag or a special number.
#include "core/StoryAreaData.h"
#include "core/records/AllCharData.h"
#include "support/Player.h"

#include <gtest/gtest.h>

namespace ombrekin::test {
namespace {

// Inheriting from Player lets the tests use its Dice and Game directly. Each test starts in a
// newly launched town.
class RuleBook : public testing::Test, protected Player {
protected:
    RuleBook() { LaunchInTown(); }

    StoryAreaData& Book() { return *Game().StoryAreaInfo; }
};

TEST_F(RuleBook, ListsCountsAndDrawsClassesAndMonsters) {
    // 999 asks how many classes there are, and the count comes back as text. A number out of
    // range, as 12 below, gives an empty name.
    EXPECT_EQ(Book().GetRandomClass(999, ""), "11");
    EXPECT_EQ(Book().GetRandomClass(0, ""), "Dwarf");
    EXPECT_EQ(Book().GetRandomClass(12, "Knight"), "");
    Dice.Draws = {2, 3};
    EXPECT_EQ(Book().GetRandomClass(2, "Knight"), "Archer");

    // The flag changes the count by two. 263 still names a monster although the count without the
    // flag is 262, so the count is no upper limit for the number.
    EXPECT_EQ(Book().RandomEnemy(999, true), "264");
    EXPECT_EQ(Book().RandomEnemy(999, false), "262");
    EXPECT_EQ(Book().RandomEnemy(263, false), "Secluded Dragon");
    EXPECT_EQ(Book().RandomEnemy(-1, true), "");
    // Number 0 leaves the choice to the dice.
    Dice.Draws = {247};
    EXPECT_EQ(Book().RandomEnemy(0, false), "Unicorn");
}

TEST_F(RuleBook, AnswersAboutSkills) {
    EXPECT_EQ(Book().GetSkill("Priest", false, 10), "Resist Debuff");
    // 10 is the last position that answers; these lie just outside the range.
    for (const int position : {-1, 11})
        EXPECT_EQ(Book().GetSkill("Priest", false, position), "");
    Dice.Draws = {6};
    EXPECT_EQ(Book().GetSkill("Assassin", true, 0), "Counter Decay");

    // The flag chooses between a skill's category and its description. Names must match in case,
    // so sprint finds nothing.
    EXPECT_EQ(Book().GetSkillInfo("Sprint", true), "Legendary");
    EXPECT_EQ(Book().GetSkillInfo("Sprint", false), "You Can Move an Extra Space");
    EXPECT_EQ(Book().GetSkillInfo("sprint", true), "");

    // With the flag, the answer is the side a skill is aimed at. For a heal that is the active
    // side, so it has to be set first.
    Game().CurrentChars->ActiveSide = "Enemy";
    EXPECT_EQ(Book().GetActiveSkillRange("Group Heal", false), "48");
    EXPECT_EQ(Book().GetActiveSkillRange("Group Heal", true), "Enemy");
    EXPECT_EQ(Book().GetActiveSkillRange("Boost HP", false), "1");
}

TEST_F(RuleBook, LocatesAVariantAndItsDrops) {
    // 0 means that there is no such place: for a key that doesn't apply, and for every key of a
    // monster without a location here.
    for (const auto& [key, answer] : {std::pair{"Act", 2}, {"Map", 2}, {"Monster24", 22}, {"Slot", 0}}) {
        EXPECT_EQ(Book().GetMonsterLocation("Mutliated Deformed", key), answer) << key;
        EXPECT_EQ(Book().GetMonsterLocation("Lich King", key), 0) << key;
    }
    // The numbers stay the same in each call, so the category alone decides the answer. Gold has
    // no named drop.
    for (const auto& [category, drop] : {std::pair{"Currency", "Wood"},
                                         {"Armor", "Dark Helm"},
                                         {"Weapon", "Dirk"},
                                         {"Shard", "Damage"},
                                         {"Examine", "Silver Dagger"},
                                         {"Gold", ""}})
        EXPECT_EQ(Book().GetDrop(1, 1, 1, category, 17), drop);
}

} // namespace
} // namespace ombrekin::test

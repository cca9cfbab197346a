/*
 * Pins the numbers that monster scaling yields for one hand-made monster. Each test goes through
 * Scaled, which builds the monster, scales it to a level and difficulty and then withholds skills,
 * so the expected values cover both steps together. The generator is seeded afresh in each call,
 * which keeps the calls independent of their order.
 */
#include "world/Scaling.h"

#include <gmock/gmock.h>

#include <limits>

namespace ombrekin {
namespace {

using testing::ElementsAre;

CharacterData Scaled(int level, int difficulty) {
    CharacterData monster;
    std::tie(monster.BaseStr, monster.BaseDex, monster.BaseCon, monster.BaseInt, monster.BaseWis) =
        std::tuple(2, 3, 5, 1, 1);
    monster.BaseGrowth = 4;
    std::tie(monster.IceResistance, monster.FireResistance, monster.PoisonResistance, monster.LightningResistance) =
        std::tuple(5, 0, 24, 60);
    // The skills are named "1", "2" and "3" and sit in slots 5 to 7, so joining the slots spells
    // out what was kept, such as "12".
    for (int skill = 1; skill <= 3; ++skill) {
        monster.LearnedSkills[skill] = std::to_string(skill);
        monster.EquippedSkills[skill + 4] = skill;
    }
    // Starts at 1 so that a test can see it cleared when no skill is kept.
    monster.ShowSkill1 = 1;

    engine::SeededRandom random(1);
    // Scaling goes first: WithholdSkills takes no level, so it can know the level only from the
    // monster.
    ScaleMonster(monster, level, difficulty, random);
    WithholdSkills(monster, difficulty);
    return monster;
}

std::vector<int> StatsOf(const CharacterData& m) {
    return {m.Level, m.STR,         m.DEX,   m.CON,  m.INT,     m.WIS,   m.MaxHP,
            m.MaxMP, m.SkillDamage, m.Dodge, m.Crit, m.Defense, m.Damage};
}

std::vector<int> ResistancesOf(const CharacterData& m) {
    return {m.IceResistance, m.FireResistance, m.PoisonResistance, m.LightningResistance};
}

TEST(Scaling, StatsFollowLevelAndDifficulty) {
    EXPECT_THAT(StatsOf(Scaled(3, 1)), ElementsAre(3, 26, 27, 31, 25, 25, 62, 25, 25, 1, 1, 3, 4));
    EXPECT_THAT(StatsOf(Scaled(3, 3)), ElementsAre(10, 61, 62, 73, 60, 60, 1460, 120, 240, 3, 3, 64, 84));
    EXPECT_THAT(ResistancesOf(Scaled(3, 1)), ElementsAre(1, 1, 7, 18));
    // At level 20 the stored 5 and 24 double to 10 and 48. The stored 60 would become 120 and
    // stops at 99, and the stored 0 is raised to 1.
    EXPECT_THAT(ResistancesOf(Scaled(20, 1)), ElementsAre(10, 1, 48, 99));
}

TEST(Scaling, LevelFloorsAndSkillsKept) {
    // Stored is the level asked for and Fought the level that results: at difficulty 4 a stored 1
    // becomes 40, while 41 at difficulty 7 stays as it is. The skills kept depend on more than the
    // level, since level 40 keeps two at difficulty 1 but three at difficulty 4.
    const struct {
        int Stored, Difficulty, Fought;
        std::string_view Skills;
    } cases[]{
        {9, 1, 9, ""},    {15, 1, 15, "1"},  {40, 1, 40, "12"},  {4, 2, 5, ""},     {15, 3, 10, "1"},
        {19, 3, 19, "1"}, {29, 3, 29, "12"}, {30, 3, 30, "123"}, {1, 4, 40, "123"}, {41, 7, 41, "123"},
    };
    for (const auto& c : cases) {
        const CharacterData monster = Scaled(c.Stored, c.Difficulty);
        EXPECT_EQ(monster.Level, c.Fought);
        EXPECT_EQ(monster.SkillInSlot(5) + monster.SkillInSlot(6) + monster.SkillInSlot(7), c.Skills) << c.Stored;
        EXPECT_EQ(monster.ShowSkill1, c.Skills.empty() ? 0 : 1);
    }
}

TEST(Scaling, GearImprovesInSteps) {
    // The weight rises from 0.5 to 0.75 between levels 35 and 36, then falls back to 0.5 at 37,
    // where the gear value doubles. The cast cuts off the fraction, so rounding to nearest would
    // fail.
    const struct {
        int Level, GearValue;
        double Weight;
    } cases[]{{35, 640, 0.5}, {36, 640, 0.75}, {37, 1280, 0.5}, {41, 1280, 0.7}, {50, 1280, 0.8}, {51, 1280, 1.8}};
    for (const auto& c : cases) {
        const CharacterData monster = Scaled(c.Level, 1);
        EXPECT_EQ(monster.Defense, static_cast<int>(c.Weight * (monster.STR + c.GearValue))) << c.Level;
    }
}

TEST(Scaling, AnEnormousDifficultySaturates) {
    const CharacterData monster = Scaled(40, 99'999'999);
    // A result beyond the range of int must stop at the largest value instead of wrapping round to
    // a negative one.
    EXPECT_EQ(monster.SkillDamage, std::numeric_limits<int>::max());
    EXPECT_EQ(monster.Damage, std::numeric_limits<int>::max());
    EXPECT_EQ(monster.MaxHP, monster.CON * 10);
}

} // namespace
} // namespace ombrekin

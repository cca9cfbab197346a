/*
 * Checks the damage of active skills for both kinds of skill, those reduced by resistance and
 * those reduced by defense, and at the top of the integer range. Each row names a skill, its
 * force, the caster's skills and the victim, and is run through SkillDamageTo.
 */
#include "battle/SkillDamage.h"

#include "support/Fighter.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>

namespace ombrekin::test {
namespace {

struct Case {
    const char* Skill;
    SkillForce Force;
    Names CasterSkills;
    Fighter Victim;
    int Expected;
};

/// Each case is cast by a fighter with 25 damage and this skill damage.
void ExpectDamage(std::initializer_list<Case> cases, int skillDamage) {
    for (const Case& c : cases) {
        CharacterData caster = Fighter{.Skills = c.CasterSkills, .Damage = 25}.Record();
        caster.SkillDamage = skillDamage;
        EXPECT_EQ(SkillDamageTo(c.Victim.Record(), caster, ActiveSkillOf(c.Skill), c.Force), c.Expected)
            << c.Skill << " with " << testing::PrintToString(c.CasterSkills);
    }
}

TEST(SkillDamage, MeetsResistanceOrDefense) {
    // The base is 25 + 15 = 40. Inferno at resistance 20 gives 40 * 0.8 = 32, and the matching
    // vulnerability takes 10 off the resistance: 36. Bash adds its bonus after defense, (120 - 10)
    // * 1.5 = 165, but Whirlwind before it, 80 * 1.5 - 10 = 110. Defense leaves at least 1, while
    // resistance can leave 0.
    ExpectDamage(
        {
            {"Inferno", {1}, {}, {.Resistance = 20}, 32},
            {"Inferno", {1}, {"Fire Vulnerability"}, {.Resistance = 20}, 36},
            {"Inferno", {1}, {"Ice Vulnerability"}, {.Resistance = 20}, 32},
            {"Inferno", {1}, {"Fire Vulnerability", "Fire Mastery"}, {.Resistance = 20}, 54},
            {"Fireball", {2}, {"Poison Mastery"}, {.Resistance = 30}, 84},
            {"Ice Spike", {2}, {"Ice Mastery"}, {.Resistance = 50}, 40},
            {"Blizzard", {1}, {}, {.Resistance = 99}, 0},
            {"Lightning Bolt", {2, 0.5}, {}, {.Resistance = 50}, 60},
            {"Bash", {3, 0.5}, {}, {.Defense = 10}, 165},
            {"Whirlwind", {2, 0.5}, {}, {.Defense = 10}, 110},
            {"Slam", {2, 5}, {}, {.Defense = 500}, 1},
            {"Whirlwind", {2}, {}, {.Defense = 500}, 1},
        },
        15);
}

TEST(SkillDamage, UltraInfernosPowerSaturatesInsteadOfWrapping) {
    constexpr int most = std::numeric_limits<int>::max();
    // The base is 1,000,000,024, and 80% of it still fits. Triple that is capped before defense is
    // taken off, giving most - 10, and Bash's bonus then hits the cap again.
    ExpectDamage(
        {
            {"Inferno", {1}, {}, {.Resistance = 20}, 800'000'019},
            {"Inferno", {2}, {"Fire Mastery"}, {}, most},
            {"Bash", {3}, {}, {.Defense = 10}, most - 10},
            {"Bash", {3, 0.5}, {}, {.Defense = 10}, most},
            {"Whirlwind", {2, 0.5}, {}, {.Defense = 10}, most - 10},
        },
        999'999'999);
}

} // namespace
} // namespace ombrekin::test

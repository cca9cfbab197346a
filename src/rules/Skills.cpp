/*
 * Finds skills in the one table that AllSkills returns, either by class, as a run of consecutive
 * rows, or by exact name. DrawSkill picks from the run that SkillPool cuts out. A name that the
 * table does not hold gives None or an empty text.
 */
#include "rules/Skills.h"

#include "rules/Table.h"

#include <algorithm>

namespace ombrekin {

std::span<const Skill> SkillPool(std::string_view heroClass) {
    const auto skills = AllSkills();
    const auto first = std::ranges::find(skills, heroClass, &Skill::Class);
    // A skill outside the class pools may have an empty class, which an empty name would match, so
    // that name is refused here.
    if (heroClass.empty() || first == skills.end())
        return {};
    return {first, SkillsPerClass};
}

std::string_view DrawSkill(std::string_view heroClass, bool avoidLegendary, engine::Random& random) {
    const auto pool = SkillPool(heroClass);
    if (pool.empty())
        return {};
    const auto avoided = avoidLegendary ? std::ranges::count(pool, SkillCategory::Legendary, &Skill::Category) : 0;
    // The legendary skills end the pool, so lowering the upper bound leaves them out: with 2 among
    // 10, the bound is 8 and the last index 7.
    return pool[random.Between(1, SkillsPerClass - static_cast<int>(avoided)) - 1].Name;
}

SkillCategory SkillCategoryOf(std::string_view skillName) {
    const Skill* skill = FindByName(AllSkills(), skillName);
    return skill ? skill->Category : SkillCategory::None;
}

std::string_view SkillDescription(std::string_view skillName) {
    const Skill* skill = FindByName(AllSkills(), skillName);
    return skill ? skill->Description : "";
}

std::string_view SkillCategoryName(SkillCategory category) {
    switch (category) {
    case SkillCategory::Active: return "Active";
    case SkillCategory::Passive: return "Passive";
    case SkillCategory::Legendary: return "Legendary";
    case SkillCategory::None: break;
    }
    return {};
}

std::string_view SkillButtonSprite(SkillCategory category) {
    switch (category) {
    case SkillCategory::Active: return "buttonLong_blue";
    case SkillCategory::Legendary: return "buttonLong_beige";
    default: return "buttonLong_grey";
    }
}

} // namespace ombrekin

#pragma once

#include "engine/Random.h"

#include <span>
#include <string_view>

namespace ombrekin {

/// Decides which skill slots take a skill.
enum class SkillCategory { None, Active, Passive, Legendary };

struct Skill {
    /// The hero class whose pool holds it, if any.
    std::string_view Class;
    std::string_view Name;
    SkillCategory Category;
    std::string_view Description;
};

inline constexpr int SkillsPerClass = 10;

std::span<const Skill> AllSkills();

/// The skills that a hero class can learn, the legendary ones last; empty for anything but a class.
std::span<const Skill> SkillPool(std::string_view heroClass);
std::string_view DrawSkill(std::string_view heroClass, bool avoidLegendary, engine::Random& random);

SkillCategory SkillCategoryOf(std::string_view skillName);
std::string_view SkillDescription(std::string_view skillName);

/// As the player reads it; empty for None.
std::string_view SkillCategoryName(SkillCategory category);
/// The picture of a button that stands for such a skill.
std::string_view SkillButtonSprite(SkillCategory category);

} // namespace ombrekin

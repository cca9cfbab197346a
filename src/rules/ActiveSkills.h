#pragma once

#include <span>
#include <string_view>

namespace ombrekin {

/// Whom a skill is aimed at, seen from its user.
enum class SkillSide { None, Own, Opposing };

/// What the AI weighs before using a skill.
enum class SkillKind { Other, Buff, Debuff, Heal };

/// An executed skill goes off at once, with no tile to pick.
enum class SkillUse { Targeted, Executed };

inline constexpr int OrdinarySkillCost = 50;
/// A range that reaches every tile.
inline constexpr int WholeBoard = 48;

struct ActiveSkill {
    std::string_view Name{};
    /// In MP.
    int Cost = OrdinarySkillCost;
    /// In steps; 0 is the user alone.
    int Range = 1;
    SkillSide Side = SkillSide::None;
    SkillUse Use = SkillUse::Targeted;
    SkillKind Kind = SkillKind::Other;
    /// What a buff or debuff puts on its target.
    std::string_view Status{};
    std::string_view Element{};

    /// The side aimed at, "Hero" or "Enemy", when `userSide` uses it; empty for a skill without a target.
    std::string_view TargetSide(std::string_view userSide) const;
};

std::span<const ActiveSkill> ActiveSkills();

/// For any other name, a nameless skill with the defaults above.
const ActiveSkill& ActiveSkillOf(std::string_view skillName);

} // namespace ombrekin

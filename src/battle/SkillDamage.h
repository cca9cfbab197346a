#pragma once

#include "core/records/CharacterData.h"
#include "rules/ActiveSkills.h"

// The arithmetic of the active skills.
namespace ombrekin {

/// What every skill's damage or healing is a multiple of.
int SkillPower(const CharacterData& caster);

struct SkillForce {
    /// The multiple of the caster's power.
    int Multiple = 1;
    /// The bonus that the caster has stored up under "Sheith" and now releases.
    double Restraint = 0;
};

/// What the skill deals to a victim that does not dodge. Physical skills deal at least 1.
int SkillDamageTo(const CharacterData& victim, const CharacterData& caster, const ActiveSkill& skill, SkillForce force);

} // namespace ombrekin

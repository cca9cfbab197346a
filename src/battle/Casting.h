#pragma once

#include "core/records/CharacterData.h"
#include "rules/ActiveSkills.h"

#include <vector>

namespace ombrekin {

class GameSystem;

/// One use of an active skill.
struct Cast {
    GameSystem& Game;
    const ActiveSkill& Skill;
    CharacterData& Caster;
    /// Whoever stands on the tapped tile. A blank record for a skill that needs no tap.
    CharacterData& Target;

    /// Everybody on the side that the skill is aimed at, in slot order.
    std::vector<Ref<CharacterData>> TargetSide() const;
};

// Each does nothing for a skill of the other kind.

void CastDamageSkill(const Cast& cast);
void CastSupportSkill(const Cast& cast);

} // namespace ombrekin

#pragma once

#include "core/records/CharacterData.h"
#include "rules/SkillStats.h"

#include <string_view>

namespace ombrekin {

/// The bonus of a socketed gem; at least 1.
int GemValue(std::string_view kind, int efficiency);

/// Rebuilds all of a hero's derived stats from its level, equipment, gems, skills, statuses and merge level.
void DeriveHeroStats(CharacterData& hero, Team team);

} // namespace ombrekin

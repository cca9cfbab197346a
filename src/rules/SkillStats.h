#pragma once

#include "core/records/CharacterData.h"

#include <span>
#include <string_view>

namespace ombrekin {

/// Those who fight on one side. Empty slots may be among them.
using Team = std::span<const Ref<CharacterData>>;

/// A quarter for each of the team that is strong against that damage type, but for the one who asks.
double TeamworkShare(std::string_view strong, Team team);

/// Multiplies freshly derived stats by the character's equipped skills and statuses, and sets its move range.
void ApplySkillsAndStatuses(CharacterData& character, Team team);

} // namespace ombrekin

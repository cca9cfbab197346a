#pragma once

#include "core/records/GameData100.h"

#include <string_view>
#include <vector>

namespace ombrekin {

/// The party's heroes in slot order. Unlike the battle slots, it includes the fallen.
std::vector<Ref<CharacterData>> PartyOf(const GameData100& account);

/// Whether any of them has it equipped.
bool PartyHasSkill(const GameData100& account, std::string_view skill);

} // namespace ombrekin

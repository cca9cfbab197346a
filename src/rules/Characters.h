#pragma once

#include "core/records/CharacterData.h"
#include "engine/Random.h"

#include <string_view>

namespace ombrekin {

/// The template of a hero class or monster: ratings instead of stats, and no level yet. `monsterLevel` only grades a
/// variant's drops. An unknown name gives a blank record that bears it.
Ref<CharacterData> BuildCharacter(std::string_view name, int monsterLevel, engine::Random& random);

} // namespace ombrekin

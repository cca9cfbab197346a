#pragma once

#include "engine/Random.h"

#include <string_view>

namespace ombrekin {

/// Each level below the cap shifts one roll in a hundred toward the poorer categories.
std::string_view RollLootCategory(int level, engine::Random& random);
/// A name from the category "Gem", "Shard", "Currency" or "Item"; empty for any other.
std::string_view RollLoot(std::string_view category, int level, engine::Random& random);
/// A piece of equipment a grade above what `level` finds elsewhere.
std::string_view RollTreasure(int level, engine::Random& random);

} // namespace ombrekin

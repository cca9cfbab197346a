#pragma once

#include "core/records/CreateZoneData.h"
#include "core/records/GameData100.h"

#include <string>
#include <vector>

namespace ombrekin {

/// Walks a generated zone from its entrance, and lists each way in which it is unsound or departs from its recipe.
std::vector<std::string> FaultsOfZone(const GameData100& account, const CreateZoneData& recipe);

} // namespace ombrekin

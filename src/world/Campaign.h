#pragma once

#include "core/records/CreateZoneData.h"

#include <array>
#include <string_view>

// What follows from the tables of zones and worlds.
namespace ombrekin {

/// 0 for a text that names no zone.
int ZoneNumberOf(std::string_view levelName);

bool CanLaunch(int zoneNumber);

/// Without its monsters. Empty for a number that has no recipe.
CreateZoneData RecipeOf(int zoneNumber);

/// The kinds of monster that live in a zone that has a recipe.
std::array<std::string_view, 3> MonstersOf(int zoneNumber);

} // namespace ombrekin

#pragma once

#include "engine/Random.h"

#include <string_view>

// Which monsters live where. Whatever leads outside the tables gives the empty text.
namespace ombrekin {

/// Kind 1..3 of the zone at that place in the world of `act` and `map`.
std::string_view RosterMonster(int act, int map, int place, int which);

/// Kind 1..3 of a side area.
std::string_view SideMonster(int sideArea, int which);

/// Of the list of every monster in the game, counted from 1.
std::string_view NumberedMonster(int number);

/// The last bosses are in the journal, but never turn up at random.
int MonsterCount(bool withFinalBosses);

std::string_view DrawMonster(bool withFinalBosses, engine::Random& random);

} // namespace ombrekin

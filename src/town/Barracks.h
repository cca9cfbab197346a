#pragma once

#include <vector>

namespace ombrekin {

struct GameData100;

// Lists of roster indexes, in roster order. A hero who is still waiting for a name is in none of them.

std::vector<int> NamedHeroes(const GameData100& account);
/// Those of them who are not in the party.
std::vector<int> ReserveHeroes(const GameData100& account);

} // namespace ombrekin

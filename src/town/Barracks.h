#pragma once

#include <string_view>
#include <vector>

namespace ombrekin {

struct GameData100;

/// The answer to whatever a party without a leader can't do.
inline constexpr std::string_view LeaderNeeded = "You Must Select a Party Leader";

bool HasLeader(const GameData100& account);

// Lists of roster indexes, in roster order. A hero who is still waiting for a name is in none of them.

std::vector<int> NamedHeroes(const GameData100& account);
/// Those of them who are not in the party.
std::vector<int> ReserveHeroes(const GameData100& account);

} // namespace ombrekin

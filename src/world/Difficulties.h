#pragma once

#include "core/records/Slots.h"

#include <array>
#include <string_view>

namespace ombrekin {

struct DifficultyEntry {
    std::string_view Name;
    /// A monster of at most FloorReach fights at FloorLevel, even where that lowers it.
    int FloorReach;
    int FloorLevel;
    int LifeFactor;
    int PowerFactor;
};

inline constexpr int NormalDifficulty = 1;

inline constexpr std::array<DifficultyEntry, DifficultyCount> Difficulties{{
    {"Normal", 0, 0, 1, 1},
    {"Hard", 4, 5, 2, 2},
    {"Expert", 18, 10, 5, 4},
    {"Elite", 39, 40, 10, 6},
    {"Heroic", 39, 40, 14, 7},
    {"Legendary", 39, 40, 16, 8},
    {"Mythic", 39, 40, 18, 9},
}};

/// A number outside the table, as a cheat sets it, has no name and only multiplies the monsters' power.
constexpr DifficultyEntry DifficultyOf(int number) {
    const bool listed = number >= 1 && number <= DifficultyCount;
    return listed ? Difficulties[static_cast<std::size_t>(number - 1)] : DifficultyEntry{"", 0, 0, 1, number};
}

} // namespace ombrekin

/*
 * Holds the recipes of zones 2 to 115 as a compile-time table and looks one up by its number. Main
 * exits chain the campaign together by zone number, from the first swamp to Sky City, whose exit
 * carries the number just past the table. Side exits branch off with numbers that count side areas
 * instead. The rows have to stay in rising order without gaps, because FindZone computes a
 * position and does not search.
 */
#pragma once

#include "world/Edges.h"

#include <array>
#include <string_view>

namespace ombrekin {

/// A way out of a zone, on one edge of its map.
struct ZoneExit {
    // With Edge::None the exit does not exist. An exit with an edge but a Progress of 0 does exist
    // and opens no further zone, as in zone 14.
    Edge On = Edge::None;
    /// Of a main exit, the zone that it opens (0 for none); of a side exit, the side area.
    int Progress = 0;
    // Set on four side exits in the table and on no main exit.
    bool Hidden = false;
};

// The table fills this by position, so the order of the fields matters. A zone with a boss but no
// side exits writes {} twice to reach Boss, and zone 56 writes {} for its missing main exit so
// that {Left, 13} lands in Side1.
struct ZoneEntry {
    int Number = 0;
    std::string_view Name;
    // Does not fall from one row to the next, and stays at 40 from zone 88 on.
    int MonsterLevel = 0;
    // No row puts two openings on the same edge, so zone 81, with both side exits, uses all four.
    Edge EntranceOn = Edge::None;
    ZoneExit Main{};
    // Numbered apart from the zones: the 1 on zone 2 means side area 1, not the tutorial, which is
    // zone 1.
    ZoneExit Side1{};
    ZoneExit Side2{};
    std::string_view Boss{};
};

/// Made of fixed areas, so it has no row in the table.
inline constexpr int TutorialZone = 1;
// The end of the main chain: its main exit carries 116, the value of CampaignComplete.
inline constexpr int SkyCityZone = 111;
/// Campaign progress past the last zone.
inline constexpr int CampaignComplete = 116;

namespace zone_table {

using enum Edge;
// Lets a row say Hidden where the third member of a ZoneExit takes true.
inline constexpr bool Hidden = true;

// Main exits jump over the side areas: zone 11 leads to 15, past 12 to 14. The edge of an exit
// need not face the next entrance, since zone 2 is left at the top and zone 3 is entered on the
// left. A new row goes at the end with the next number, and the array size grows with it. If the
// size exceeds the number of rows, the last entry has number 0 and FindZone finds nothing at all.
inline constexpr std::array<ZoneEntry, 114> Rows{{
    {2, "Swamp 1", 1, Left, {Top, 3}, {Bottom, 1}},
    {3, "Swamp 2", 1, Left, {Right, 4}},
    {4, "Swamp 3", 1, Left, {Right, 5}},
    {5, "Swamp 4", 2, Left, {Bottom, 6}},
    {6, "Swamp 5", 2, Top, {Bottom, 7}},
    {7, "Swamp 6", 3, Top, {Bottom, 8}, {Right, 2}},
    {8, "Swamp 7", 3, Right, {Left, 9}},
    {9, "Swamp 8", 4, Top, {Bottom, 10}},
    {10, "Swamp 9", 4, Left, {Bottom, 11}, {Right, 3}},
    {11, "Swamp 10", 5, Top, {Bottom, 15}, {}, {}, "Soul Reaper"},
    {12, "Side Area 1", 5, Left},
    {13, "Side Area 2", 5, Top},
    {14, "Side Area 3", 5, Left, {Right, 0}, {}, {}, "Unicorn"},
    {15, "Desert 1", 5, Bottom, {Top, 16}},
    {16, "Desert 2", 5, Bottom, {Left, 17}, {Top, 4}},
    {17, "Desert 3", 6, Right, {Left, 18}},
    {18, "Desert 4", 6, Right, {Top, 19}, {Bottom, 5}},
    {19, "Desert 5", 7, Bottom, {Top, 20}},
    {20, "Desert 6", 8, Left, {Right, 21}},
    {21, "Desert 7", 9, Left, {Right, 22}, {Top, 6}},
    {22, "Desert 8", 10, Left, {Right, 26}, {}, {}, "Grim Reaper"},
    {23, "Side Area 4", 11, Bottom},
    {24, "Side Area 5", 11, Top},
    {25, "Side Area 6", 11, Bottom, {Left, 0}, {Top, 22, Hidden}, {}, "Unicorn"},
    {26, "Canyon 1", 11, Left, {Right, 27}},
    {27, "Canyon 2", 11, Left, {Right, 28}, {Top, 7}},
    {28, "Canyon 3", 12, Left, {Right, 29}, {Bottom, 8}},
    {29, "Canyon 4", 12, Bottom, {Top, 30}, {Left, 9}},
    {30, "Canyon 5", 13, Right, {Left, 31}},
    {31, "Canyon 6", 13, Bottom, {Top, 32}},
    {32, "Canyon 7", 14, Left, {Right, 33}},
    {33, "Canyon 8", 15, Left, {Right, 37}, {}, {}, "Lich King"},
    {34, "Side Area 7", 15, Bottom},
    {35, "Side Area 8", 15, Top},
    {36, "Side Area 9", 15, Right, {Left, 0}, {}, {}, "Unicorn"},
    {37, "Lava 1", 15, Bottom, {Top, 38}},
    {38, "Lava 2", 15, Bottom, {Top, 39}},
    {39, "Lava 3", 16, Bottom, {Top, 40}},
    {40, "Lava 4", 16, Bottom, {Top, 41}, {Left, 10}},
    {41, "Lava 5", 17, Bottom, {Top, 42}, {Left, 11}},
    {42, "Lava 6", 18, Bottom, {Top, 43}},
    {43, "Lava 7", 19, Bottom, {Top, 46}, {}, {}, "Overlord Necromancer"},
    {44, "Side Area 10", 20, Right},
    {45, "Side Area 11", 20, Right, {Top, 0}, {Left, 23, Hidden}, {}, "Unicorn"},
    {46, "Mountain 1", 20, Bottom, {Top, 47}},
    {47, "Mountain 2", 20, Right, {Left, 48}},
    {48, "Mountain 3", 21, Right, {Left, 49}},
    {49, "Mountain 4", 21, Bottom, {Right, 50}},
    {50, "Mountain 5", 22, Bottom, {Top, 51}, {Left, 12}},
    {51, "Mountain 6", 22, Right, {Left, 52}},
    {52, "Mountain 7", 23, Right, {Left, 53}},
    {53, "Mountain 8", 24, Bottom, {Top, 54}},
    {54, "Mountain 9", 24, Left, {Right, 55}},
    {55, "Mountain 10", 25, Bottom, {Top, 58}, {}, {}, "Orc Leader"},
    {56, "Side Area 12", 25, Right, {}, {Left, 13}},
    {57, "Side Area 13", 25, Right, {Top, 0}, {}, {}, "Unicorn"},
    {58, "Ice 1", 25, Right, {Left, 59}},
    {59, "Ice 2", 25, Right, {Left, 60}},
    {60, "Ice 3", 26, Right, {Left, 61}},
    {61, "Ice 4", 26, Bottom, {Top, 62}},
    {62, "Ice 5", 27, Bottom, {Top, 63}},
    {63, "Ice 6", 27, Bottom, {Top, 64}, {Right, 14}},
    {64, "Ice 7", 28, Bottom, {Left, 65}},
    {65, "Ice 8", 29, Bottom, {Top, 66}},
    {66, "Ice 9", 29, Bottom, {Top, 67}},
    {67, "Ice 10", 30, Bottom, {Top, 70}, {}, {}, "Orc Warchief"},
    {68, "Side Area 14", 30, Left, {}, {Right, 15}},
    {69, "Side Area 15", 30, Left, {Top, 0}, {}, {}, "Unicorn"},
    {70, "Temple 1", 30, Left, {Right, 71}},
    {71, "Temple 2", 30, Top, {Bottom, 72}},
    {72, "Temple 3", 31, Left, {Right, 73}},
    {73, "Temple 4", 31, Bottom, {Top, 74}},
    {74, "Temple 5", 32, Bottom, {Left, 75}},
    {75, "Temple 6", 32, Right, {Left, 76}},
    {76, "Temple 7", 33, Bottom, {Top, 77}},
    {77, "Temple 8", 33, Left, {Right, 78}, {Top, 25, Hidden}},
    {78, "Temple 9", 34, Bottom, {Top, 79}},
    {79, "Temple 10", 35, Bottom, {Top, 80}, {}, {}, "Fairy Guardian"},
    {80, "Plains 1", 35, Bottom, {Top, 81}},
    {81, "Plains 2", 35, Left, {Top, 82}, {Bottom, 16}, {Right, 17}},
    {82, "Plains 3", 35, Bottom, {Top, 83}},
    {83, "Plains 4", 36, Bottom, {Top, 84}},
    {84, "Plains 5", 36, Bottom, {Right, 85}, {Top, 18}},
    {85, "Plains 6", 37, Left, {Right, 86}},
    {86, "Plains 7", 37, Left, {Right, 87}},
    {87, "Plains 8", 38, Left, {Right, 91}, {}, {}, "Fairy Queen"},
    {88, "Side Area 16", 40, Top, {Bottom, 0}, {}, {}, "Unicorn"},
    {89, "Side Area 17", 40, Left, {Top, 0}, {}, {}, "Unicorn"},
    {90, "Side Area 18", 40, Bottom, {Top, 0}, {}, {}, "Unicorn"},
    {91, "Badlands 1", 40, Bottom, {Right, 92}},
    {92, "Badlands 2", 40, Left, {Right, 93}},
    {93, "Badlands 3", 40, Left, {Top, 94}},
    {94, "Badlands 4", 40, Bottom, {Top, 95}, {Left, 19}},
    {95, "Badlands 5", 40, Right, {Left, 96}, {Top, 20}},
    {96, "Badlands 6", 40, Bottom, {Top, 97}, {Right, 21}},
    {97, "Badlands 7", 40, Bottom, {Top, 98}},
    {98, "Badlands 8", 40, Bottom, {Top, 102}, {}, {}, "Pestilence Dragon"},
    {99, "Side Area 19", 40, Right, {Top, 0}, {}, {}, "Unicorn"},
    {100, "Side Area 20", 40, Left, {Top, 0}, {}, {}, "Unicorn"},
    {101, "Side Area 21", 40, Left, {Top, 0}, {Right, 24, Hidden}, {}, "Unicorn"},
    {102, "Abyss 1", 40, Left, {Right, 103}},
    {103, "Abyss 2", 40, Top, {Right, 104}},
    {104, "Abyss 3", 40, Left, {Top, 105}},
    {105, "Abyss 4", 40, Bottom, {Top, 106}},
    {106, "Abyss 5", 40, Bottom, {Left, 107}},
    {107, "Abyss 6", 40, Bottom, {Top, 108}},
    {108, "Lair 1", 40, Left, {Top, 109}, {}, {}, "Ice Dragon"},
    {109, "Lair 2", 40, Right, {Top, 110}, {}, {}, "Fire Dragon"},
    {110, "Lair 3", 40, Bottom, {Top, 111}, {}, {}, "Voltaic Dragon"},
    {111, "Sky City", 40, Bottom, {Top, 116}, {}, {}, "Empyrion Diety"},
    {112, "Secluded Lair", 40, Bottom, {Top, 0}, {}, {}, "Secluded Dragon"},
    {113, "Wasteland 1", 40, Right, {Top, 0}, {}, {}, "Dusk Dwarf"},
    {114, "Wasteland 2", 40, Bottom, {Top, 0}, {}, {}, "Dusk Vanguard"},
    {115, "Hidden Cave", 40, Bottom, {Top, 0}, {}, {}, "Hidden Merchant"},
}};

} // namespace zone_table

inline constexpr const auto& Zones = zone_table::Rows;

/// Null for a number that has no recipe.
constexpr const ZoneEntry* FindZone(int number) {
    // Turns away negative numbers, 0, the tutorial's 1 and 116 before they can become an index.
    const bool listed = number >= Zones.front().Number && number <= Zones.back().Number;
    // Zone 15 is at index 15 - 2 = 13. The pointer leads into the table itself and stays valid for
    // the whole program.
    return listed ? &Zones[static_cast<std::size_t>(number - Zones.front().Number)] : nullptr;
}

} // namespace ombrekin

#pragma once

#include <array>
#include <string_view>

namespace ombrekin {

/// One page of the world map. Its side areas are numbered as zones straight after its campaign zones.
struct WorldEntry {
    int Act;
    int Map;
    /// The zone number, and the side area number, just before its own first.
    int ZoneOffset;
    int ZoneCount;
    int SideOffset;
    int SideCount;
    std::string_view TileSet;

    /// `place` counts from 1.
    constexpr int Zone(int place) const { return ZoneOffset + place; }
    constexpr int SideZone(int place) const { return ZoneOffset + ZoneCount + place; }
};

inline constexpr std::array<WorldEntry, 10> Worlds{{
    {1, 1, 1, 10, 0, 3, "Forest"},
    {1, 2, 14, 8, 3, 3, "Desert"},
    {2, 1, 25, 8, 6, 3, "Rock"},
    {2, 2, 36, 7, 9, 2, "Lava"},
    {3, 1, 45, 10, 11, 2, "Dirt"},
    {3, 2, 57, 10, 13, 2, "Green"},
    {4, 1, 69, 10, 13, 0, "Cobblestone"},
    {4, 2, 79, 8, 15, 3, "Lawn"},
    {5, 1, 90, 8, 18, 3, "City"},
    {5, 2, 101, 10, 18, 0, "Cobblestone"},
}};

/// The buttons that a page of the world map has.
inline constexpr int MaxWorldZones = 10;
inline constexpr int MaxWorldSideAreas = 3;

/// Null outside 1..10.
constexpr const WorldEntry* FindWorld(int number) {
    return number >= 1 && number <= std::ssize(Worlds) ? &Worlds[static_cast<std::size_t>(number - 1)] : nullptr;
}

} // namespace ombrekin

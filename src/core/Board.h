#pragma once

#include <array>
#include <span>

// The board's geometry. Tiles are numbered from 1, row by row from the top left, and so are the zone map's cells.
namespace ombrekin {

/// A column and a row, both from 0 at the top left.
struct Coords {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Coords, Coords) = default;
};

/// What a tile holds. Where several apply, the earliest in this list counts.
enum class TileContent { Blocked, Interact, Exit, Hero, Enemy, Nothing };

namespace board {

inline constexpr int Width = 6;
inline constexpr int Height = 8;
inline constexpr int LastTile = Width * Height;

constexpr bool Contains(int tile) {
    return tile >= 1 && tile <= LastTile;
}

constexpr bool Contains(Coords place) {
    return place.x >= 0 && place.x < Width && place.y >= 0 && place.y < Height;
}

constexpr Coords CoordsOf(int number, int width = Width) {
    return {(number + width - 1) % width, (number - 1) / width};
}

constexpr int NumberAt(Coords place, int width = Width) {
    return place.x + 1 + width * place.y;
}

/// Whatever stands there is turned to the right, toward the middle. Tile 0 is in neither half.
constexpr bool InLeftHalf(int tile) {
    return Contains(tile) && CoordsOf(tile).x < Width / 2;
}

/// In steps along rows and columns.
constexpr int Distance(int from, int to) {
    constexpr auto gap = [](int a, int b) { return a > b ? a - b : b - a; };
    return gap(CoordsOf(from).x, CoordsOf(to).x) + gap(CoordsOf(from).y, CoordsOf(to).y);
}

/// What to add to a tile's number to reach the tiles up to three steps away, nearest first. The order breaks ties.
/// Near an edge a sum leaves the board or wraps into another row, so callers check the distance.
// clang-format off
inline constexpr std::array<int, 25> Neighbourhood{
    0,
    1, -1, Width, -Width,
    2, -2, 2 * Width, -2 * Width, Width - 1, 1 - Width, Width + 1, -Width - 1,
    3, -3, 3 * Width, -3 * Width, Width - 2, 2 - Width, Width + 2, -Width - 2,
    2 * Width - 1, 1 - 2 * Width, 2 * Width + 1, -2 * Width - 1,
};
// clang-format on

/// The part of the neighbourhood that lies exactly 0, 1, 2 or 3 steps away.
constexpr std::span<const int> Ring(int distance) {
    if (distance == 0)
        return std::span{Neighbourhood}.first(1);
    const auto steps = static_cast<std::size_t>(distance);
    return std::span{Neighbourhood}.subspan(1 + 2 * steps * (steps - 1), 4 * steps);
}

} // namespace board
} // namespace ombrekin

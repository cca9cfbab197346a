/*
 * Works out neighbours and borders on the map of a zone, whose cells count from 1 row by row, and
 * finds the exits on an area's board. Zero stands for no cell, which is how EdgeCells recognises
 * the cells of an edge.
 */
#include "world/ZoneMap.h"

#include "core/Board.h"

#include <algorithm>

namespace ombrekin {
namespace {

constexpr int MapSize = 9;
static_assert(MapSize * MapSize == MapCellCount);

/// The tiles of each side of the board, without the corners.
const std::vector<int>& BorderTiles(Edge side) {
    static const std::array<std::vector<int>, 4> tiles{{
        {2, 3, 4, 5},
        {44, 45, 46, 47},
        {7, 13, 19, 25, 31, 37},
        {12, 18, 24, 30, 36, 42},
    }};
    // The lists are picked by the edge's numeric value, so their order must follow the
    // enumerators.
    return tiles[static_cast<std::size_t>(side)];
}

} // namespace

int NeighbourCell(int cell, Edge side) {
    // Cell 9 is the last of its row, so it has 0 on the right, while the cell below it is 18.
    const auto [column, row] = board::CoordsOf(cell, MapSize);
    switch (side) {
    case Edge::Top: return row > 0 ? cell - MapSize : 0;
    case Edge::Bottom: return row < MapSize - 1 ? cell + MapSize : 0;
    case Edge::Left: return column > 0 ? cell - 1 : 0;
    case Edge::Right: return column < MapSize - 1 ? cell + 1 : 0;
    // Without a real side the cell itself comes back, which is not 0, so EdgeCells collects
    // nothing.
    default: return cell;
    }
}

std::vector<int> EdgeCells(Edge side) {
    std::vector<int> cells;
    for (int cell = 1; cell <= MapCellCount; ++cell) {
        if (NeighbourCell(cell, side) == 0)
            cells.push_back(cell);
    }
    return cells;
}

std::string ExitLetters(const AreaData& area) {
    const auto isExit = [&area](int tile) { return !area.Area[tile]->ExitInfo->IsBlank(); };
    std::string letters;
    for (const Edge side : AllEdges) {
        if (std::ranges::any_of(BorderTiles(side), isExit))
            letters += LetterOf(side);
    }
    return letters;
}

Edge DrawEdge(engine::Random& random) {
    // A draw of 1 means the bottom edge and 4 the left; another order here would change what a
    // given draw yields.
    constexpr std::array order{Edge::Bottom, Edge::Top, Edge::Right, Edge::Left};
    return order[random.Between(1, 4) - 1];
}

} // namespace ombrekin

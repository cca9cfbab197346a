#pragma once

#include "core/records/AreaData.h"
#include "engine/Random.h"
#include "world/Edges.h"

#include <string>
#include <vector>

// How a zone's areas lie on its map, and where they open to each other.
namespace ombrekin {

/// The cell next to `cell` on that side; 0 beyond the edge of the map.
int NeighbourCell(int cell, Edge side);

/// The cells along one edge of the map, in rising order; none for Edge::None.
std::vector<int> EdgeCells(Edge side);

/// The letters of the sides on which an area has an exit, in the order T, B, L, R.
std::string ExitLetters(const AreaData& area);

Edge DrawEdge(engine::Random& random);

} // namespace ombrekin

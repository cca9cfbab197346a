/*
 * Finds walks across the board without a full search. GetPath repeats GetNextLocation, which moves
 * one tile nearer along one axis or stays put, and GetPathAdj tries GetPath towards each tile of a
 * ring to find a place to strike or interact from. An empty path, all zeros, stands for failure,
 * so tile number 0 can never be a step. The methods change nothing on the board.
 */
#include "battle/PathSystem.h"

#include "core/GameSystem.h"
#include "core/UtilSystem.h"
#include "core/records/CharacterData.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace ombrekin {

// GetPath writes as many steps as the array holds, so its length sets how far a walk can be
// searched. Four entries go with a MaxMoveRange of 3.
static_assert(std::tuple_size_v<Path> == GameSystem::MaxMoveRange + 1);

Path PathSystem::GetPath(int Start, int Finish) const {
    const Coords goal = board::CoordsOf(Finish);
    Coords here = board::CoordsOf(Start);
    const int incrementX = goal.x > here.x ? 1 : -1;
    const int incrementY = goal.y > here.y ? 1 : -1;
    const std::string_view preferred = std::abs(goal.x - here.x) > std::abs(goal.y - here.y) ? "x" : "y";

    Path path{};
    for (int& step : path) {
        const Coords next = GetNextLocation(preferred, incrementX, incrementY, here, goal);
        // No progress means that both ways are blocked, or that start and finish are the same
        // tile. Either ends in the empty path.
        if (next == here)
            break;
        step = board::NumberAt(next);
        if (next == goal)
            return path;
        here = next;
    }
    // Also reached when the steps run out before the goal; the partial path is dropped rather than
    // returned.
    return {};
}

// Tries the preferred axis first and the other one next. An axis that already matches the goal is
// never used, so the walk cannot overshoot. The goal itself must be free as well: from (1,1) to
// (3,2) with "x" preferred, open ground gives (2,1), (3,1), (3,2).
Coords PathSystem::GetNextLocation(std::string_view PreferDirection, int IncrementX, int IncrementY, Coords StartCoords,
                                   Coords DestinationCoords) const {
    const auto isFree = [this](Coords place) { return !GameState->UtilSys->TileBlocked(board::NumberAt(place)); };
    const Coords across{StartCoords.x + IncrementX, StartCoords.y};
    const Coords along{StartCoords.x, StartCoords.y + IncrementY};
    const bool canGoAcross = StartCoords.x != DestinationCoords.x && isFree(across);

    if (canGoAcross && PreferDirection == "x")
        return across;
    if (StartCoords.y != DestinationCoords.y && isFree(along))
        return along;
    return canGoAcross ? across : StartCoords;
}

Path PathSystem::GetPathAdj(int StartPos, int CheckPos, int AttackRange, bool WalkingToInteract) const {
    Path best{};
    int hopLimit = WalkingToInteract ? GameSystem::MaxMoveRange : GameSystem::MaxMoveRange - 1;
    for (const int offset : board::Ring(AttackRange)) {
        if (!CanReachPos(CheckPos, offset, AttackRange))
            continue;
        // Staying put beats any path found so far. The result has one entry, the start tile
        // itself, so it counts as one hop.
        if (CheckPos + offset == StartPos)
            return {StartPos};

        const Path path = GetPath(StartPos, CheckPos + offset);
        if (const int hops = CountPathHops(path); hops > 0 && hops <= hopLimit) {
            best = path;
            // Later candidates must be strictly shorter, so among equal paths the first in ring
            // order wins. After a path of 2 hops, only one of 1 hop can replace it.
            hopLimit = hops - 1;
        }
    }
    return best;
}

int PathSystem::CountPathHops(const Path& path) {
    // A path that fills the array has no 0; the search then stops at the end and gives the full
    // length, 4.
    return static_cast<int>(std::ranges::find(path, 0) - path.begin());
}

int PathSystem::GetPathDestination(const Path& path) {
    return Exists(path) ? path[CountPathHops(path) - 1] : 0;
}

bool PathSystem::CanReachPos(int Position, int PositionChange, int MoveRange) {
    const int target = Position + PositionChange;
    // Being on the board is not enough: an offset that runs past the end of a row can land on a
    // valid tile on the far side, which the distance rules out.
    return board::Contains(target) && board::Distance(Position, target) <= MoveRange;
}

std::vector<int> PathSystem::TilesWithin(int tile, int range) {
    std::vector<int> tiles;
    for (const int offset : board::Neighbourhood) {
        if (CanReachPos(tile, offset, range))
            tiles.push_back(tile + offset);
    }
    return tiles;
}

int PathSystem::FirstCharPos(std::string_view Side) const {
    for (const Ref<CharacterData>& fighter : GameState->UtilSys->Fighters(Side)) {
        if (fighter->Position > 0)
            return fighter->Position;
    }
    return 0;
}

} // namespace ombrekin

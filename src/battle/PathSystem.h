#pragma once

#include "battle/Path.h"
#include "core/Board.h"
#include "core/Subsystem.h"

#include <string_view>
#include <vector>

namespace ombrekin {

/// Finds ways across the board and shows where a character can go and strike.
class PathSystem : public Subsystem {
public:
    // Highlighting: battle/Highlight.cpp

    /// Lights what a character can walk to, attack and use. For the acting side it starts from a cleared board, and
    /// ends the activation after a pause if there is nothing to do; for the other side it adds to what is lit.
    void SetActiveTiles(int position, int MoveRange, int AttackRange, std::string_view Side);
    /// SetActiveTiles for the character whose activation it is.
    void LightActingChar();
    /// The same after a hero's gear or skills have changed; nothing unless the player is choosing a move.
    void RefreshMovementTiles();
    /// Whether nothing is lit to walk to or to attack.
    bool CheckEndTurn() const;

    // Paths: battle/Paths.cpp

    /// Greedy: every step gets nearer, so there is no path to a tile that needs a detour.
    Path GetPath(int Start, int Finish) const;
    /// One greedy step; `StartCoords` when there is none.
    Coords GetNextLocation(std::string_view PreferDirection, int IncrementX, int IncrementY, Coords StartCoords,
                           Coords DestinationCoords) const;
    /// The shortest path to a tile exactly `AttackRange` from `CheckPos`; just `StartPos` when that is one already.
    Path GetPathAdj(int StartPos, int CheckPos, int AttackRange, bool WalkingToInteract) const;
    static int CountPathHops(const Path& path);
    static int GetPathDestination(const Path& path);
    /// Whether an offset leads to a tile of the board within range, rather than off it or round its edge.
    static bool CanReachPos(int Position, int PositionChange, int MoveRange);
    /// Nearest first, `tile` included, and never more than three steps away.
    static std::vector<int> TilesWithin(int tile, int range);
    int FirstCharPos(std::string_view Side) const;

    // Skill targets and the danger zone: battle/Targeting.cpp

    /// One of the skill's targets, or 0. `Activate` also lights them and starts targeting mode.
    int SkillTargetPos(int StartPos, int SkillRange, std::string_view TargetSide, bool Activate);
    /// Leaves targeting mode, without repainting the board.
    void EndTargeting();
    void DangerZone(bool Active);
};

} // namespace ombrekin

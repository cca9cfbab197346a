#pragma once

#include "core/Subsystem.h"

#include <string_view>
#include <vector>

namespace ombrekin {

/// Finds ways across the board and shows where a character can go and strike.
class PathSystem : public Subsystem {
public:
    // Highlighting: battle/Highlight.cpp

    void SetActiveTiles(int position, int MoveRange, int AttackRange, std::string_view Side);
    void RefreshMovementTiles();
    bool CheckEndTurn() const;

    // Paths: battle/Paths.cpp

    std::vector<int> GetPath(int Start, int Finish) const;
    static bool CanReachPos(int Position, int PositionChange, int MoveRange);
    int FirstCharPos(std::string_view Side) const;

    // Skill targets and the danger zone: battle/Targeting.cpp

    int SkillTargetPos(int StartPos, int SkillRange, std::string_view TargetSide, bool Activate);
    void DangerZone(bool Active);
};

} // namespace ombrekin

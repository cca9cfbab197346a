#pragma once

#include "battle/Path.h"
#include "core/Subsystem.h"
#include "engine/Geometry.h"

#include <string_view>

namespace engine {
class SceneObject;
}

namespace ombrekin {

/// Moves the figures and the projectile across the board.
class MoveSystem : public Subsystem {
public:
    // Walking: battle/Walking.cpp

    /// Starts a walk, or with `OnPath` its next step. `instant` only puts the figure there, and leaves its record
    /// alone.
    void Move(engine::SceneObject& Character, int StartPos, int DestinationPos, bool OnPath, bool instant,
              bool FacingRight);
    /// Walks the acting character into range of tile `Finsih`, to attack, use or leave by what is there.
    void MoveAdj(int Start, int Finsih, int RangeFromTarget);
    /// Called every tick while a figure walks.
    void CheckMoving();
    /// Stops everything where it is, and forgets what the walk was for.
    void Halt();

    engine::SceneObject* CharToMove = nullptr;
    engine::Vec2 CharArrivalLoc;
    Path CurrentPath{};
    /// The steps begun so far; 0 when nobody walks.
    int PathProgress = 0;
    /// The tile to act on at the end of the walk; 0 for a plain walk.
    int MovingToActionArea = 0;

    // The projectile: battle/Projectile.cpp

    /// Only a picture: the fight keeps its own time.
    void MoveProjectile(std::string_view ProjectileName, int AttackerPos, int DefenderPos);
    void CheckProjectileMoving();

    engine::Vec2 ProjectileArrivalLoc;

private:
    engine::Vec2 CentreOf(int tile) const;
    static bool HasArrived(const engine::SceneObject& mover, engine::Vec2 goal);
    void HeadFor(int tile);
    void ActOn(int target);
    void PutProjectileAway();
};

} // namespace ombrekin

#pragma once

#include "core/Subsystem.h"

#include <string_view>

namespace engine {
class SceneObject;
}

namespace ombrekin {

/// Moves the figures and the projectile across the board.
class MoveSystem : public Subsystem {
public:
    // Walking: battle/Walking.cpp

    void Move(engine::SceneObject& Character, int StartPos, int DestinationPos, bool OnPath, bool instant,
              bool FacingRight);
    void MoveAdj(int Start, int Finsih, int RangeFromTarget);
    void CheckMoving();

    // The projectile: battle/Projectile.cpp

    void MoveProjectile(std::string_view ProjectileName, int AttackerPos, int DefenderPos);
    void CheckProjectileMoving();
};

} // namespace ombrekin

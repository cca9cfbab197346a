#include "battle/MoveSystem.h"

#include "core/GameSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"

#include <array>
#include <string_view>

namespace ombrekin {
namespace {

/// 0, 1 or 2 for a way that runs down or left, neither, or up or right.
constexpr std::size_t Sense(float way) {
    if (way <= -GameSystem::MaxVariance)
        return 0;
    return way < GameSystem::MaxVariance ? 1 : 2;
}

/// In degrees, for a picture that points to the right; by the flight's vertical sense, then its horizontal one.
constexpr std::array<std::array<float, 3>, 3> Headings{{{-135, -90, -45}, {180, 0, 0}, {135, 90, 45}}};

} // namespace

void MoveSystem::MoveProjectile(std::string_view ProjectileName, int AttackerPos, int DefenderPos) {
    GameState->CurrentAnimationSound = StoryAreaData::GetProjectileSound(ProjectileName);
    ProjectileArrivalLoc = CentreOf(DefenderPos);
    const engine::Vec2 way = ProjectileArrivalLoc - CentreOf(AttackerPos);

    engine::SceneObject& projectile = GameState->ProjectileObj[1];
    projectile.Show();
    projectile.GetAnimator().SetController(GameState->UtilSys->GetAnimByName(ProjectileName));
    projectile.SetWorldPosition(CentreOf(AttackerPos));
    projectile.Rotation = Headings[Sense(way.y)][Sense(way.x)];
    projectile.SetVelocity(way.Normalized() * GameSystem::ProjectileMoveSpeed);
    GameState->isProjectileMoving = true;
}

void MoveSystem::CheckProjectileMoving() {
    if (HasArrived(GameState->ProjectileObj[1], ProjectileArrivalLoc))
        PutProjectileAway();
}

void MoveSystem::PutProjectileAway() {
    engine::SceneObject& projectile = GameState->ProjectileObj[1];
    projectile.SetVelocity({});
    projectile.Hide();
    GameState->isProjectileMoving = false;
}

std::string_view StoryAreaData::GetProjectileSound(std::string_view ProjectileName) {
    if (ProjectileName == "Fireball")
        return "Fireball Fire";
    return ProjectileName == "Arrow" ? "Whoa" : "";
}

} // namespace ombrekin

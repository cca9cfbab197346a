/*
 * Walks a figure across the board hop by hop and starts what awaits it at the end. Move sends the
 * figure towards a tile, and CheckMoving, which has to be called again and again, sends it on at
 * each arrival. At the last one it acts on the tile that MoveAdj remembered or, if there is none,
 * ends the turn. CurrentPath, PathProgress and CharToMove carry the walk from call to call, and a
 * PathProgress of 0 means that no walk is under way.
 */
#include "battle/MoveSystem.h"

#include "battle/AreaSystem.h"
#include "battle/CombatSystem.h"
#include "battle/PathSystem.h"
#include "core/GameSystem.h"
#include "core/UtilSystem.h"
#include "core/records/CharacterData.h"
#include "items/ItemSystem.h"

#include <cmath>
#include <utility>

namespace ombrekin {

void MoveSystem::Move(engine::SceneObject& Character, int StartPos, int DestinationPos, bool OnPath, bool instant,
                      bool FacingRight) {
    CharToMove = &Character;
    // An instant move needs no path and starts no action. It records no position either, so the
    // caller has to.
    if (instant) {
        CharArrivalLoc = CentreOf(DestinationPos);
        Character.SetWorldPosition(CharArrivalLoc);
        Character.Mirrored = !FacingRight;
        return;
    }

    // With OnPath set, CurrentPath and PathProgress are already prepared by MoveAdj or belong to
    // the walk in progress, and must be kept.
    if (!OnPath) {
        CurrentPath = GameState->PathSys->GetPath(StartPos, DestinationPos);
        PathProgress = 0;
    }
    // Leaves before the lock is set, so a tile without a path does not block the player.
    if (!Exists(CurrentPath))
        return;

    GameState->CurrentActivation.BeginAction();
    GameState->BlockMovement = true;
    GameState->isMoving = true;
    GameState->UtilSys->SetPosition(Character.Name, DestinationPos);

    // Only the first hop starts the sound and the run. Later ones come with a PathProgress above
    // 0, and a walk that ends where it began needs neither.
    if (StartPos != DestinationPos && PathProgress == 0) {
        GameState->CurrentAnimationSound = GameState->UtilSys->GetSound(Character.Name, "Walk");
        Character.GetAnimator().SetTrigger("Run");
    }
    // The index is raised as it is used, so it names the next hop and is above 0 from the first
    // one on.
    HeadFor(CurrentPath[PathProgress++]);
}

void MoveSystem::MoveAdj(int Start, int Finsih, int RangeFromTarget) {
    CurrentPath = GameState->PathSys->GetPathAdj(Start, Finsih, RangeFromTarget, true);
    if (!Exists(CurrentPath))
        return;
    PathProgress = 0;
    Move(GameState->UtilSys->ActingFigure(), Start, PathSystem::GetPathDestination(CurrentPath), true, false, false);
    // Remembered only once a path exists. A target left behind by a failed attempt would be acted
    // on after the next walk.
    MovingToActionArea = Finsih;
}

void MoveSystem::CheckMoving() {
    if (PathProgress == 0 || !HasArrived(*CharToMove, CharArrivalLoc))
        return;
    if (PathProgress < PathSystem::CountPathHops(CurrentPath)) {
        Move(*CharToMove, 0, CurrentPath[PathProgress], true, false, false);
        return;
    }

    PathProgress = 0;
    GameState->isMoving = false;
    CharToMove->SetVelocity({});
    CharToMove->GetAnimator().SetTrigger("Idle");
    // The target is cleared before it is acted on. ActOn can lead to the next activation, where
    // the AI may already start a new walk with a target of its own, and clearing it afterwards
    // would lose that one.
    if (const int target = std::exchange(MovingToActionArea, 0))
        ActOn(target);
    else
        GameState->AreaSys->ChangeActiveChar(true);
}

void MoveSystem::Halt() {
    PathProgress = 0;
    GameState->isMoving = false;
    // Forgotten along with the path, so that the interrupted walk does not set off its action
    // later.
    MovingToActionArea = 0;
    for (int slot = 1; slot <= PartySlots; ++slot)
        GameState->HeroObj[slot].SetVelocity({});
    for (int slot = 1; slot <= EnemySlots; ++slot)
        GameState->EnemyObj[slot].SetVelocity({});
    PutProjectileAway();
}

engine::Vec2 MoveSystem::CentreOf(int tile) const {
    return GameState->AreaObj[tile].WorldPosition();
}

bool MoveSystem::HasArrived(const engine::SceneObject& mover, engine::Vec2 goal) {
    // Comparing squares gives the same answer as comparing lengths and saves the root.
    return (goal - mover.WorldPosition()).SquaredLength() < GameSystem::MaxVariance * GameSystem::MaxVariance;
}

void MoveSystem::HeadFor(int tile) {
    CharArrivalLoc = CentreOf(tile);
    const engine::Vec2 way = CharArrivalLoc - CharToMove->WorldPosition();
    // A hop straight up or down keeps the old facing. The margin stops a small sideways error from
    // turning the figure round.
    if (std::abs(way.x) > GameSystem::MaxVariance) {
        CharToMove->Mirrored = way.x < 0;
        GameState->UtilSys->ActingChar()->FacingRight = way.x > 0;
    }
    CharToMove->SetVelocity(way.Normalized() * GameSystem::moveSpeed);
}

void MoveSystem::ActOn(int target) {
    const UtilSystem& util = *GameState->UtilSys;
    // Read after the walk, so it is the tile from which the character acts and not the one it set
    // out from.
    const int position = util.ActingChar()->Position;
    util.SetFacingDirToInteract(*CharToMove, position, target);
    switch (util.ContentOf(target)) {
    case TileContent::Interact: GameState->ItemSys->StartInteract(target); break;
    case TileContent::Exit: GameState->AreaSys->TakeExit(target); break;
    case TileContent::Hero:
    case TileContent::Enemy: GameState->CombatSys->StartFight(position, target); break;
    case TileContent::Blocked:
    // With nothing to act on, the walk alone uses up the turn.
    case TileContent::Nothing: GameState->AreaSys->ChangeActiveChar(true); break;
    }
}

} // namespace ombrekin

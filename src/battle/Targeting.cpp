/*
 * Finds what a skill can be aimed at, and lights the tiles that the opposing side threatens.
 * SkillTargetPos can just pick a target, or also open targeting by colouring the board and setting
 * SpecialMove, which EndTargeting clears again. The colours matter beyond their looks, because
 * OnAreaClick reads them to decide what a tap does.
 */
#include "battle/PathSystem.h"

#include "battle/DangerBehaviour.h"
#include "battle/TileColors.h"
#include "core/GameSystem.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "engine/Random.h"
#include "rules/ActiveSkills.h"

#include <string_view>
#include <utility>
#include <vector>

namespace ombrekin {

int PathSystem::SkillTargetPos(int StartPos, int SkillRange, std::string_view TargetSide, bool Activate) {
    const UtilSystem& util = *GameState->UtilSys;
    const bool hasTargetSide = !TargetSide.empty();
    // This case and the next return before anything is lit, so neither opens targeting even when
    // Activate is set.
    if (SkillRange == WholeBoard && hasTargetSide && !util.Fighters(TargetSide).empty())
        return FirstCharPos(TargetSide);
    if (SkillRange == 0)
        return util.GetCurChar()->Position;

    if (Activate) {
        util.ResetTilesColor();
        util.GetUIElementByName("SpecialButton").SetColor(GameSystem::ModeOnColor);
        GameState->SpecialMove = true;
        GameState->BlockMovement = true;
    }

    std::vector<int> targets;
    for (const int tile : TilesWithin(StartPos, SkillRange)) {
        const bool isTarget = hasTargetSide && util.ContentOf(tile) == UnitContent(TargetSide);
        if (isTarget)
            targets.push_back(tile);
        // With no target side each tile in range takes the plain reach colour, and the result is
        // 0.
        if (Activate)
            TileColor(*GameState, tile) = isTarget ? UnitColor(TargetSide) : GameSystem::EnemyActiveColor;
    }
    return targets.empty() ? 0 : GameState->Random.Pick(targets);
}

void PathSystem::EndTargeting() {
    // The exchange lets EndActivation call this whether or not targeting is open: the button is
    // touched only if it was.
    if (std::exchange(GameState->SpecialMove, false))
        GameState->UtilSys->GetUIElementByName("SpecialButton").SetColor(GameSystem::OrigColor);
}

void PathSystem::DangerZone(bool Active) {
    if (!Active) {
        LightActingChar();
        return;
    }
    // One reset before the loop lets the ranges of all foes add up on the board. A reset for each
    // foe would leave only the last one's.
    GameState->UtilSys->ResetTilesColor();
    const std::string_view foes = OpposingSide(GameState->CurrentChars->ActiveSide);
    for (const Ref<CharacterData>& foe : GameState->UtilSys->Fighters(foes))
        SetActiveTiles(foe->Position, foe->MoveRange, foe->AttackRange, foes);
}

void DangerBehaviour::DangerZone(bool Active) {
    if (!GameState->UtilSys->GetUIElementByName("DangerButton").IsInteractable())
        return;
    if (GameState->BlockMovement) {
        Refuse();
        return;
    }
    GameState->PathSys->DangerZone(Active);
    if (Active)
        Click();
}

} // namespace ombrekin

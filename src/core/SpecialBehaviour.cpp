/*
 * Makes one button a toggle: it cancels a SpecialMove already under way, or else starts one,
 * unless movement is blocked.
 */
#include "core/SpecialBehaviour.h"

#include "battle/CombatSystem.h"
#include "core/GameSystem.h"

namespace ombrekin {

void SpecialBehaviour::ActiveSkill() {
    if (GameState->BlockMovement) {
        Refuse();
        return;
    }
    if (GameState->SpecialMove)
        GameState->CombatSys->SpecialCancel();
    else
        GameState->CombatSys->SpecialSkill(0, false);
    Click();
}

} // namespace ombrekin

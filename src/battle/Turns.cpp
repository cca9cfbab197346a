/*
 * Passes the turn from character to character and from side to side. ChangeActiveChar closes the
 * running activation, notes whether the turn was used, and picks the next ready slot or lets
 * ChangeTurn bring up a side that can act. BeginActivation then prepares the board and the panel,
 * and on the monsters' turn or in auto mode hands over to the AI. TurnOver in each character's
 * record is what tells who may still act.
 */
#include "battle/AreaSystem.h"

#include "battle/AISystem.h"
#include "battle/CombatSystem.h"
#include "battle/Exchange.h"
#include "battle/FightShow.h"
#include "battle/InfoMode.h"
#include "battle/NextTurnBehaviour.h"
#include "battle/PathSystem.h"
#include "core/Combatant.h"
#include "core/GameSystem.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"

#include <algorithm>
#include <vector>

namespace ombrekin {
namespace {

/// Self Regeneration gives back one part in this many of the full life.
constexpr int RegenerationDivisor = 50;

/// The ready slot after `current` while that one is still ready itself, and otherwise the lowest.
int NextToAct(const std::vector<int>& ready, int current) {
    // With slots 1, 3 and 4 ready, 3 is followed by 4 and 4 by 1. If 2 has just used its turn it
    // is not in the list, and 1 comes next. The list must not be empty.
    const auto found = std::ranges::find(ready, current);
    return found == ready.end() || found + 1 == ready.end() ? ready.front() : *(found + 1);
}

/// A stunned character sits the turn out, which ends its stun.
void GetReady(CharacterData& character) {
    // The stun is read before it is removed, otherwise it would never cost a turn.
    character.TurnOver = HasStatus(character.Debuffs, "Stun");
    RemoveStatus(character.Debuffs, "Stun");
}

void Regenerate(GameSystem& game) {
    const Ref<CharacterData> acting = game.UtilSys->ActingChar();
    if (!HasSkillEquipped(*acting, "Self Regeneration"))
        return;
    // A full life of 240 gives back 4, and one below 50 gives nothing.
    GainLife(*acting, acting->MaxHP / RegenerationDivisor);
    ShowWord(game, *acting, "Regen");
}

void BeginActivation(GameSystem& game) {
    game.CurrentActivation.Begin();
    // Set before the panel and the buff bar are updated, as the bar is skipped while nobody is
    // selected.
    game.SelectedHeroIndex = game.CurrentChars->ActiveChar;
    game.PathSys->LightActingChar();
    Regenerate(game);
    game.UISys->LoadUI();
    game.UISys->UpdateBuffBar();

    game.BlockMovement = game.isEnemyTurn;
    if (!game.isEnemyTurn)
        game.isMoving = false;
    // Comes last, because the AI may act at once and needs the selection, the lit tiles and the
    // lock in place.
    if (game.isEnemyTurn || game.AutoActive)
        game.AISys->AIThink();
}

} // namespace

void AreaSystem::ChangeActiveChar(bool UseTurn) {
    const UtilSystem& util = *GameState->UtilSys;
    EndActivation();
    // Checked after the activation is closed but before a successor is sought, since there would
    // be no hero to choose.
    if (!util.HeroesLeft()) {
        GameState->CombatSys->DeathPenalty();
        return;
    }

    // Has to come before the ready slots are collected, or the character that just acted would be
    // among them.
    if (UseTurn)
        util.ActingChar()->TurnOver = true;
    if (const std::vector<int> ready = util.CharWithTurnsLeft(); ready.empty())
        ChangeTurn();
    else
        GameState->CurrentChars->ActiveChar = NextToAct(ready, GameState->CurrentChars->ActiveChar);
    BeginActivation(*GameState);
}

void AreaSystem::ChangeTurn() {
    const UtilSystem& util = *GameState->UtilSys;
    AllCharData& sides = *GameState->CurrentChars;
    std::vector<int> ready;
    // A side that is stunned to the last character loses its turn to the other.
    while (ready.empty()) {
        if (GameState->FirstTurn > 0)
            --GameState->FirstTurn;
        // The sides alternate while there are enemies. With none left the heroes get each new
        // turn.
        GameState->isEnemyTurn = util.HeroesActing() && util.EnemiesLeft();
        sides.ActiveSide = GameState->isEnemyTurn ? "Enemy" : "Hero";
        // Readying a side also lifts its stuns, so a side that was passed over for them can act
        // when the loop comes back to it.
        for (const Ref<CharacterData>& fighter : util.Fighters(sides.ActiveSide))
            GetReady(*fighter);
        ready = util.CharWithTurnsLeft();
    }
    sides.ActiveChar = ready.front();
}

void AreaSystem::EndActivation() {
    GameState->CurrentActivation.End();
    GameState->PathSys->EndTargeting();
    EndInfoMode(*GameState);
}

std::vector<int> UtilSystem::CharWithTurnsLeft() const {
    const auto& slots = SlotsOf(GameState->CurrentChars->ActiveSide);
    std::vector<int> ready;
    // Slot 0 is not a character. The slots come out in ascending order, which NextToAct relies on.
    for (int slot = 1; slot < std::ssize(slots); ++slot) {
        if (!slots[slot]->TurnOver)
            ready.push_back(slot);
    }
    return ready;
}

int UtilSystem::FirstEnemy() const {
    for (int slot = 1; slot <= EnemySlots; ++slot) {
        if (!GameState->CurrentChars->Enemy[slot]->IsBlank())
            return slot;
    }
    // Slots count from 1, so 0 can stand for no enemy.
    return 0;
}

void NextTurnBehaviour::NextTurn() {
    if (GameState->BlockMovement) {
        Refuse();
        return;
    }
    // The turn is not used up: the character stays ready and its turn can come round again.
    GameState->AreaSys->ChangeActiveChar(false);
    Click();
}

} // namespace ombrekin

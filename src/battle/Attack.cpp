/*
 * Stages an attack as a chain of timed steps: a step plays its part, then WaitForFight names the
 * next stage and how long to wait for it. StartFight opens the exchange of blows, AfterRetaliate
 * shows its outcome, CompleteAttack clears the attacker away, and CarryOn plays a due follow-up or
 * ends the activation. PerformFollowUp, ProcessFollowUp and CompleteFollowUp lead back to CarryOn,
 * so follow-ups chain until none is due or one of the two has fallen. Between stages their state
 * lives in the combat system's FollowUp fields, reached through one table of member pointers.
 */
#include "battle/CombatSystem.h"

#include "battle/AreaSystem.h"
#include "battle/Exchange.h"
#include "battle/FightShow.h"
#include "core/GameSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "rules/Table.h"

namespace ombrekin {
namespace {

/// Where the combat system keeps one of the follow-ups.
struct FollowUp {
    std::string_view Name;
    bool CombatSystem::*Due;
    int CombatSystem::*Damage;
    // Both of the attacker's follow-ups point to the same flag, so they are critical together or
    // not at all.
    bool CombatSystem::*Critical;
    Ref<CharacterData> CombatSystem::*Striker;
    Ref<CharacterData> CombatSystem::*Target;
};

constexpr auto TheAttacker = &CombatSystem::FollowUpAttacker;
constexpr auto TheDefender = &CombatSystem::FollowUpDefender;

/// In the order in which they are played.
constexpr FollowUp FollowUps[] = {
    {"Atk1", &CombatSystem::FollowAtk1, &CombatSystem::FollowAtk1Damage, &CombatSystem::FollowAtkCrit, TheAttacker,
     TheDefender},
    {"Def", &CombatSystem::FollowDef, &CombatSystem::FollowDefDamage, &CombatSystem::FollowDefCrit, TheDefender,
     TheAttacker},
    {"Atk2", &CombatSystem::FollowAtk2, &CombatSystem::FollowAtk2Damage, &CombatSystem::FollowAtkCrit, TheAttacker,
     TheDefender},
};

// WhichFollowUp must hold a name from the table, because the result of the search is dereferenced
// at once. CarryOn sets it before PerformFollowUp runs.
const FollowUp& RunningFollowUp(const CombatSystem& combat) {
    return *FindByName(FollowUps, combat.WhichFollowUp);
}

/// Plays the next follow-up that is due, or else ends the attacker's activation.
void CarryOn(CombatSystem& combat, bool bothAlive) {
    for (const FollowUp& followUp : FollowUps) {
        if (bothAlive && combat.*followUp.Due) {
            // Cleared before playing, so that the CarryOn after this follow-up moves on to the
            // next one instead of repeating it.
            combat.*followUp.Due = false;
            combat.WhichFollowUp = followUp.Name;
            combat.PerformFollowUp();
            return;
        }
    }
    combat.GameState->AreaSys->ChangeActiveChar(true);
}

/// Grants the kill of a monster and takes the fallen off the board, unless "Resurrect" puts it back on its feet.
void RemoveFallen(GameSystem& game, int tile) {
    const UtilSystem& util = *game.UtilSys;
    const Ref<CharacterData> fallen = util.GetCharByPos(tile);
    // A hero who succumbs to poison while making a kill may have been healed since, by the level that it earned.
    fallen->CurHP = 0;
    util.GetLinkedObjectByPos(tile, true).Hide();
    // The kill is granted while the tile still holds the monster, since both its content and its
    // number are looked up by tile. Erasing first would leave nothing to look up.
    if (util.ContentOf(tile) == TileContent::Enemy)
        game.StoryAreaInfo->MonsterDeath(*fallen, util.GetNumOfCharOnTile(tile));
    util.EraseCharData(tile);
}

} // namespace

void CombatSystem::StartFight(int AttackerPos, int DefenderPos) {
    GameState->CurrentActivation.BeginAction();
    const Ref<CharacterData> attacker = GameState->UtilSys->GetCharByPos(AttackerPos);
    const float seconds = PlayAttack(*GameState, *attacker, attacker->AttackSound);
    // The life totals are passed as 0 because no blow has been worked out yet.
    GameState->WaitForFight("ProcessFight", AttackerPos, DefenderPos, 0, 0, seconds);
}

void CombatSystem::AfterRetaliate(int AttackerPos, int DefenderPos, int AttackerNewLifeTotal,
                                  int DefenderNewLifeTotal) {
    // The defender is removed here but a fallen attacker only in CompleteAttack, once its death
    // animation has had its time.
    if (DefenderNewLifeTotal == 0)
        RemoveFallen(*GameState, DefenderPos);
    const float seconds = AttackerNewLifeTotal == 0
                              ? PlayDeath(*GameState, *GameState->UtilSys->GetCharByPos(AttackerPos))
                              : PauseSeconds;
    GameState->WaitForFight("CompleteAttack", AttackerPos, DefenderPos, AttackerNewLifeTotal, DefenderNewLifeTotal,
                            seconds);
}

// A damage skill also schedules this stage for each victim, passing the victim's tile as
// AttackerPos with a life total of 0, so that the victim is the one removed.
void CombatSystem::CompleteAttack(int AttackerPos, int /*DefenderPos*/, int AttackerNewLifeTotal,
                                  int DefenderNewLifeTotal, bool SpecialAttack) {
    if (AttackerNewLifeTotal == 0)
        RemoveFallen(*GameState, AttackerPos);
    // A skill ends the activation itself.
    if (!SpecialAttack)
        CarryOn(*this, AttackerNewLifeTotal > 0 && DefenderNewLifeTotal > 0);
}

void CombatSystem::DelayedDeathAnimation(int Position) {
    PlayDeath(*GameState, *GameState->UtilSys->GetCharByPos(Position));
}

void CombatSystem::ClaimPendingKills() {
    for (const Ref<CharacterData>& monster : GameState->UtilSys->Fighters("Enemy")) {
        // No life left but still on the board means that the stage that would remove the monster
        // has not come yet.
        if (monster->CurHP == 0)
            RemoveFallen(*GameState, monster->Position);
    }
}

void CombatSystem::PerformFollowUp() {
    const FollowUp& followUp = RunningFollowUp(*this);
    const CharacterData& striker = *(this->*followUp.Striker);
    const CharacterData& target = *(this->*followUp.Target);
    const float seconds = PlayFurtherAttack(*GameState, striker);
    GameState->WaitForFight("ProcessFollowUp", striker.Position, target.Position, 0, 0, seconds);
}

void CombatSystem::ProcessFollowUp() {
    const FollowUp& followUp = RunningFollowUp(*this);
    const CharacterData& striker = *(this->*followUp.Striker);
    CharacterData& target = *(this->*followUp.Target);
    const int damage = this->*followUp.Damage;

    // Mana takes the whole blow or none of it. The damage is shown either way.
    if (AbsorbWithMana(target, damage))
        ShowWord(*GameState, target, "Shield");
    else
        LoseLife(target, damage);
    ShowDamage(*GameState, target, damage, this->*followUp.Critical);

    const float seconds = target.CurHP == 0 ? PlayDeath(*GameState, target) : PauseSeconds;
    GameState->WaitForFight("AfterFollowUp", striker.Position, target.Position, striker.CurHP, target.CurHP, seconds);
}

void CombatSystem::CompleteFollowUp() {
    if (const CharacterData& target = *(this->*RunningFollowUp(*this).Target); target.CurHP == 0)
        RemoveFallen(*GameState, target.Position);
    // Lives are read afresh from the records, as this follow-up may have felled its target.
    CarryOn(*this, FollowUpAttacker->CurHP > 0 && FollowUpDefender->CurHP > 0);
}

} // namespace ombrekin

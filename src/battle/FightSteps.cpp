/*
 * Plays the stages of an attack one after another on timers. WaitForFight finds a stage by name,
 * packs its arguments into a step and schedules two callbacks, one that may fire a projectile and
 * one that resolves the stage. Resolving calls into the combat system, and that may queue the next
 * stage: a strike leads to ProcessFight, which waits for "AfterRetaliate". Characters are looked
 * up by tile in the callbacks, so they must still stand there when the timers run out.
 */
#include "core/GameSystem.h"

#include "battle/CombatSystem.h"
#include "battle/Exchange.h"
#include "battle/FightShow.h"
#include "battle/MoveSystem.h"
#include "core/Combatant.h"
#include "core/UtilSystem.h"
#include "rules/Table.h"

#include <fmt/format.h>

namespace ombrekin {
namespace {

/// What a stage of an attack is told. It names tiles, and finds whoever stands on them when it runs.
struct FightStep {
    int AttackerPos;
    int DefenderPos;
    // The life totals are those known when the stage was queued, and are handed on without reading
    // the characters again.
    int AttackerLife;
    int DefenderLife;
    Blow Answer;
    bool SpecialAttack;
};

// Serves the opening strike and the follow-ups alike; the shooter is whoever stands on
// AttackerPos.
void ShootStrike(GameSystem& game, const FightStep& step) {
    const Ref<CharacterData> striker = game.UtilSys->GetCharByPos(step.AttackerPos);
    if (striker->AttackRange == ShootingRange)
        game.MoveSys->MoveProjectile(striker->ProjectileName, step.AttackerPos, step.DefenderPos);
}

// DefenderLife is the total after the strike, so a fallen defender fires nothing.
void ShootAnswer(GameSystem& game, const FightStep& step) {
    const Ref<CharacterData> attacker = game.UtilSys->GetCharByPos(step.AttackerPos);
    const Ref<CharacterData> defender = game.UtilSys->GetCharByPos(step.DefenderPos);
    if (attacker->AttackRange == ShootingRange && defender->AttackRange == ShootingRange && step.DefenderLife > 0)
        game.MoveSys->MoveProjectile(defender->ProjectileName, step.DefenderPos, step.AttackerPos);
}

// Fills the table where a stage has no shot, so that WaitForFight can call Shoot without a null
// test.
void ShootNothing(GameSystem& /*game*/, const FightStep& /*step*/) {}

// The returned value is dropped because it is 0 whenever damage is dealt. ProcessFight queues the
// next stage itself.
void Strike(GameSystem& game, const FightStep& step) {
    game.CombatSys->ProcessFight(step.AttackerPos, step.DefenderPos, /*CauseDamage=*/true, /*FakeCombat=*/false);
}

void EndAnswer(GameSystem& game, const FightStep& step) {
    // A dodge has no damage but must still be shown, while a blank blow, from a defender that fell
    // or stood by, shows nothing.
    if (step.Answer.Damage != 0 || step.Answer.Dodged)
        ShowDamage(game, *game.UtilSys->GetCharByPos(step.AttackerPos), step.Answer.Damage, step.Answer.Critical);
    game.CombatSys->AfterRetaliate(step.AttackerPos, step.DefenderPos, step.AttackerLife, step.DefenderLife);
}

void EndAttack(GameSystem& game, const FightStep& step) {
    game.CombatSys->CompleteAttack(step.AttackerPos, step.DefenderPos, step.AttackerLife, step.DefenderLife,
                                   step.SpecialAttack);
}

// The step is not needed: ProcessFight left the two fighters and the follow-up damage in the
// combat system.
void StrikeAgain(GameSystem& game, const FightStep& /*step*/) {
    game.CombatSys->ProcessFollowUp();
}

void EndFollowUp(GameSystem& game, const FightStep& /*step*/) {
    game.CombatSys->CompleteFollowUp();
}

struct Stage {
    std::string_view Name;
    /// Runs a third of the way into the stage.
    void (*Shoot)(GameSystem&, const FightStep&);
    /// Runs at its end.
    void (*Resolve)(GameSystem&, const FightStep&);
};

// The delayed callbacks keep a pointer into this table, which holds because it lives as long as
// the program.
constexpr Stage Stages[] = {
    {"ProcessFight", ShootStrike, Strike},        {"AfterRetaliate", ShootAnswer, EndAnswer},
    {"CompleteAttack", ShootNothing, EndAttack},  {"ProcessFollowUp", ShootStrike, StrikeAgain},
    {"AfterFollowUp", ShootNothing, EndFollowUp},
};

} // namespace

void GameSystem::WaitForFight(std::string_view Action, int AttackerPos, int DefenderPos, int AttackerLife,
                              int DefenderLife, float Seconds, int DefenderFinalDamage, bool SpecialAttack,
                              bool AttackerDodge, bool DefenderCrit) {
    const Stage* stage = FindByName(Stages, Action);
    // An unknown name queues nothing, so the attack goes no further than the reported fault.
    if (!stage) {
        Scene.Fault(fmt::format("no fight step is named \"{}\"", Action));
        return;
    }
    // All three values describe the defender's blow: its damage, whether it was critical, and
    // whether the attacker dodged it.
    const Blow answer{.Damage = DefenderFinalDamage, .Critical = DefenderCrit, .Dodged = AttackerDodge};
    const FightStep step{AttackerPos, DefenderPos, AttackerLife, DefenderLife, answer, SpecialAttack};
    // ProjFireTimeSeconds is used as a share of the stage. At a third, a stage of 1.5 seconds
    // shoots after 0.5 and resolves 1.0 later. The step is captured by value and the name not at
    // all, since both callbacks outlive this call.
    WaitInActivation(Seconds * ProjFireTimeSeconds, [this, stage, step, Seconds] {
        stage->Shoot(*this, step);
        WaitInActivation(Seconds * (1 - ProjFireTimeSeconds), [this, stage, step] { stage->Resolve(*this, step); });
    });
}

} // namespace ombrekin

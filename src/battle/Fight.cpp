/*
 * Resolves the opening exchange of an attack between the characters on two tiles, or works it out
 * without dealing it. ProcessFight refreshes the skill and status lists, then either trades real
 * blows or foresees them for a score or a forecast. Real blows run in a fixed order: ailments,
 * roll, strike, response, aftermath; the response also queues the "AfterRetaliate" stage. Both
 * paths write the same follow-up fields, so a forecast replaces what an earlier fight noted there.
 * The remaining methods turn boolean flags into calls on the exchange arithmetic.
 */
#include "battle/CombatSystem.h"

#include "battle/Aftermath.h"
#include "battle/Exchange.h"
#include "battle/FightShow.h"
#include "core/Combatant.h"
#include "core/GameSystem.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"

namespace ombrekin {
namespace {

/// "Poison" and "Burn" each take this fraction of the full life in every fight.
constexpr int WastingDivisor = 33;

// Runs before ailments and before the exchange is worked out, so both start from full life.
void RaiseForcefield(CharacterData& fighter) {
    if (HasSkillEquipped(fighter, "Forcefield"))
        fighter.CurHP = fighter.MaxHP;
}

void SufferAilments(GameSystem& game, CharacterData& fighter) {
    for (const std::string_view ailment : {"Poison", "Burn"}) {
        if (HasStatus(fighter, ailment)) {
            // The division drops the remainder: a maximum of 100 loses 3 to each ailment, and a
            // maximum below 33 loses nothing although the word still shows.
            LoseLife(fighter, fighter.MaxHP / WastingDivisor);
            ShowWord(game, fighter, ailment);
        }
    }
}

// An absent follow-up is stored as damage 0, so the flag and not the amount tells whether it is
// due. Follow-ups have no critical roll of their own here: they take it from the opening blow of
// the same side.
void NoteFollowUps(CombatSystem& combat, const Exchange& exchange) {
    combat.FollowAtk1 = exchange.SecondStrike.has_value();
    combat.FollowDef = exchange.SecondAnswer.has_value();
    combat.FollowAtk2 = exchange.ThirdStrike.has_value();
    combat.FollowAtk1Damage = exchange.SecondStrike.value_or(0);
    combat.FollowDefDamage = exchange.SecondAnswer.value_or(0);
    combat.FollowAtk2Damage = exchange.ThirdStrike.value_or(0);
    combat.FollowAtkCrit = exchange.Strike.Critical;
    combat.FollowDefCrit = exchange.Answer.Critical;
}

// The defender's damage is the potential answer, while the life totals count only what really
// happens. After a killing strike the forecast can show an answer of 9 and still leave the
// attacker's life untouched.
void NoteForecast(UISystem& ui, const Exchange& exchange) {
    ui.AttackerFinalDamage = exchange.Strike.Damage;
    ui.DefenderFinalDamage = exchange.PotentialAnswer;
    ui.AttackerNewLifeTotal = exchange.AttackerLife;
    ui.DefenderNewLifeTotal = exchange.DefenderLife;
}

/// Leaves the target with `lifeLeft`, unless its shield takes the blow. Returns the life that it ends with.
int Land(GameSystem& game, const Blow& blow, CharacterData& target, int lifeLeft) {
    // `lifeLeft` is already the result of the blow, so nothing is subtracted here. With 20 life
    // and a blow of 8 the target ends at 12, or stays at 20 if the mana pays.
    if (AbsorbWithMana(target, blow.Damage))
        ShowWord(game, target, "Shield");
    else
        target.CurHP = lifeLeft;
    return target.CurHP;
}

/// The defender falls, strikes back or stands by.
void Respond(GameSystem& game, Exchange& exchange, CharacterData& attacker, const CharacterData& defender) {
    // Stays blank when the defender falls or stands by, and EndAnswer then shows no number over
    // the attacker.
    Blow shown;
    float seconds = CombatSystem::PauseSeconds;
    if (exchange.DefenderLife == 0) {
        seconds = PlayDeath(game, defender);
    } else if (exchange.Answer.Damage > 0 || exchange.Answer.Dodged) {
        shown = exchange.Answer;
        // A dodged answer skips Land, so it can neither use up mana nor change life.
        if (!shown.Dodged)
            exchange.AttackerLife = Land(game, shown, attacker, exchange.AttackerLife);
        engine::SceneObject& figure = game.UtilSys->GetLinkedObjectByPos(defender.Position, true);
        game.UtilSys->SetFacingDirToInteract(figure, defender.Position, attacker.Position);
        seconds = PlayFurtherAttack(game, defender);
    }
    // Life has already changed by now. The stage carries the totals and the answer forward so that
    // its number appears only when the clip has run.
    game.WaitForFight("AfterRetaliate", attacker.Position, defender.Position, exchange.AttackerLife,
                      exchange.DefenderLife, seconds, shown.Damage, /*SpecialAttack=*/false, shown.Dodged,
                      shown.Critical);
}

void TradeBlows(GameSystem& game, CharacterData& attacker, CharacterData& defender) {
    CombatSystem& combat = *game.CombatSys;
    // Ailments must come before the roll. Land sets life to a total that the roll worked out, so a
    // loss taken between the two would be overwritten.
    SufferAilments(game, attacker);
    SufferAilments(game, defender);

    Exchange exchange = RollExchange(attacker, defender, game.Random);
    NoteFollowUps(combat, exchange);

    // The returned life replaces the rolled one, because a shield may have kept the defender
    // alive. Respond and the aftermath both go by this value.
    exchange.DefenderLife = Land(game, exchange.Strike, defender, exchange.DefenderLife);
    ShowDamage(game, defender, exchange.Strike.Damage, exchange.Strike.Critical);
    Respond(game, exchange, attacker, defender);

    // The damage handed over is the rolled amount, even where mana paid for it, while the last
    // value tells whether that side still lives.
    ApplyAftermath(game, {attacker, combat.AttackerBuffs, exchange.Strike.Damage, exchange.AttackerLife > 0},
                   {defender, combat.DefenderBuffs, exchange.Answer.Damage, exchange.DefenderLife > 0});
}

} // namespace

// Only a call with both flags false returns a score; the others return 0. FakeCombat makes no
// difference once CauseDamage is set. Both tiles must hold a character, since the results are
// dereferenced unchecked.
float CombatSystem::ProcessFight(int AttackerPos, int DefenderPos, bool CauseDamage, bool FakeCombat) {
    FollowUpAttacker = GameState->UtilSys->GetCharByPos(AttackerPos);
    FollowUpDefender = GameState->UtilSys->GetCharByPos(DefenderPos);
    CharacterData& attacker = *FollowUpAttacker;
    CharacterData& defender = *FollowUpDefender;
    // Has to precede TradeBlows, which passes these status lists to the aftermath.
    UpdateSkillsAndBuffs(attacker, defender);
    RaiseForcefield(attacker);
    RaiseForcefield(defender);

    if (CauseDamage) {
        TradeBlows(*GameState, attacker, defender);
        return 0;
    }

    const Exchange exchange = ForeseeExchange(attacker, defender);
    NoteFollowUps(*this, exchange);
    if (!FakeCombat)
        return FightScore(exchange);
    NoteForecast(*GameState->UISys, exchange);
    return 0;
}

void CombatSystem::UpdateSkillsAndBuffs(const CharacterData& Attacker, const CharacterData& Defender) {
    AttackerSkills = EquippedSkillNames(Attacker);
    DefenderSkills = EquippedSkillNames(Defender);
    AttackerBuffs = StatusNames(Attacker);
    DefenderBuffs = StatusNames(Defender);
}

// With AttackerMulti set the attacker is the striker; otherwise the roles are swapped and the
// result belongs to the defender's blow.
double CombatSystem::UpdateStrongSkills(const CharacterData& Attacker, const CharacterData& Defender,
                                        bool AttackerMulti) {
    return AttackerMulti ? MatchUpBonus(Attacker, Defender) : MatchUpBonus(Defender, Attacker);
}

double CombatSystem::UpdateDamageSkills(const CharacterData& Character, bool Defender) {
    return VigorBonus(Character, Defender ? BlowKind::Answer : BlowKind::Strike);
}

// Here the flag names the side that is protected: when it is set, the defender is the striker and
// the attacker's mitigation of the answer is returned.
double CombatSystem::UpdateDefenseSkills(const CharacterData& Attacker, const CharacterData& Defender,
                                         bool AttackerMulti) {
    return AttackerMulti ? Mitigation(Defender, Attacker, BlowKind::Answer)
                         : Mitigation(Attacker, Defender, BlowKind::Strike);
}

double CombatSystem::UpdateAfterCombatGem(std::string_view GemName, const CharacterData& Attacker,
                                          const CharacterData& Defender, bool AttackerGem) {
    return GemSum(AttackerGem ? Attacker : Defender, GemName);
}

} // namespace ombrekin

/*
 * Runs the effects that follow an exchange of blows, in a fixed order. Most take a fighter and its
 * foe, so that one function serves both sides, attacker first. Statuses are checked against the
 * list that the fighter went in with, but skills and gems against the live record. Life and mana
 * may pass their maximum on the way, and Settle cuts them back for both fighters at the end.
 */
#include "battle/Aftermath.h"

#include "battle/Afflictions.h"
#include "battle/CombatSystem.h"
#include "battle/Exchange.h"
#include "battle/FightShow.h"
#include "core/Combatant.h"
#include "core/GameSystem.h"
#include "core/UtilSystem.h"
#include "engine/Saturate.h"
#include "rules/Statuses.h"
#include "rules/Table.h"

#include <algorithm>

namespace ombrekin {
namespace {

using engine::SatAdd;

constexpr int ManaPerFight = 5;
/// "Life Leech" gems feed only on a blow that deals more.
constexpr int LeechThreshold = 100;
constexpr int HealingWaveBase = 5;
constexpr double SheithGainPerFight = 0.1;
constexpr double MaxSheithMulti = 5.0;

// Each effect gives back one part in this many: of the mana left, skill damage, damage dealt and full life.
constexpr int VengeanceDivisor = 100;
constexpr int HealingWaveDivisor = 10;
constexpr int LifeStealDivisor = 50;
constexpr int RegenDivisor = 20;

/// May pass the maximum, until the aftermath's end.
void Regain(GameSystem& game, CharacterData& character, int life) {
    character.CurHP = SatAdd(character.CurHP, life);
    ShowWord(game, character, "Regen");
}

void DrawOnGems(GameSystem& game, const Duelist& self, const Duelist& /*foe*/) {
    if (!self.Survived)
        return;
    CharacterData& wearer = self.Record;
    const int leech = self.DamageDealt > LeechThreshold ? GemSum(wearer, "Life Leech") : 0;
    if (const int life = SatAdd(GemSum(wearer, "HP Regeneration"), leech); life > 0)
        Regain(game, wearer, life);

    const int gemMana = GemSum(wearer, "MP Regeneration");
    const bool manaSpring = HasSkillEquipped(wearer, "Mana Spring");
    // The skill doubles the sum, not just the gems' part: with 3 from gems it gives 2 * (3 + 5) =
    // 16, and without the skill 8. With neither gems nor skill the 5 are gained without a word on
    // the board.
    wearer.CurMP = SatAdd(wearer.CurMP, engine::SatMul(manaSpring ? 2 : 1, SatAdd(gemMana, ManaPerFight)));
    if (gemMana > 0 || manaSpring)
        ShowWord(game, wearer, "Replenish");
}

void CounterDecay(GameSystem& game, const Duelist& defender, const Duelist& attacker) {
    // The checks run from cheap to costly. No dice are thrown without the skill, and "Resisted"
    // can't appear unless the debuff would otherwise have landed.
    if (HasSkillEquipped(defender.Record, "Counter Decay") &&
        RollForAnotherStatus(UtilSystem::AmountOfBuffs(attacker.Record.Debuffs), game.Random) &&
        !ResistsDebuff(game, attacker.Record))
        GiveDebuff(game, attacker.Record, DrawDebuff(game.Random));
}

void ManaVengeance(GameSystem& game, const Duelist& self, const Duelist& foe) {
    if (foe.DamageDealt == 0 || !HasSkillEquipped(self.Record, "Mana Vengeance"))
        return;
    // Whole division: 250 mana gives back 2, and less than 100 gives nothing.
    self.Record.CurMP = SatAdd(self.Record.CurMP, self.Record.CurMP / VengeanceDivisor);
    ShowWord(game, self.Record, "Replenish");
}

void HealingWave(GameSystem& game, const Duelist& self, const Duelist& foe) {
    if (foe.DamageDealt != 0 && HasSkillEquipped(self.Record, "Healing Wave"))
        game.CombatSys->SkillHealingWave(self.Record.Position, self.Record.SkillDamage);
}

void LifeSteal(GameSystem& game, const Duelist& self, const Duelist& /*foe*/) {
    if (self.Survived && self.DamageDealt != 0 && HasSkillEquipped(self.Record, "Life Steal"))
        Regain(game, self.Record, self.DamageDealt / LifeStealDivisor);
}

void Regenerate(GameSystem& game, const Duelist& self, const Duelist& /*foe*/) {
    // "Prevent Heal" also keeps the word from showing. As both come from the list of the fight's
    // start, a status gained in this aftermath changes nothing here.
    if (!IsAmong("Regen", self.Statuses) || IsAmong("Prevent Heal", self.Statuses))
        return;
    if (self.Survived)
        GainLife(self.Record, self.Record.MaxHP / RegenDivisor);
    ShowWord(game, self.Record, "Regen");
}

void VenomStrike(GameSystem& game, const Duelist& self, const Duelist& foe) {
    // Needs a blow that did damage, then the skill, then an even chance, and last a failed
    // resistance.
    if (self.DamageDealt > 0 && HasSkillEquipped(self.Record, "Venom Strike") && game.Random.Between(1, 2) == 1 &&
        !ResistsDebuff(game, foe.Record))
        GiveDebuff(game, foe.Record, "Poison");
}

void Settle(GameSystem& /*game*/, const Duelist& self, const Duelist& /*foe*/) {
    CharacterData& character = self.Record;
    RemoveStatus(character.Buffs, "Block");
    character.CurHP = std::min(character.CurHP, character.MaxHP);
    character.CurMP = std::min(character.CurMP, character.MaxMP);
}

} // namespace

void ApplyAftermath(GameSystem& game, const Duelist& attacker, const Duelist& defender) {
    // An effect is finished for both fighters before the next begins. Settle has to stay last, or
    // life regained after it could remain above the maximum.
    const auto forBoth = [&](auto effect) {
        effect(game, attacker, defender);
        effect(game, defender, attacker);
    };
    forBoth(DrawOnGems);
    CounterDecay(game, defender, attacker);
    forBoth(ManaVengeance);
    forBoth(HealingWave);
    forBoth(LifeSteal);
    forBoth(Regenerate);
    forBoth(VenomStrike);
    forBoth(Settle);

    // Grows once a fight, even when both have the status: from 2.0 to 2.1, and no further than
    // 5.0.
    if (IsAmong("Sheith", attacker.Statuses) || IsAmong("Sheith", defender.Statuses))
        game.SheithMulti = std::min(game.SheithMulti + SheithGainPerFight, MaxSheithMulti);
}

void CombatSystem::SkillHealingWave(int CharPos, int SkillDamage) {
    const UtilSystem& util = *GameState->UtilSys;
    for (const Ref<CharacterData>& ally : util.Fighters(util.TypeOfTile(CharPos))) {
        // The fallen, at 0 life, are passed over and so not revived. Skill damage of 80 gives 80 /
        // 10 + 5 = 13, and below 10 the base of 5 is still given.
        if (ally->CurHP != 0)
            Regain(*GameState, *ally, SkillDamage / HealingWaveDivisor + HealingWaveBase);
    }
}

} // namespace ombrekin

/*
 * Works out what two fighters do to each other, without changing either of them. PlanBlows
 * computes the strike and the answer, PlanFollowUps copies them into further blows, and TallyLives
 * derives the remaining lives from the first two. ForeseeExchange stops at that, while
 * RollExchange adds critical hits before the planning and dodges after it. FightScore turns a
 * finished exchange into a number for comparison. The helpers at the end are shared with skills
 * and follow-ups, and the ones that take a mutable character do change its life or mana.
 */
#include "battle/Exchange.h"

#include "battle/Elements.h"
#include "core/Combatant.h"
#include "engine/Saturate.h"
#include "rules/HeroStats.h"

#include <algorithm>

namespace ombrekin {
namespace {

// This and the three below are added to a multiplier that starts at 1, not multiplied together: a
// critical hit with a match-up bonus of 0.5 gives 2, not 2.25.
constexpr double CriticalBonus = 0.5;
constexpr double MatchUpShare = 0.5;
constexpr double FuryBonus = 0.5;
constexpr double VigorShare = 1;
/// "Low Vigor" sets in below one part in this many of the full life.
constexpr int LowLifeDivisor = 10;

// Shares of the target's defense
constexpr double PenetratedDefense = 0.9;
constexpr double BracedDefenseBonus = 0.5;
/// "Sharp Defense" adds one part in this many of the defense to an answer.
constexpr int SharpnessDivisor = 10;

constexpr float UnansweredScore = 9000;
constexpr float KillScore = 1'000'000;
constexpr float DeathScoreDivisor = 5;

/// The element that the striker's basic attacks are converted to, if any.
const Element* ConversionOf(const CharacterData& striker) {
    for (const Element& element : Elements) {
        if (HasSkillEquipped(striker, element.Conversion))
            return &element;
    }
    // Null means physical damage. Mitigation and BlowDamage both branch on this, and must agree on
    // it.
    return nullptr;
}

float UnresistedShare(const CharacterData& striker, const CharacterData& target, const Element& element,
                      BlowKind kind) {
    // With a resistance of 40 the share is 0.6. The vulnerability halves the resistance to 20, for
    // 0.8, and in an answer by fire or ice it then halves that share to 0.4.
    const int divisor = HasSkillEquipped(striker, element.Vulnerability) ? 2 : 1;
    const float share = static_cast<float>(engine::SatSub(100, target.*element.Resistance / divisor)) / 100;
    return kind == BlowKind::Answer && element.HalvesAnswers ? share / static_cast<float>(divisor) : share;
}

double EffectiveDefense(const CharacterData& striker, const CharacterData& target) {
    // Adjustments add up: "Penetrate" against "Close Defense" in melee gives 0.9 + 0.5 = 1.4, so a
    // defense of 50 counts as 70.
    double factor = HasSkillEquipped(striker, "Penetrate") ? PenetratedDefense : 1.0;
    if (striker.AttackRange == MeleeRange && HasSkillEquipped(target, "Close Defense"))
        factor += BracedDefenseBonus;
    if (striker.AttackRange == ShootingRange && HasSkillEquipped(target, "Distant Defense"))
        factor += BracedDefenseBonus;
    return target.Defense * factor;
}

/// At least 1.
int BlowDamage(const CharacterData& striker, const CharacterData& target, BlowKind kind, bool critical) {
    const double multiplier =
        1 + MatchUpBonus(striker, target) + (critical ? CriticalBonus : 0) + VigorBonus(striker, kind);
    // A share to multiply by for converted attacks, an amount to subtract for physical ones. With
    // 40 damage and a multiplier of 1.5, a defense of 20 leaves 60 - 20 = 40, while a resistance
    // of 40 leaves 0.6 * 60 = 36.
    const double mitigation = Mitigation(striker, target, kind);
    const bool answer = kind == BlowKind::Answer;

    double damage = 0;
    if (ConversionOf(striker)) {
        // The two groupings round differently, which can be worth a point of damage.
        damage = answer ? (mitigation * multiplier) * striker.Damage : mitigation * (multiplier * striker.Damage);
    } else {
        const int sharpness =
            answer && HasSkillEquipped(striker, "Sharp Defense") ? striker.Defense / SharpnessDivisor : 0;
        // Sharpness joins the damage before the multiplier, so bonuses enlarge it too. It is a
        // whole number: a defense of 35 adds 3.
        damage = multiplier * engine::SatAdd(striker.Damage, sharpness) - mitigation;
    }
    // A defense above the damage, or a resistance above 100, would otherwise give a negative
    // result.
    return std::max(1, engine::ToInt(damage));
}

bool CanReachBack(const CharacterData& attacker, const CharacterData& defender) {
    return attacker.AttackRange == defender.AttackRange || HasSkillEquipped(defender, "Universal Counter");
}

void PlanFollowUps(Exchange& exchange, const CharacterData& attacker, const CharacterData& defender) {
    if (!HasSkillEquipped(defender, "Dull Attacks")) {
        if (HasSkillEquipped(attacker, "Bloodlust"))
            exchange.SecondStrike = exchange.ThirdStrike = exchange.Strike.Damage;
        else if (HasSkillEquipped(attacker, "Double Attack"))
            exchange.SecondStrike = exchange.Strike.Damage;
    }
    if (HasSkillEquipped(defender, "Revenge") && CanReachBack(attacker, defender) &&
        !HasSkillEquipped(attacker, "Dull Attacks"))
        exchange.SecondAnswer = exchange.Answer.Damage;

    // The defender goes first: the strike is put off until after the answer.
    if (HasSkillEquipped(defender, "Quick Retaliation")) {
        // Must come after the copies above, which need the strike's damage before it is zeroed. A
        // strike of 30 becomes 0 now and 30 later. "Double Attack" gains nothing from this, as its
        // second strike is the same 30, but the third strike of "Bloodlust" remains.
        exchange.SecondStrike = exchange.Strike.Damage;
        exchange.Strike.Damage = 0;
    }
}

void PlanBlows(Exchange& exchange, const CharacterData& attacker, const CharacterData& defender) {
    exchange.Strike.Damage = BlowDamage(attacker, defender, BlowKind::Strike, exchange.Strike.Critical);
    // Computed even when the defender cannot reach back, in which case only PotentialAnswer holds
    // it.
    exchange.PotentialAnswer = BlowDamage(defender, attacker, BlowKind::Answer, exchange.Answer.Critical);
    if (CanReachBack(attacker, defender) && !HasSkillEquipped(attacker, "Silent Strike"))
        exchange.Answer.Damage = exchange.PotentialAnswer;
    PlanFollowUps(exchange, attacker, defender);
}

void Dodge(Blow& blow) {
    blow.Damage = 0;
    blow.Dodged = true;
}

void Dodge(std::optional<int>& followUp) {
    // A follow-up that was never planned stays empty, while a dodged one remains planned with 0
    // damage.
    if (followUp)
        followUp = 0;
}

/// Always five rolls, whichever blows there are.
void RollDodges(Exchange& exchange, const CharacterData& attacker, const CharacterData& defender,
                engine::Random& random) {
    const auto dodges = [&random](const CharacterData& target, const CharacterData& striker) {
        return RollUnder(HasSkillEquipped(striker, "Pierce Dodge") ? target.Dodge / 2 : target.Dodge, random);
    };
    // The roll stands first in the condition so that it is made even without an answer. Swapping
    // the two sides would change how many random numbers are drawn.
    if (dodges(attacker, defender) && exchange.Answer.Damage != 0)
        Dodge(exchange.Answer);
    if (dodges(attacker, defender) && exchange.Answer.Damage != 0)
        Dodge(exchange.SecondAnswer);
    if (dodges(defender, attacker))
        Dodge(exchange.Strike);
    if (dodges(defender, attacker))
        Dodge(exchange.SecondStrike);
    if (dodges(defender, attacker))
        Dodge(exchange.ThirdStrike);
}

int LifeAfter(const CharacterData& character, int damage) {
    // Saturating subtraction keeps extreme values from wrapping around, and life stops at 0.
    return std::max(0, engine::SatSub(character.CurHP, damage));
}

void TallyLives(Exchange& exchange, const CharacterData& attacker, const CharacterData& defender) {
    exchange.DefenderLife = LifeAfter(defender, exchange.Strike.Damage);
    // A defender felled by the strike gives no answer: 30 life against a strike of 30 leaves the
    // attacker unharmed. Follow-ups are not counted here.
    exchange.AttackerLife = LifeAfter(attacker, exchange.DefenderLife > 0 ? exchange.Answer.Damage : 0);
}

} // namespace

Exchange ForeseeExchange(const CharacterData& attacker, const CharacterData& defender) {
    Exchange exchange;
    PlanBlows(exchange, attacker, defender);
    // No rolls were made, so the same two characters in the same state give the same forecast.
    TallyLives(exchange, attacker, defender);
    return exchange;
}

Exchange RollExchange(const CharacterData& attacker, const CharacterData& defender, engine::Random& random) {
    Exchange exchange;
    // Criticals are rolled first because BlowDamage builds them into the damage. Dodges wait until
    // the follow-ups have been copied, or a dodged strike would pass its 0 on to them. Lives come
    // last, from what is left.
    exchange.Strike.Critical = RollUnder(attacker.Crit, random);
    exchange.Answer.Critical = RollUnder(defender.Crit, random);
    PlanBlows(exchange, attacker, defender);
    RollDodges(exchange, attacker, defender, random);
    TallyLives(exchange, attacker, defender);
    return exchange;
}

float FightScore(const Exchange& exchange) {
    const auto dealt = static_cast<float>(exchange.Strike.Damage);
    const auto taken = static_cast<float>(exchange.Answer.Damage);
    // Dealing 30 and taking 10 scores 3, and dealing 30 unanswered scores 9030. The branch also
    // avoids a division by zero. A kill adds a million, which outweighs ordinary differences in
    // damage.
    float score = exchange.Answer.Damage != 0 ? dealt / taken : dealt + UnansweredScore;
    if (exchange.DefenderLife == 0)
        score += KillScore;
    return exchange.AttackerLife == 0 ? score / DeathScoreDivisor : score;
}

double MatchUpBonus(const CharacterData& striker, const CharacterData& target) {
    // Drops the whole match-up bonus, including the part from the striker's own strength.
    if (HasSkillEquipped(target, "Neutralize Weak"))
        return 0;
    double bonus = 0;
    if (striker.Strong[0] == target.DamageType) {
        bonus = MatchUpShare + GemSum(striker, "Strong") / 100.0;
        if (HasSkillEquipped(striker, "Intensify Strong"))
            bonus += MatchUpShare;
    }
    if (target.Weak[0] == striker.DamageType)
        bonus += MatchUpShare - std::min(GemSum(target, "Weak") / 100.0, MatchUpShare);
    return bonus;
}

double VigorBonus(const CharacterData& striker, BlowKind kind) {
    double bonus = kind == BlowKind::Answer && HasSkillEquipped(striker, "Furious Counter") ? FuryBonus : 0;
    if (striker.CurHP == striker.MaxHP && HasSkillEquipped(striker, "High Vigor"))
        bonus += VigorShare;
    // Whole-number division and a strict comparison: with a full life of 95 the limit is 9, so 8
    // qualifies and 9 does not.
    if (striker.CurHP < striker.MaxHP / LowLifeDivisor && HasSkillEquipped(striker, "Low Vigor"))
        bonus += VigorShare;
    return bonus;
}

// The result has two meanings. For a converted striker it is the share of damage that gets
// through, where more is worse for the target; otherwise it is the defense to subtract.
double Mitigation(const CharacterData& striker, const CharacterData& target, BlowKind kind) {
    if (const Element* element = ConversionOf(striker))
        return UnresistedShare(striker, target, *element, kind);
    return EffectiveDefense(striker, target);
}

int GemSum(const CharacterData& character, std::string_view kind) {
    int sum = 0;
    // Slots and sockets both count from 1, so index 0 is not read.
    for (int slot = 1; slot <= EquipmentSlots; ++slot) {
        for (int socket = 1; socket <= SocketSlots; ++socket) {
            if (const GemData& gem = *character.EquippedItems[slot]->Sockets[socket]; gem.ItemName == kind)
                sum = engine::SatAdd(sum, GemValue(kind, gem.Efficiency));
        }
    }
    return sum;
}

bool RollUnder(int stat, engine::Random& random) {
    // Strictly below: a stat of 10 needs a roll of 9 or less, and a stat of 1 or less never
    // succeeds.
    return random.Between(1, 100) < stat;
}

bool AbsorbWithMana(CharacterData& target, int damage) {
    // The mana must exceed the damage: 30 mana absorbs 20 and keeps 10, but 20 mana against 20
    // absorbs nothing and the caller takes the damage from life.
    if (damage >= target.CurMP || !HasSkillEquipped(target, "Mana Shield"))
        return false;
    target.CurMP -= damage;
    return true;
}

void LoseLife(CharacterData& character, int amount) {
    character.CurHP = LifeAfter(character, amount);
}

void GainLife(CharacterData& character, int amount) {
    // The sum saturates before it is capped, so a huge amount heals to full life instead of
    // overflowing.
    character.CurHP = std::min(character.MaxHP, engine::SatAdd(character.CurHP, amount));
}

} // namespace ombrekin

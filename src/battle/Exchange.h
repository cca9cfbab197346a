#pragma once

#include "core/records/CharacterData.h"
#include "engine/Random.h"

#include <optional>
#include <string_view>

// The arithmetic of a basic attack: the attacker's strike, the defender's answer, and the follow-ups that they earn.
namespace ombrekin {

enum class BlowKind { Strike, Answer };

struct Blow {
    /// 0 when it is dodged, or never dealt.
    int Damage = 0;
    bool Critical = false;
    bool Dodged = false;
};

struct Exchange {
    Blow Strike;
    Blow Answer;
    /// What the answer would deal if nothing kept the defender from giving it.
    int PotentialAnswer = 0;

    // The damage of each follow-up that is due, in the order in which they are played.
    std::optional<int> SecondStrike;
    std::optional<int> SecondAnswer;
    std::optional<int> ThirdStrike;

    // After the strike and the answer. A strike that kills is not answered.
    int AttackerLife = 0;
    int DefenderLife = 0;
};

/// The exchange with no luck in it: nothing is critical and nothing is dodged.
Exchange ForeseeExchange(const CharacterData& attacker, const CharacterData& defender);
Exchange RollExchange(const CharacterData& attacker, const CharacterData& defender, engine::Random& random);

/// How good the exchange is for the attacker. A kill beats all else, and then a strike that is not answered.
float FightScore(const Exchange& exchange);

/// What the strong and weak damage types add to the striker's multiplier.
double MatchUpBonus(const CharacterData& striker, const CharacterData& target);
/// What the striker's own life, and its fury in an answer, add to its multiplier.
double VigorBonus(const CharacterData& striker, BlowKind kind);
/// For an elemental blow the share that gets through, and for a physical one the damage that is taken off.
double Mitigation(const CharacterData& striker, const CharacterData& target, BlowKind kind);
/// The value of all the gems of one kind that the character wears.
int GemSum(const CharacterData& character, std::string_view kind);

/// Rolls for a critical hit or a dodge, given the stat.
bool RollUnder(int stat, engine::Random& random);
/// Pays for the damage in mana, if the target has "Mana Shield" and more than enough. False if it is left to hurt.
bool AbsorbWithMana(CharacterData& target, int damage);
/// Life stops at 0.
void LoseLife(CharacterData& character, int amount);
/// Life stops at the maximum.
void GainLife(CharacterData& character, int amount);

} // namespace ombrekin

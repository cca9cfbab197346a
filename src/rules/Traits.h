#pragma once

#include <string_view>

// What hero classes and monsters are both described by.
namespace ombrekin {

/// The catalogue's ratings, 1..5, which the journal shows as stars.
struct BaseAttributes {
    int Str;
    int Dex;
    int Con;
    int Int;
    int Wis;
};

/// Added to each rating to make the base attribute of a character that fights.
inline constexpr int BaseAttributeBonus = 14;

struct FightingStyle {
    std::string_view DamageType;
    /// The damage types that it is strong and weak against.
    std::string_view Strong;
    std::string_view Weak;
    int AttackRange = 1;
    std::string_view Projectile = "Fireball";
};

struct CharacterSounds {
    std::string_view Attack;
    std::string_view Die;
    std::string_view Walk;
};

} // namespace ombrekin

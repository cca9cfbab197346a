#pragma once

#include "rules/Traits.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace ombrekin {

/// In percent.
struct Resistances {
    int Ice;
    int Fire;
    int Poison;
    int Lightning;
};

struct MonsterSkill {
    std::string_view Name;
    /// The skill slot that it is equipped in.
    int Slot;
};

/// How a kind of monster fights.
struct MonsterProfile {
    BaseAttributes Attributes;
    int Growth;
    Resistances Resists;
    FightingStyle Style;
    /// In the order in which it gains them as it levels.
    std::array<MonsterSkill, 3> Skills;
    CharacterSounds Sounds;
};

/// A currency, gem kind or item for each drop tier, the commonest first.
using DropNames = std::array<std::string_view, 5>;

/// The name of a family is also its look.
struct MonsterFamily {
    std::string_view Name;
    MonsterProfile Profile;
};

/// A family in a tint. What it drops follows from where it lives.
struct MonsterVariant {
    std::string_view Name;
    std::string_view Family;
    std::string_view Tint;
};

struct Boss {
    std::string_view Name;
    std::string_view Family;
    std::string_view Tint;
    DropNames Drops;
    /// What the drop roll must beat for the hidden and the ultra rare tier.
    int IdentRate;
    int RareRate;
};

/// A monster that belongs to no family.
struct SpecialMonster {
    std::string_view Name;
    std::string_view Look;
    DropNames Drops;
    MonsterProfile Profile;
};

inline constexpr int MapsPerAct = 2;
inline constexpr int RosterCount = 10;
inline constexpr int RosterSize = 24;
inline constexpr int SideMonsterCount = 6;

/// Where a variant lives. All three count from 1.
struct MonsterLocation {
    int Act;
    int Map;
    int Slot;

    /// Also the number of its world.
    constexpr int Roster() const { return MapsPerAct * (Act - 1) + Map; }
};

// The numbered list of all monsters is the variants, then the specials, then the bosses, each in the order given here.

/// Roster by roster, slot by slot.
std::span<const MonsterVariant> MonsterVariants();
/// The side monsters come first.
std::span<const SpecialMonster> SpecialMonsters();
std::span<const Boss> Bosses();

std::span<const MonsterFamily> MonsterFamilies();

/// Only variants have one.
std::optional<MonsterLocation> LocateMonster(std::string_view name);

} // namespace ombrekin

/*
 * Turns a base record into a fighting monster. ScaleMonster settles the level, grows the
 * attributes and then derives life, damage and defense from the grown values, so its steps depend
 * on their order. WithholdSkills reads the Level written there and has to run after it; it drops
 * skills through ForgetSkill.
 */
#include "world/Scaling.h"

#include "engine/Saturate.h"
#include "items/ItemValues.h"
#include "rules/Attributes.h"
#include "rules/Traits.h"
#include "world/Difficulties.h"

#include <algorithm>
#include <array>
#include <limits>

namespace ombrekin {
namespace {

using Stat = int CharacterData::*;

/// Single precision on purpose: it is a little under 1.3, so a power of 10 deals 12.
constexpr double DamagePerPower = 1.3F;

constexpr std::array CombatStats{&CharacterData::MaxHP, &CharacterData::MaxMP,       &CharacterData::Dodge,
                                 &CharacterData::Crit,  &CharacterData::SkillDamage, &CharacterData::Defense,
                                 &CharacterData::Damage};

/// A monster fights as if it wore equipment of this grade, counted at this weight.
struct Gear {
    // The last level that the row covers, itself included.
    int UpToLevel;
    int Grade;
    double Weight;
};

constexpr int LastFixedGearLevel = 41;
constexpr int LevelsPerExtraWeight = 10;

// Ascending by UpToLevel, as the binary search in GearAt needs. The last row ends at the largest
// int, so every level finds a row.
constexpr std::array<Gear, 11> GearByLevel{{
    {5, 1, 0.1},
    {10, 2, 0.2},
    {15, 3, 0.2},
    {20, 4, 0.2},
    {25, 5, 0.3},
    {30, 6, 0.4},
    {35, 7, 0.5},
    {36, 7, 0.75},
    {39, 8, 0.5},
    {LastFixedGearLevel, 8, 0.7},
    {std::numeric_limits<int>::max(), 8, 0.8},
}};

/// The level from which a monster has each of its skills.
constexpr std::array SkillLevels{10, 20, 30};

Gear GearAt(int level) {
    // Takes the first row whose limit is not below the level: level 36 gets grade 7 at weight
    // 0.75, level 37 grade 8 at 0.5.
    Gear gear = *std::ranges::lower_bound(GearByLevel, level, {}, &Gear::UpToLevel);
    // Whole steps only: the weight rises by one for every full ten levels.
    const int extraWeight = std::max(level - LastFixedGearLevel, 0) / LevelsPerExtraWeight;
    // Level 61 is 20 past the last fixed one, so 2 is added to 0.8; level 50 is only 9 past it and
    // stays at 0.8.
    gear.Weight += extraWeight;
    return gear;
}

int ScaledResistance(int resistance, int level) {
    // Resistance 3 at level 25 comes to 7.5 before it is made whole. Even a resistance of 0 ends
    // up as 1.
    const float scaled = static_cast<float>(resistance) * (static_cast<float>(level) / 10);
    return std::clamp(engine::ToInt(scaled), 1, MaxResistance);
}

} // namespace

void ScaleMonster(CharacterData& monster, int level, int difficulty, engine::Random& random) {
    const DifficultyEntry rules = DifficultyOf(difficulty);
    // A difficulty with a floor replaces every level up to FloorReach; a FloorLevel of 0 turns
    // this off. All that follows, the stored Level included, uses the replaced value.
    if (rules.FloorLevel > 0 && level <= rules.FloorReach)
        level = rules.FloorLevel;
    monster.Level = level;

    for (const Attribute& attribute : Attributes)
        monster.*attribute.Base += BaseAttributeBonus;
    GrowAttributes(monster);
    for (const Stat resistance : ResistanceFields)
        monster.*resistance = ScaledResistance(monster.*resistance, level);

    const int band = LevelMultiplier(level, true);
    monster.MaxHP = engine::SatMul(monster.CON, rules.LifeFactor * band);
    monster.MaxMP = engine::SatMul(monster.WIS, band) / 2;
    monster.SkillDamage = engine::SatMul(monster.INT, rules.PowerFactor);
    monster.Dodge = monster.Crit = monster.DEX / DexPerPercent;

    const Gear gear = GearAt(level);
    const int gearValue = RollInnateValue(gear.Grade, true, random);
    // Defense and Damage share this figure. STR 40 with a gear value of 10, weight 0.5 and a power
    // factor of 1 makes 25, hence 25 defense and 32 damage.
    const double power = gear.Weight * engine::SatAdd(monster.STR, gearValue) * rules.PowerFactor;
    monster.Defense = engine::ToInt(power);
    monster.Damage = engine::ToInt(power * DamagePerPower);
}

void WithholdSkills(CharacterData& monster, int accountDifficulty) {
    constexpr int lastSkill = SkillLevels.size();
    for (int skill = 1; skill <= lastSkill; ++skill) {
        // A monster of level 25 keeps skills 1 and 2 and loses the third, which needs 30.
        if (monster.Level < SkillLevels[skill - 1] || (skill == lastSkill && accountDifficulty == NormalDifficulty))
            ForgetSkill(monster, skill);
    }
}

void ForgetSkill(CharacterData& character, int skillNumber) {
    // A 0 in EquippedSkills marks a free place.
    if (std::ranges::count(character.EquippedSkills, skillNumber) > 0) {
        character.LearnedSkills[skillNumber].clear();
        std::ranges::replace(character.EquippedSkills, skillNumber, 0);
    }
    // These are reset even when the skill was not equipped.
    for (int* shown : {&character.ShowSkill1, &character.ShowSkill2}) {
        if (*shown == skillNumber)
            *shown = 0;
    }
}

void CopyDerivedStats(const CharacterData& from, CharacterData& to) {
    const auto copy = [&](Stat stat) { to.*stat = from.*stat; };
    // Only the Grown member of each attribute is handed to copy, so the base attributes of the
    // target stay as they were.
    std::ranges::for_each(Attributes, copy, &Attribute::Grown);
    std::ranges::for_each(ResistanceFields, copy);
    std::ranges::for_each(CombatStats, copy);
}

} // namespace ombrekin

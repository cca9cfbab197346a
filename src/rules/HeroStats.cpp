/*
 * Works out a hero's fighting stats from scratch. DeriveHeroStats runs a fixed chain: plain values
 * from the attributes, then flat additions from equipment and gems, then the weapon's percentage,
 * skills and statuses, merges and finally the limits. The order decides the result, because each
 * scaling step also scales what was added before it. The first steps assign rather than add, so
 * running the chain again does not pile bonuses up. StoryAreaData::UpdateStats is the way in and
 * sends monsters elsewhere.
 */
#include "rules/HeroStats.h"

#include "core/Combatant.h"
#include "core/GameSystem.h"
#include "core/StoryAreaData.h"
#include "core/records/AllCharData.h"
#include "engine/Saturate.h"
#include "items/Gems.h"
#include "items/Items.h"
#include "rules/ActiveSkills.h"
#include "rules/Attributes.h"
#include "rules/Table.h"

#include <algorithm>
#include <cmath>

namespace ombrekin {
namespace {

using engine::SatAdd;
using engine::SatMul;

constexpr int BaseHealth = 50;
constexpr float WeaponBonusFactor = 1.1F;
// Damage and defense gain a tenth per merge, so ten merges double them.
constexpr float MergesToDouble = 10;
constexpr int UltraInfernoSkillDamage = 999999999;

// Ties a name found on an item to the stat it raises, so that a new kind needs a table row and no
// new branch.
struct NamedStat {
    std::string_view Name;
    int CharacterData::*Stat;
};

/// The kinds that are missing act during a fight instead.
constexpr NamedStat GemStats[] = {
    {"Health", &CharacterData::MaxHP},
    {"Mana", &CharacterData::MaxMP},
    {"Damage", &CharacterData::Damage},
    {"Skill Damage", &CharacterData::SkillDamage},
    {"Defense", &CharacterData::Defense},
    {"Dodge", &CharacterData::Dodge},
    {"Critical", &CharacterData::Crit},
    {"Fire Resistance", &CharacterData::FireResistance},
    {"Ice Resistance", &CharacterData::IceResistance},
    {"Lightning Resistance", &CharacterData::LightningResistance},
    {"Poison Resistance", &CharacterData::PoisonResistance},
};

// The names differ from those on gems: "Spell Damage" here and "Skill Damage" there lead to the
// same stat.
constexpr NamedStat WeaponBonusStats[] = {
    {"Health", &CharacterData::MaxHP},    {"Critical", &CharacterData::Crit},
    {"Dodge", &CharacterData::Dodge},     {"Spell Damage", &CharacterData::SkillDamage},
    {"Defense", &CharacterData::Defense}, {"Damage", &CharacterData::Damage},
};

void Add(int& stat, int amount) {
    stat = SatAdd(stat, amount);
}

/// In single precision, whose rounding shows in the result.
void ScaleSingle(int& stat, float factor) {
    stat = engine::ToInt(factor * static_cast<float>(stat));
}

// Assigns every stat that later steps add to or scale. A stat left out here would keep its old
// bonuses and grow with each update.
void SetBareStats(CharacterData& hero) {
    const int multiplier = LevelMultiplier(hero.Level, false);
    // With 10 CON and a multiplier of 3 this gives 10 x 3 + 50 = 80.
    hero.MaxHP = SatAdd(SatMul(hero.CON, multiplier), BaseHealth);
    hero.MaxMP = SatMul(hero.WIS, multiplier) / 2;
    hero.Damage = hero.STR;
    hero.SkillDamage = hero.INT;
    hero.Defense = 0;
    // Whole-number division, so DEX short of the next full step adds nothing.
    hero.Dodge = hero.Crit = hero.DEX / DexPerPercent;
    for (const auto resistance : ResistanceFields)
        hero.*resistance = 1;
}

void AddEquipment(CharacterData& hero) {
    // Relies on the slots from HelmSlot to FirstRingSlot being numbered in a row; everything in
    // them counts as defense. The slots are read without a null check, so an empty one must still
    // hold an item object.
    for (int slot = HelmSlot; slot <= FirstRingSlot; ++slot)
        Add(hero.Defense, hero.EquippedItems[slot]->Attribute);
    Add(hero.Damage, hero.EquippedItems[WeaponSlot]->Attribute);

    // The offhand can hold either kind, so its type decides which stat it raises. An item that is
    // neither shield nor weapon adds nothing.
    const ItemData& offhand = *hero.EquippedItems[OffhandSlot];
    if (offhand.ItemType == "Shield")
        Add(hero.Defense, offhand.Attribute);
    else if (IsWeapon(offhand.ItemType))
        Add(hero.Damage, offhand.Attribute);
}

void AddGem(CharacterData& hero, const GemData& gem) {
    if (const NamedStat* raised = FindByName(GemStats, gem.ItemName)) {
        Add(hero.*raised->Stat, GemValue(gem.ItemName, gem.Efficiency));
    } else if (gem.ItemName == "All Resistances") {
        for (const auto resistance : ResistanceFields)
            Add(hero.*resistance, GemValue(gem.ItemName, gem.Efficiency));
    }
}

void AddGems(CharacterData& hero) {
    for (int slot = 1; slot <= EquipmentSlots; ++slot) {
        const auto& sockets = hero.EquippedItems[slot]->Sockets;
        // Socket 0 is skipped; gems count from 1. An item with no sockets ends the loop at once.
        for (std::size_t socket = 1; socket < sockets.size(); ++socket)
            AddGem(hero, *sockets[socket]);
    }
}

void ApplyWeaponBonus(CharacterData& hero) {
    if (const NamedStat* bonus = FindByName(WeaponBonusStats, hero.EquippedItems[WeaponSlot]->Bonus))
        ScaleSingle(hero.*bonus->Stat, WeaponBonusFactor);
}

void ApplyMerges(CharacterData& hero) {
    // Health grows much faster than the rest: two merges triple it, while damage and defense rise
    // by a factor of 1.2.
    hero.MaxHP = SatMul(hero.MaxHP, SatAdd(hero.Merge, 1));
    const float factor = static_cast<float>(hero.Merge) / MergesToDouble + 1;
    ScaleSingle(hero.Damage, factor);
    ScaleSingle(hero.Defense, factor);
}

void ApplyLimits(CharacterData& hero) {
    // Comes last because these bounds must hold whatever the steps before produced: mana never
    // falls below OrdinarySkillCost, and "Sheith" leaves a damage of 1 even after merges.
    hero.MaxMP = std::max(hero.MaxMP, OrdinarySkillCost);
    if (HasStatus(hero, "Sheith"))
        hero.Damage = 1;
    for (const auto resistance : ResistanceFields)
        hero.*resistance = std::min(hero.*resistance, MaxResistance);
    // Current health is only ever lowered here. Losing health gear trims it, and gaining some does
    // not heal.
    hero.CurHP = std::min(hero.CurHP, hero.MaxHP);
}

} // namespace

int GemValue(std::string_view kind, int efficiency) {
    // The efficiency is a percentage of the kind's base value. It is converted before dividing, as
    // whole numbers would turn everything under 100 into 0. An efficiency of 50 on a base of 5
    // gives 2.5, rounded up to 3.
    const float value = static_cast<float>(efficiency) / 100 * static_cast<float>(GemKindOf(kind).BaseValue);
    return engine::ToInt(std::ceil(std::max(1.0F, value)));
}

void DeriveHeroStats(CharacterData& hero, Team team) {
    GrowAttributes(hero);
    SetBareStats(hero);
    AddEquipment(hero);
    AddGems(hero);
    ApplyWeaponBonus(hero);
    ApplySkillsAndStatuses(hero, team);
    ApplyMerges(hero);
    ApplyLimits(hero);
}

void StoryAreaData::UpdateStats(CharacterData& Character) {
    if (Character.IsMonster()) {
        UpdateEnemyStats(Character.Name, Character.Level, 0, Character);
        return;
    }
    // Slot 0 holds no party member, so the team starts at slot 1.
    DeriveHeroStats(Character, Team(GameState->CurrentChars->Hero).subspan(1));
    // Set after the whole chain so that no merge or bonus can change it. Monsters have already
    // returned and are not affected.
    if (GameState->UltraInferno)
        Character.SkillDamage = UltraInfernoSkillDamage;
}

int StoryAreaData::GetGrowthFromStat(int Stat) {
    return GrowthStep(Stat);
}

int StoryAreaData::GetMultiplier(int Level, bool Enemy) {
    return LevelMultiplier(Level, Enemy);
}

int StoryAreaData::GetShardValue(std::string_view ShardName, int Efficiency) {
    return GemValue(ShardName, Efficiency);
}

} // namespace ombrekin

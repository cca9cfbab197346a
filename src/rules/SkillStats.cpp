#include "rules/SkillStats.h"

#include "core/Combatant.h"
#include "core/GameSystem.h"
#include "core/StoryAreaData.h"
#include "core/records/AllCharData.h"
#include "engine/Saturate.h"

#include <algorithm>

namespace ombrekin {
namespace {

/// What most skills and statuses add to a stat's multiplier, or take from it.
constexpr double Half = 0.5;
constexpr double EnhancedBuff = 0.75;
constexpr double TeammateBonus = 0.25;
constexpr double EmptySlotBonus = 0.1;
constexpr double ResistFactor = 1.5;
constexpr int GodlikeStat = 999999;

/// The two statuses and the skill that every multiplied stat has.
struct StatModifiers {
    std::string_view Down;
    std::string_view Up;
    std::string_view Boost;
};

constexpr StatModifiers DamageModifiers{"Attack Down", "Attack Up", "Boost Attack"};
constexpr StatModifiers CritModifiers{"Critical Down", "Critical Up", "Boost Critical"};
constexpr StatModifiers DefenseModifiers{"Defense Down", "Defense Up", "Boost Defense"};
constexpr StatModifiers DodgeModifiers{"Dodge Down", "Dodge Up", "Boost Dodge"};
constexpr StatModifiers HealthModifiers{"Max HP Down", "Max HP Up", "Boost HP"};
constexpr StatModifiers SpellpowerModifiers{"Spellpower Down", "Spellpower Up", "Boost Spellpower"};

struct Mastery {
    std::string_view Skill;
    std::string_view WeaponType;
    bool CountsInOffhand;
};

constexpr Mastery Masteries[] = {
    {"Sword Mastery", "Sword", true}, {"Hammer Mastery", "Hammer", true}, {"Dagger Mastery", "Dagger", true},
    {"Axe Mastery", "Axe", true},     {"Staff Mastery", "Staff", false},  {"Bow Mastery", "Bow", false},
};

struct ResistSkill {
    std::string_view Skill;
    int CharacterData::*Resistance;
};

constexpr ResistSkill ResistSkills[] = {
    {"Resist Fire", &CharacterData::FireResistance},
    {"Resist Ice", &CharacterData::IceResistance},
    {"Resist Poison", &CharacterData::PoisonResistance},
    {"Resist Lightning", &CharacterData::LightningResistance},
};

bool Holds(const CharacterData& character, int slot, std::string_view itemType) {
    return character.EquippedItems[slot]->ItemType == itemType;
}

double Multiplier(const CharacterData& character, const StatModifiers& modifiers, double multiplier = 1) {
    if (HasStatus(character, modifiers.Down))
        multiplier -= Half;
    if (HasStatus(character, modifiers.Up))
        multiplier += HasSkillEquipped(character, "Extra Enhance") ? EnhancedBuff : Half;
    if (HasSkillEquipped(character, modifiers.Boost))
        multiplier += Half;
    return multiplier;
}

double DamageMultiplier(const CharacterData& character, Team team) {
    double multiplier = 1;
    if (HasSkillEquipped(character, "Teamwork"))
        multiplier += TeamworkShare(character.Strong[0], team);
    if (HasSkillEquipped(character, "Unskilled Fighter")) {
        for (int slot = 1; slot <= SkillSlots; ++slot) {
            if (character.SkillInSlot(slot).empty())
                multiplier += EmptySlotBonus;
        }
    }
    multiplier = Multiplier(character, DamageModifiers, multiplier);
    for (const Mastery& mastery : Masteries) {
        const bool held = Holds(character, WeaponSlot, mastery.WeaponType) ||
                          (mastery.CountsInOffhand && Holds(character, OffhandSlot, mastery.WeaponType));
        if (held && HasSkillEquipped(character, mastery.Skill))
            multiplier += Half;
    }
    return multiplier;
}

double DefenseMultiplier(const CharacterData& character) {
    double multiplier = Multiplier(character, DefenseModifiers);
    if (HasStatus(character, "Block"))
        multiplier += Half;
    if (HasSkillEquipped(character, "Shield Mastery") && Holds(character, OffhandSlot, "Shield"))
        multiplier += Half;
    if (HasSkillEquipped(character, "Bulk Up"))
        multiplier += 1;
    return HasSkillEquipped(character, "Bloodlust") ? multiplier / 2 : multiplier;
}

double SpellpowerMultiplier(const CharacterData& character) {
    return Multiplier(character, SpellpowerModifiers) + (HasStatus(character, "Charged") ? Half : 0);
}

int MoveRangeOf(const CharacterData& character) {
    if (HasSkillEquipped(character, "Bulk Up"))
        return 1;
    return HasSkillEquipped(character, "Sprint") ? 3 : 2;
}

void Scale(int& stat, double multiplier) {
    stat = engine::ToInt(multiplier * stat);
}

Team SideOf(const AllCharData& battle, bool enemies) {
    return Team(enemies ? battle.Enemy : battle.Hero).subspan(1);
}

} // namespace

double TeamworkShare(std::string_view strong, Team team) {
    const auto alike = std::ranges::count_if(
        team, [strong](const Ref<CharacterData>& member) { return !member->IsBlank() && member->Strong[0] == strong; });
    return TeammateBonus * static_cast<double>(alike - 1);
}

void ApplySkillsAndStatuses(CharacterData& character, Team team) {
    character.MoveRange = MoveRangeOf(character);
    for (const auto& [skill, resistance] : ResistSkills) {
        if (HasSkillEquipped(character, skill))
            Scale(character.*resistance, ResistFactor);
    }

    Scale(character.Dodge, Multiplier(character, DodgeModifiers));
    Scale(character.Crit, Multiplier(character, CritModifiers));
    Scale(character.MaxHP, Multiplier(character, HealthModifiers));
    Scale(character.Damage, DamageMultiplier(character, team));
    Scale(character.SkillDamage, SpellpowerMultiplier(character));
    Scale(character.Defense, DefenseMultiplier(character));

    if (HasSkillEquipped(character, "Power of Creation"))
        character.Damage = GodlikeStat;
    if (HasSkillEquipped(character, "Augmented Armor"))
        character.MaxHP = GodlikeStat;
}

void StoryAreaData::UpdateSkillStats(CharacterData& Character, bool IsEnemy) {
    ApplySkillsAndStatuses(Character, SideOf(*GameState->CurrentChars, IsEnemy));
}

double StoryAreaData::SkillTeamwork(std::string_view Strong, bool IsEnemy) const {
    return TeamworkShare(Strong, SideOf(*GameState->CurrentChars, IsEnemy));
}

} // namespace ombrekin

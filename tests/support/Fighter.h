#pragma once

#include "core/Combatant.h"
#include "core/records/CharacterData.h"

#include <string>
#include <vector>

namespace ombrekin::test {

using Names = std::vector<std::string>;

/// Replaces the character's skills. They fill the slots in order, so the first is the active one.
inline void GiveSkills(CharacterData& character, const Names& skills) {
    character.ShowSkill1 = character.ShowSkill2 = 0;
    for (int slot = 1; slot <= SkillSlots; ++slot) {
        const bool filled = slot <= std::ssize(skills);
        character.LearnedSkills[slot] = filled ? skills[slot - 1] : "";
        character.EquippedSkills[slot] = filled ? slot : 0;
    }
}

/// Round numbers for a combatant, so that a case names only what it is about.
struct Fighter {
    Names Skills{};
    Names Buffs{};
    int Life = 1000;
    int MaxLife = 1000;
    int Mana = 0;
    int Damage = 100;
    int Defense = 20;
    int Range = 1;
    int Crit = 0;
    int Dodge = 0;
    int Resistance = 0;
    std::string Strong = "Axe";
    std::string Weak = "Axe";
    /// Each is socketed at full efficiency.
    Names Gems{};

    void ApplyTo(CharacterData& character) const {
        GiveSkills(character, Skills);
        for (const std::string& status : Buffs)
            AddStatus(character.Buffs, status);
        character.CurHP = Life;
        character.MaxHP = MaxLife;
        character.CurMP = Mana;
        character.MaxMP = 1000;
        character.Damage = Damage;
        character.SkillDamage = 0;
        character.Defense = Defense;
        character.AttackRange = Range;
        character.Crit = Crit;
        character.Dodge = Dodge;
        character.FireResistance = character.IceResistance = Resistance;
        character.PoisonResistance = character.LightningResistance = Resistance;
        character.DamageType = "Sword";
        character.Strong[0] = Strong;
        character.Weak[0] = Weak;
        for (int gem = 0; gem < std::ssize(Gems); ++gem)
            *character.EquippedItems[OffhandSlot - gem]->Sockets[SocketSlots] = {Gems[gem], 100};
    }

    CharacterData Record() const {
        CharacterData character;
        ApplyTo(character);
        return character;
    }
};

} // namespace ombrekin::test

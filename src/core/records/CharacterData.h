/*
 * Holds the whole state of one combatant, from its place on the board to its stats, skills, gear
 * and quests, and lists it for storage. Heroes and monsters share the one type and are told apart
 * by their drops. Skills are reached in two steps, from an equipped slot to an index and from
 * there to a name. Items and quests are held by reference, so copying a record copies only the
 * pointers, and both copies then share the same items and quests.
 */
#pragma once

#include "core/records/ItemData.h"
#include "core/records/QuestData.h"
#include "core/records/Ref.h"
#include "core/records/Slots.h"

#include <string>
#include <vector>

namespace ombrekin {

/// Any combatant: a hero, a monster or an arena opponent.
struct CharacterData {
    /// The hero class or monster family, which selects the figure.
    std::string ImageName;
    /// A tile number; 0 is off the board.
    int Position = 0;
    int StartPosition = 0;
    // Starts true, so a fresh record has no turn to take until this is cleared.
    bool TurnOver = true;
    bool FacingRight = true;
    /// The highest zone number that this hero has unlocked.
    int Progress = 1;
    // Indexed by side area number, 1 to 50; element 0 is there only so that the numbers need no
    // shifting.
    std::vector<bool> SideAreas = std::vector<bool>(SideAreaSlots + 1);
    std::string Name;
    int Level = 1;
    // A fresh record stands at 0 of 1: it has no health yet, but dividing by the maximum is
    // already possible.
    int CurHP = 0;
    int MaxHP = 1;
    int CurMP = 0;
    int MaxMP = 1;
    int MoveRange = 2;
    int AttackRange = 1;
    /// Gathered toward the next level.
    int Experience = 0;
    // Separate from element 0 of Strong and Weak, though all three start as "Fist". Setting one
    // does not change the others.
    std::string DamageType = "Fist";
    std::string ProjectileName = "Fireball";
    std::string CharColor = "Original";

    // Derived stats: UpdateStats rebuilds them all.
    int STR = 0;
    int DEX = 0;
    int CON = 0;
    int INT = 0;
    int WIS = 0;
    int Damage = 0;
    int SkillDamage = 0;
    int Defense = 0;
    int Dodge = 0;
    int Crit = 0;

    // Merge and the Base values lie outside the group that UpdateStats rebuilds. A lasting change
    // belongs here, since one made to STR or Damage is lost at the next rebuild.
    int Merge = 0;
    int BaseStr = 0;
    int BaseDex = 0;
    int BaseCon = 0;
    int BaseInt = 0;
    int BaseWis = 0;
    int BaseGrowth = 0;
    /// Element 0 is the damage type that counts in combat; the others were learned from scrolls.
    std::vector<std::string> Strong = {"Fist", "", "", "", "", "", ""};
    // Laid out like Strong: the type in force at element 0, then six learned ones, with empty text
    // for a free place.
    std::vector<std::string> Weak = {"Fist", "", "", "", "", "", ""};
    int IceResistance = 0;
    int FireResistance = 0;
    int PoisonResistance = 0;
    int LightningResistance = 0;

    // The shown and the equipped skills are indexes into LearnedSkills, whose element 0 stays empty and means none.
    int ShowSkill1 = 0;
    int ShowSkill2 = 0;
    // Slot 1 is the active skill, 2 to 4 are legendary and 5 to 9 passive. If slot 1 holds 7, its
    // skill is LearnedSkills[7]; 0 leads to the empty element 0. Moving entries within
    // LearnedSkills therefore changes what is equipped, unless these indexes are moved too.
    std::vector<int> EquippedSkills = std::vector<int>(SkillSlots + 1);
    std::vector<std::string> LearnedSkills = std::vector<std::string>(LearnedSkillSlots + 1);

    // Six elements for slots 1 to 5, and the same for Debuffs.
    std::vector<std::string> Buffs = std::vector<std::string>(StatusSlots + 1);
    std::vector<std::string> Debuffs = std::vector<std::string>(StatusSlots + 1);
    // Tiers count from 0, so this list has exactly five elements, without the spare one of the
    // slot lists.
    std::vector<std::string> Drops = std::vector<std::string>(DropTiers);
    /// The roll that wins drop tier 4.
    int IdentRate = 990;
    /// The roll that wins drop tier 3.
    int RareRate = 995;
    std::string AttackSound;
    std::string DieSound;
    std::string WalkSound;
    // FreshArray fills element 0 as well, so every element is a record, and an empty equipment
    // slot is a blank item instead of a null pointer.
    std::vector<Ref<ItemData>> EquippedItems = FreshArray<ItemData>(EquipmentSlots + 1);
    std::vector<Ref<QuestData>> HeroQuests = FreshArray<QuestData>(QuestListLength);

    // True for a newly made record, which is how an unused roster or battle slot looks. Element 0
    // of those lists is null and must not be asked.
    bool IsBlank() const { return ImageName.empty(); }
    // Reads the first drop tier only: a record whose tier 0 is empty counts as no monster, even if
    // higher tiers are filled. The list must keep at least one element.
    bool IsMonster() const { return !Drops[0].empty(); }
    /// The name of the skill equipped in a slot; empty when there is none.
    const std::string& SkillInSlot(int slot) const { return LearnedSkills[EquippedSkills[slot]]; }

    static constexpr const char* ClassName = "CharacterData";
    // Follows the order of declaration and includes the derived stats, so they are stored too. A
    // new field is neither saved nor loaded until it is added here.
    static void ListFields(auto& fields) {
        fields.Add("ImageName", &CharacterData::ImageName);
        fields.Add("Position", &CharacterData::Position);
        fields.Add("StartPosition", &CharacterData::StartPosition);
        fields.Add("TurnOver", &CharacterData::TurnOver);
        fields.Add("FacingRight", &CharacterData::FacingRight);
        fields.Add("Progress", &CharacterData::Progress);
        fields.Add("SideAreas", &CharacterData::SideAreas);
        fields.Add("Name", &CharacterData::Name);
        fields.Add("Level", &CharacterData::Level);
        fields.Add("CurHP", &CharacterData::CurHP);
        fields.Add("MaxHP", &CharacterData::MaxHP);
        fields.Add("CurMP", &CharacterData::CurMP);
        fields.Add("MaxMP", &CharacterData::MaxMP);
        fields.Add("MoveRange", &CharacterData::MoveRange);
        fields.Add("AttackRange", &CharacterData::AttackRange);
        fields.Add("Experience", &CharacterData::Experience);
        fields.Add("DamageType", &CharacterData::DamageType);
        fields.Add("ProjectileName", &CharacterData::ProjectileName);
        fields.Add("CharColor", &CharacterData::CharColor);
        fields.Add("STR", &CharacterData::STR);
        fields.Add("DEX", &CharacterData::DEX);
        fields.Add("CON", &CharacterData::CON);
        fields.Add("INT", &CharacterData::INT);
        fields.Add("WIS", &CharacterData::WIS);
        fields.Add("Damage", &CharacterData::Damage);
        fields.Add("SkillDamage", &CharacterData::SkillDamage);
        fields.Add("Defense", &CharacterData::Defense);
        fields.Add("Dodge", &CharacterData::Dodge);
        fields.Add("Crit", &CharacterData::Crit);
        fields.Add("Merge", &CharacterData::Merge);
        fields.Add("BaseStr", &CharacterData::BaseStr);
        fields.Add("BaseDex", &CharacterData::BaseDex);
        fields.Add("BaseCon", &CharacterData::BaseCon);
        fields.Add("BaseInt", &CharacterData::BaseInt);
        fields.Add("BaseWis", &CharacterData::BaseWis);
        fields.Add("BaseGrowth", &CharacterData::BaseGrowth);
        fields.Add("Strong", &CharacterData::Strong);
        fields.Add("Weak", &CharacterData::Weak);
        fields.Add("IceResistance", &CharacterData::IceResistance);
        fields.Add("FireResistance", &CharacterData::FireResistance);
        fields.Add("PoisonResistance", &CharacterData::PoisonResistance);
        fields.Add("LightningResistance", &CharacterData::LightningResistance);
        fields.Add("ShowSkill1", &CharacterData::ShowSkill1);
        fields.Add("ShowSkill2", &CharacterData::ShowSkill2);
        fields.Add("EquippedSkills", &CharacterData::EquippedSkills);
        fields.Add("LearnedSkills", &CharacterData::LearnedSkills);
        fields.Add("Buffs", &CharacterData::Buffs);
        fields.Add("Debuffs", &CharacterData::Debuffs);
        fields.Add("Drops", &CharacterData::Drops);
        fields.Add("IdentRate", &CharacterData::IdentRate);
        fields.Add("RareRate", &CharacterData::RareRate);
        fields.Add("AttackSound", &CharacterData::AttackSound);
        fields.Add("DieSound", &CharacterData::DieSound);
        fields.Add("WalkSound", &CharacterData::WalkSound);
        fields.Add("EquippedItems", &CharacterData::EquippedItems);
        fields.Add("HeroQuests", &CharacterData::HeroQuests);
    }
};

} // namespace ombrekin

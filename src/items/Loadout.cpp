/*
 * Works out which learned skills a hero may put into which slot, and which damage types can be
 * swapped into force. Candidates is the chooser's source: skill slots go through FittingSkills,
 * and the two match-up choices through Alternatives. Equipped combined skills widen what fits the
 * passive slots, so removing one calls for DropSkillsCombinedBy to clear what depended on it. Slot
 * numbers run upward from active through legendary to passive.
 */
#include "items/Loadout.h"

#include "core/Combatant.h"
#include "core/records/CharacterData.h"
#include "rules/ActiveSkills.h"
#include "rules/Table.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>

namespace ombrekin {
namespace {

/// While it is equipped, the active skills that it combines fit the passive slots.
struct CombinedSkill {
    std::string_view Name;
    // Picks out the skills to drop from the passive slots when this one goes.
    SkillKind Kind;
    std::span<const std::string_view> Combines;
};

constexpr auto Enhancements = std::to_array<std::string_view>(
    {"Enhance Attack", "Enhance HP", "Enhance Critical", "Enhance Defense", "Enhance Spellpower", "Regeneration"});
constexpr auto Decays = std::to_array<std::string_view>(
    {"Decay Attack", "Decay HP", "Decay Critical", "Decay Defense", "Decay Spellpower", "Decay Healing", "Examine"});
constexpr auto CombinedSkills = std::to_array<CombinedSkill>({
    {"Combined Enhance", SkillKind::Buff, Enhancements},
    {"Combined Decay", SkillKind::Debuff, Decays},
});

// Has to split the slots at the same bounds as CategoryOfSlot, or IsSlotOpen would count from the
// wrong place.
int FirstSlotOfCategory(int slot) {
    if (slot >= FirstPassiveSlot)
        return FirstPassiveSlot;
    return slot >= FirstLegendarySlot ? FirstLegendarySlot : ActiveSkillSlot;
}

/// The learned skills that fit the slot, whether they are equipped or not.
std::vector<std::string> FittingSkills(const CharacterData& hero, int slot) {
    const SkillCategory category = CategoryOfSlot(slot);
    std::vector<std::string> skills;
    // Copies in learned order and keeps duplicates, which IsSlotOpen and Candidates both count on.
    const auto gather = [&](auto fits) { std::ranges::copy_if(hero.LearnedSkills, std::back_inserter(skills), fits); };

    gather([category](const std::string& skill) { return SkillCategoryOf(skill) == category; });
    for (const CombinedSkill& combined : CombinedSkills) {
        if (category == SkillCategory::Passive && HasSkillEquipped(hero, combined.Name))
            gather([&combined](const std::string& skill) { return IsAmong(skill, combined.Combines); });
    }
    return skills;
}

std::vector<std::string> Alternatives(const std::vector<std::string>& damageTypes) {
    // The first entry is the type in force, so the list must not be empty. Blank entries are not
    // offered.
    std::vector<std::string> alternatives(damageTypes.begin() + 1, damageTypes.end());
    std::erase(alternatives, "");
    return alternatives;
}

} // namespace

SkillCategory CategoryOfSlot(int slot) {
    if (slot >= FirstPassiveSlot)
        return SkillCategory::Passive;
    return slot >= FirstLegendarySlot ? SkillCategory::Legendary : SkillCategory::Active;
}

int FilledSkillSlots(const CharacterData& hero, int firstSlot) {
    const auto& slots = hero.EquippedSkills;
    return static_cast<int>(
        std::count_if(slots.begin() + firstSlot, slots.end(), [](int skill) { return skill != 0; }));
}

bool IsSlotOpen(const CharacterData& hero, int slot) {
    // The third slot of a category is 2 past its first, so it opens with 3 fitting skills.
    return std::ssize(FittingSkills(hero, slot)) > slot - FirstSlotOfCategory(slot);
}

int LearnedIndex(const CharacterData& hero, std::string_view skill) {
    // Searches from the end, so of two copies the later one is found. Position 0 is where the
    // search gives up, and it isn't compared with the name.
    int index = skill.empty() ? 0 : static_cast<int>(hero.LearnedSkills.size()) - 1;
    while (index > 0 && hero.LearnedSkills[index] != skill)
        --index;
    return index;
}

std::vector<std::string> Candidates(const CharacterData& hero, int slot) {
    if (slot > SkillSlots)
        return Alternatives(slot == StrongChoice ? hero.Strong : hero.Weak);

    // A skill that was learned twice may be equipped twice, so each slot uses up one copy.
    std::vector<std::string> skills = FittingSkills(hero, slot);
    for (int filled = 1; filled <= SkillSlots; ++filled) {
        // Erases one copy for each slot that holds the skill, including the slot being chosen for.
        // With two copies learned and one equipped, one is still offered.
        if (const auto copy = std::ranges::find(skills, hero.SkillInSlot(filled)); copy != skills.end())
            skills.erase(copy);
    }
    return skills;
}

void SwapInMatchUp(std::vector<std::string>& damageTypes, std::string_view chosen) {
    // Copied first, because `chosen` may be a view of a string in this very list, which the next
    // line overwrites.
    const std::string incoming(chosen);
    // The old type takes the chosen one's place: Fire, Ice, Axe with Ice chosen becomes Ice, Fire,
    // Axe. A type that is not in the list would push the old one out of it for good.
    std::replace(damageTypes.begin() + 1, damageTypes.end(), incoming, damageTypes.front());
    damageTypes.front() = incoming;
}

void DropSkillsCombinedBy(CharacterData& hero, std::string_view skill) {
    const CombinedSkill* combined = FindByName(CombinedSkills, skill);
    if (!combined)
        return;
    for (int slot = FirstPassiveSlot; slot <= LastPassiveSlot; ++slot) {
        // Goes by the kind of skill rather than the list it combines: "Combined Enhance" clears
        // buffs, "Combined Decay" clears debuffs. A 0 marks the slot as empty.
        if (ActiveSkillOf(hero.SkillInSlot(slot)).Kind == combined->Kind)
            hero.EquippedSkills[slot] = 0;
    }
}

} // namespace ombrekin

#pragma once

#include "core/records/Slots.h"
#include "rules/Skills.h"

#include <string>
#include <string_view>
#include <vector>

namespace ombrekin {

struct CharacterData;

inline constexpr std::string_view DualWield = "Dual Wield";

// The skill chooser also picks the damage types that a hero is strong and weak against, as if they were two more slots.
inline constexpr int StrongChoice = SkillSlots + 1;
inline constexpr int WeakChoice = SkillSlots + 2;

// The values of UISystem::Show: which of the side panel's two skills the next tap on a slot picks.
inline constexpr int PickingNone = 0;
inline constexpr int PickingFirst = 1;
inline constexpr int PickingSecond = 2;

SkillCategory CategoryOfSlot(int slot);
/// Filled skill slots from `firstSlot` on.
int FilledSkillSlots(const CharacterData& hero, int firstSlot);
/// A slot opens once the hero has learned enough skills to fill it and those of its category before it.
bool IsSlotOpen(const CharacterData& hero, int slot);
/// The place among the learned skills; 0 for one not learned.
int LearnedIndex(const CharacterData& hero, std::string_view skill);

/// What the chooser offers for a skill slot, StrongChoice or WeakChoice.
std::vector<std::string> Candidates(const CharacterData& hero, int slot);

/// Brings one of the alternatives in Strong or Weak into force; the type that was in force becomes an alternative.
void SwapInMatchUp(std::vector<std::string>& damageTypes, std::string_view chosen);
/// Empties the passive slots that only a combined skill let the hero fill. Any other skill holds none open.
void DropSkillsCombinedBy(CharacterData& hero, std::string_view skill);

} // namespace ombrekin

#pragma once

#include "core/records/CharacterData.h"

#include <string>
#include <string_view>
#include <vector>

namespace ombrekin {

// The two values of AttackRange, in steps.
inline constexpr int MeleeRange = 1;
inline constexpr int ShootingRange = 2;

// What a combatant has equipped and what affects it.

bool HasSkillEquipped(const CharacterData& character, std::string_view skill);
/// In slot order, with an empty name for each empty slot.
std::vector<std::string> EquippedSkillNames(const CharacterData& character);

/// Whether a character's Buffs, or its Debuffs, hold the status. Nobody holds the empty name.
bool HasStatus(const std::vector<std::string>& statuses, std::string_view status);
/// As a buff or as a debuff.
bool HasStatus(const CharacterData& character, std::string_view status);
/// Slot by slot, the buff before the debuff, without the empty ones.
std::vector<std::string> StatusNames(const CharacterData& character);

/// A status is held only once. When all slots are taken, the oldest gives way.
void AddStatus(std::vector<std::string>& statuses, std::string_view status);
/// The later ones move up.
void RemoveStatus(std::vector<std::string>& statuses, std::string_view status);

} // namespace ombrekin

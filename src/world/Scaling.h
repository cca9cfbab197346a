#pragma once

#include "core/records/CharacterData.h"
#include "engine/Random.h"

// What its level and the difficulty make of a monster.
namespace ombrekin {

/// Turns a record from the catalogue into a monster of that level, before its passive skills count.
void ScaleMonster(CharacterData& monster, int level, int difficulty, engine::Random& random);

/// Takes away the skills that it is too young for. On an account set to Normal it never has its third.
void WithholdSkills(CharacterData& monster, int accountDifficulty);

/// Unequips and forgets a learned skill. One that is equipped nowhere stays learned.
void ForgetSkill(CharacterData& character, int skillNumber);

/// The stats that ScaleMonster derives.
void CopyDerivedStats(const CharacterData& from, CharacterData& to);

} // namespace ombrekin

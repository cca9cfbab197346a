#pragma once

#include "core/records/GameData100.h"

namespace ombrekin {

/// The experience that takes a hero from `level` to the next.
int LevelRequirement(int level);

/// What a monster is worth where the party now is, before skills.
int MonsterWorth(int monsterLevel, const GameData100& account);

/// What "Group Experience" adds to the multiplier; 0 when nobody in the party has it equipped.
double GroupExperienceBonus(const GameData100& account);

/// What each hero earns for a kill.
int KillExperience(int monsterLevel, const GameData100& account);

/// The act, 1..5, that a hero's campaign progress lies in.
int ActOfProgress(int progress);

} // namespace ombrekin

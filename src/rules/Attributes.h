#pragma once

#include "core/records/CharacterData.h"

#include <array>

// How heroes and monsters alike grow with their level.
namespace ombrekin {

struct Attribute {
    int CharacterData::*Base;
    int CharacterData::*Grown;
};

inline constexpr std::array<Attribute, 5> Attributes{{
    {&CharacterData::BaseStr, &CharacterData::STR},
    {&CharacterData::BaseDex, &CharacterData::DEX},
    {&CharacterData::BaseCon, &CharacterData::CON},
    {&CharacterData::BaseInt, &CharacterData::INT},
    {&CharacterData::BaseWis, &CharacterData::WIS},
}};

inline constexpr std::array ResistanceFields{&CharacterData::IceResistance, &CharacterData::FireResistance,
                                             &CharacterData::PoisonResistance, &CharacterData::LightningResistance};
/// In percent: nobody is immune.
inline constexpr int MaxResistance = 99;

/// The points of DEX that give one percent of dodge and of critical chance.
inline constexpr int DexPerPercent = 20;

/// What an attribute gains each level on top of the character's own growth.
int GrowthStep(int baseAttribute);

/// The factor from CON to HP and from WIS to MP.
int LevelMultiplier(int level, bool monster);

/// Sets the five attributes from their bases, the growth and the level.
void GrowAttributes(CharacterData& character);

} // namespace ombrekin

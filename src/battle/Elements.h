#pragma once

#include "core/records/CharacterData.h"

#include <string_view>

namespace ombrekin {

/// A kind of damage that resistance lessens, where physical damage meets defense.
struct Element {
    std::string_view Name;
    int CharacterData::*Resistance;
    /// The skill that turns basic attacks into this element.
    std::string_view Conversion;
    /// The skill that halves the victim's resistance.
    std::string_view Vulnerability;
    std::string_view Mastery;
    /// In an answer, the vulnerability also halves what gets through.
    bool HalvesAnswers;
};

/// Of several conversions that a character has, the earliest here counts.
inline constexpr Element Elements[] = {
    {"Poison", &CharacterData::PoisonResistance, "Convert Poison", "Poison Vulnerability", "Poison Mastery", false},
    {"Lightning", &CharacterData::LightningResistance, "Convert Lightning", "Lightning Vulnerability",
     "Lightning Mastery", false},
    {"Fire", &CharacterData::FireResistance, "Convert Fire", "Fire Vulnerability", "Fire Mastery", true},
    {"Ice", &CharacterData::IceResistance, "Convert Ice", "Ice Vulnerability", "Ice Mastery", true},
};

} // namespace ombrekin

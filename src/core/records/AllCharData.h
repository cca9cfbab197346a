#pragma once

#include "core/records/CharacterData.h"
#include "core/records/Ref.h"
#include "core/records/Slots.h"

#include <string>
#include <vector>

namespace ombrekin {

/// The two sides of the current battle. Never stored.
struct AllCharData {
    /// The roster's own records, so that what happens in battle happens to the roster.
    std::vector<Ref<CharacterData>> Hero = FreshSlots<CharacterData>(PartySlots);
    std::vector<Ref<CharacterData>> Enemy = FreshSlots<CharacterData>(EnemySlots);
    /// "Hero" or "Enemy".
    std::string ActiveSide = "Enemy";
    /// The battle slot of the acting character.
    int ActiveChar = 1;
};

} // namespace ombrekin

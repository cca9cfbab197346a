#pragma once

#include "core/records/CharacterData.h"
#include "core/records/Ref.h"
#include "core/records/Slots.h"

#include <string>
#include <vector>

namespace ombrekin {

/// A party sent to the arena or received from it.
struct ArenaData {
    int PartyRating = 0;
    std::string AccountName;
    /// The party's heroes, in party order.
    std::vector<Ref<CharacterData>> Enemy = FreshSlots<CharacterData>(PartySlots);

    static constexpr const char* ClassName = "ArenaData";
    static void ListFields(auto& fields) {
        fields.Add("PartyRating", &ArenaData::PartyRating);
        fields.Add("AccountName", &ArenaData::AccountName);
        fields.Add("Enemy", &ArenaData::Enemy);
    }
};

} // namespace ombrekin

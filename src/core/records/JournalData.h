#pragma once

#include "core/records/Slots.h"

#include <string>
#include <vector>

namespace ombrekin {

/// A page of the bestiary.
struct JournalData {
    std::string Name;
    /// False on the page of a hero class.
    bool Monster = true;
    /// The skills or drops seen so far.
    std::vector<std::string> Entry = std::vector<std::string>(JournalEntrySlots + 1);

    bool IsBlank() const { return Name.empty(); }

    static constexpr const char* ClassName = "JournalData";
    static void ListFields(auto& fields) {
        fields.Add("Name", &JournalData::Name);
        fields.Add("Monster", &JournalData::Monster);
        fields.AddLedByNull("Entry", &JournalData::Entry);
    }
};

} // namespace ombrekin

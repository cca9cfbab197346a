/*
 * Holds one quest's text, progress and reward, and lists them for storage.
 */
#pragma once

#include <string>

namespace ombrekin {

/// A quest or a bounty.
struct QuestData {
    std::string Name;
    /// The reward has been taken.
    bool Complete = false;
    int Progress = 0;
    // Reaching this does not set Complete: 10 of 10 with Complete still false is a finished quest
    // whose reward is waiting.
    int FinalProgress = 10;
    std::string Description;
    std::string Reward;

    // An unused place in a quest list is a record without a name.
    bool IsBlank() const { return Name.empty(); }

    static constexpr const char* ClassName = "QuestData";
    static void ListFields(auto& fields) {
        fields.Add("Name", &QuestData::Name);
        fields.Add("Complete", &QuestData::Complete);
        fields.Add("Progress", &QuestData::Progress);
        fields.Add("FinalProgress", &QuestData::FinalProgress);
        fields.Add("Description", &QuestData::Description);
        fields.Add("Reward", &QuestData::Reward);
    }
};

} // namespace ombrekin

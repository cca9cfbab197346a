#include "core/GameSystem.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"

#include <algorithm>

// Page 0, and slot 0 of each page, take whatever finds no room. They are never searched.
namespace ombrekin {

void UtilSystem::AddJournal(std::string_view CharName, bool IsMonster, std::string_view EntryName) {
    const auto& pages = GameState->AccountData->Journal;
    int page = GetJournalLoc(CharName);
    if (page == 0) {
        page = GetJournalLoc("");
        pages[page]->Name = CharName;
        pages[page]->Monster = IsMonster;
    }
    if (!EntryName.empty() && GetEntryLoc(EntryName, page) == 0)
        pages[page]->Entry[GetEntryLoc("", page)] = EntryName;
}

int UtilSystem::GetJournalLoc(std::string_view CharName) const {
    const auto& pages = GameState->AccountData->Journal;
    const auto page = std::ranges::find(pages.begin() + 1, pages.end(), CharName, &JournalData::Name);
    return page == pages.end() ? 0 : static_cast<int>(page - pages.begin());
}

int UtilSystem::GetEntryLoc(std::string_view EntryName, int JournalLoc) const {
    const auto& entries = GameState->AccountData->Journal[JournalLoc]->Entry;
    const auto entry = std::find(entries.begin() + 1, entries.end(), EntryName);
    return entry == entries.end() ? 0 : static_cast<int>(entry - entries.begin());
}

} // namespace ombrekin

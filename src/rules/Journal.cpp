/*
 * Records which characters, skills and drops the player has met. AddJournal finds the character's
 * page, or claims the first blank one, and then adds the entry to a blank slot if the page lacks
 * it. A search result of 0 means not found.
 */
#include "core/GameSystem.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "rules/Table.h"

// Page 0, and slot 0 of each page, take whatever finds no room. They are never searched.
namespace ombrekin {

void UtilSystem::AddJournal(std::string_view CharName, bool IsMonster, std::string_view EntryName) {
    const auto& pages = GameState->AccountData->Journal;
    int page = GetJournalLoc(CharName);
    if (page == 0) {
        // Searching for an empty name finds a blank page.
        page = GetJournalLoc("");
        pages[page]->Name = CharName;
        pages[page]->Monster = IsMonster;
    }
    // An entry already on the page is not written twice, and an empty entry name just opens the
    // page.
    if (!EntryName.empty() && GetEntryLoc(EntryName, page) == 0)
        pages[page]->Entry[GetEntryLoc("", page)] = EntryName;
}

int UtilSystem::GetJournalLoc(std::string_view CharName) const {
    return SlotHolding(GameState->AccountData->Journal, CharName, &JournalData::Name);
}

int UtilSystem::GetEntryLoc(std::string_view EntryName, int JournalLoc) const {
    return SlotHolding(GameState->AccountData->Journal[JournalLoc]->Entry, EntryName);
}

} // namespace ombrekin

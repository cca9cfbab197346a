/*
 * Starts the weekly quests over when the week changes, and rebuilds quest lists from the catalogue
 * without losing progress. UpdateWeeklyDate compares the mark of the current week with the one
 * stored in the account. Only a readable stored mark that differs leads to a reset, a redraw and a
 * save.
 */
#include "core/GameSystem.h"
#include "core/RecordStreams.h"
#include "core/SaveSystem.h"
#include "core/UtilSystem.h"
#include "core/Week.h"
#include "core/records/GameData100.h"
#include "items/QuestLists.h"
#include "items/QuestSystem.h"
#include "rules/Quests.h"

#include <utility>

namespace ombrekin {
namespace {

bool IsWeekly(int position) {
    return position >= FirstWeeklyQuestSlot && position <= LastWeeklyQuestSlot;
}

/// Replaces the list by a fresh one that has the same progress.
void Rebuild(QuestList& quests, QuestList fresh) {
    const QuestList before = ExtensionMethods::DeepClone(quests);
    quests = std::move(fresh);
    // Old and new quests are matched by position, not by key, so both lists need QuestListLength
    // entries in the same order.
    for (int position = 0; position < QuestListLength; ++position) {
        quests[position]->Progress = before[position]->Progress;
        quests[position]->Complete = before[position]->Complete;
    }
}

} // namespace

void QuestSystem::UpdateWeeklyDate() {
    const auto now = engine::ParseDateTime(GameState->CollectTime);
    if (!now)
        return;
    const engine::DateTime mark = WeeklyMark(*now);
    const auto storedMark = engine::ParseDateTime(GameState->AccountData->WeeklyReset);
    // A stored mark that is missing or unreadable is never equal, so it gets past this test and is
    // written below.
    if (storedMark == mark)
        return;

    if (storedMark)
        ResetWeeklyQuests();
    // Stored before the redraw, because UpdateQuests asks for the time again; another check then
    // finds equal marks and stops.
    GameState->AccountData->WeeklyReset = engine::FormatDateTime(mark);
    if (storedMark) {
        UpdateQuests("Character", 1, false);
        GameState->SaveSys->SaveGame();
    }
}

void QuestSystem::ResetWeeklyQuests() {
    // Comes first, while the account still holds last week's quests.
    GameState->SaveSys->BackupSave();
    for (int position = FirstWeeklyQuestSlot; position <= LastWeeklyQuestSlot; ++position)
        GameState->AccountData->AccountQuests[position] = MakeAccountQuest(position, 1);
    // An open offer knows its quest by position. Accepting it now would pay last week's reward and
    // mark the new quest as rewarded.
    if (offer_ && offer_->OfAccount && IsWeekly(offer_->Position))
        WithdrawOffer();
    GameState->UtilSys->ShowMessage("Weekly Quests have Been Reset");
}

void QuestSystem::ResetQuests() {
    GameData100& account = *GameState->AccountData;
    Rebuild(account.AccountQuests, SetOriginalQuests(true, false));
    for (int slot = 1; slot <= PartySlots; ++slot) {
        // Index 0 marks an empty place in the party.
        if (account.PartyIndex[slot] == 0)
            continue;
        QuestList& quests = account.Hero[account.PartyIndex[slot]]->HeroQuests;
        Rebuild(quests, SetOriginalQuests(false, false));
        for (const Ref<QuestData>& quest : quests) {
            // The rebuilt quest can have another goal than the one that was met. A quest completed
            // at 5 whose goal is now 8 is set to 8.
            if (quest->Complete)
                quest->Progress = quest->FinalProgress;
        }
    }
}

} // namespace ombrekin

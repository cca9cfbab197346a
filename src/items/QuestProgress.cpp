/*
 * Raises, looks up and creates the quests that the account and the party's heroes hold. A raise
 * goes to every one of those lists, while a lookup stops at the first list that has the key. When
 * two heroes share a quest, a reader therefore sees the progress of the lower slot.
 */
#include "core/GameSystem.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "items/QuestLists.h"
#include "items/QuestSystem.h"
#include "rules/Quests.h"

namespace ombrekin {
namespace {

/// The account's quests come first, then those of the heroes in slot order.
const QuestData* FindPartyQuest(const GameSystem& game, std::string_view key) {
    const QuestData* quest = FindQuest(game.AccountData->AccountQuests, key);
    for (int slot = 1; slot <= PartySlots && !quest; ++slot)
        quest = FindQuest(game.UtilSys->BattleHero(slot).HeroQuests, key);
    return quest;
}

} // namespace

void QuestSystem::SetQuestProgress(std::string_view QuestName, int NewProgress) {
    for (int slot = 1; slot <= PartySlots; ++slot)
        AdvanceHeroQuest(GameState->UtilSys->BattleHero(slot).HeroQuests, QuestName, NewProgress);
    AdvanceAccountQuest(GameState->AccountData->AccountQuests, QuestName, NewProgress);
}

int QuestSystem::GetQuestProgress(std::string_view QuestName) const {
    const QuestData* quest = FindPartyQuest(*GameState, QuestName);
    // An unknown key reads as 0, just like a quest that has not been started.
    return quest ? quest->Progress : 0;
}

bool QuestSystem::GetQuestCompleted(std::string_view QuestName) const {
    const QuestData* quest = FindPartyQuest(*GameState, QuestName);
    return quest && quest->Complete;
}

std::vector<Ref<QuestData>> QuestSystem::SetOriginalQuests(bool Account, bool Completed) {
    // Both makers must keep the same signature, because the conditional needs one common type.
    const auto make = Account ? MakeAccountQuest : MakeHeroQuest;
    QuestList quests;
    for (int position = 0; position < QuestListLength; ++position)
        quests.push_back(make(position, Completed ? ClaimedProgress : 0));
    return quests;
}

void QuestSystem::SetNewAccountQuests() {
    QuestList& quests = GameState->AccountData->AccountQuests;
    // Only the first entry is tested: if it is blank, the whole list is replaced. front() needs a
    // list that has at least one entry.
    if (quests.front()->IsBlank())
        quests = SetOriginalQuests(true, false);
}

int QuestSystem::GetAliveHero() const {
    for (int slot = 1; slot <= PartySlots; ++slot) {
        if (!GameState->UtilSys->BattleHero(slot).IsBlank())
            return slot;
    }
    // With every slot blank the leader's slot is the answer, so callers always get a slot number.
    return LeaderSlot;
}

} // namespace ombrekin

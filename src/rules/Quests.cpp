#include "rules/Quests.h"

#include "core/GameSystem.h"
#include "core/StoryAreaData.h"
#include "items/QuestSystem.h"

namespace ombrekin {

Ref<QuestData> StoryAreaData::UpdateQuestInfo(int QuestNum, bool Account, int Progress) {
    return Account ? MakeAccountQuest(QuestNum, Progress) : MakeHeroQuest(QuestNum, Progress);
}

Ref<QuestData> StoryAreaData::GetBounty() {
    return DrawBounty(GameState->Random);
}

void StoryAreaData::CheckMonsterQuest(std::string_view QuestName, std::string_view MonsterSpecific) {
    constexpr int oneMore = 0;
    // Advancing a quest replaces its record, and the keys may be views into it.
    const std::string family{QuestName};
    const std::string exactName{MonsterSpecific};
    QuestSystem& quests = *GameState->QuestSys;
    quests.SetQuestProgress(family, oneMore);
    if (!exactName.empty())
        quests.SetQuestProgress(exactName, oneMore);
    quests.SetBountyProgress(family, oneMore);
}

} // namespace ombrekin

/*
 * Finds quests by name, moves their progress on and tells which have a reward waiting. A quest's
 * position in its list also tells the quest makers which quest to build, so the entries must keep
 * their order. Once progress reaches its final value, IsFinished holds until MarkRewarded ends it.
 */
#include "items/QuestLists.h"

#include "engine/Saturate.h"
#include "rules/Quests.h"

#include <algorithm>

namespace ombrekin {
namespace {

std::optional<int> FirstPosition(const QuestList& quests, auto matches) {
    const auto quest = std::ranges::find_if(quests, [&](const Ref<QuestData>& entry) { return matches(*entry); });
    if (quest == quests.end())
        return std::nullopt;
    return static_cast<int>(quest - quests.begin());
}

std::optional<int> PositionOf(const QuestList& quests, std::string_view key) {
    return FirstPosition(quests, [key](const QuestData& quest) { return !quest.IsBlank() && quest.Name == key; });
}

int Target(const QuestData& quest, int progress) {
    // A progress of 0 means one step more than now; another number is the new total, not an amount
    // to add. The addition saturates instead of overflowing.
    return progress != 0 ? progress : engine::SatAdd(quest.Progress, 1);
}

} // namespace

const QuestData* FindQuest(const QuestList& quests, std::string_view key) {
    const auto position = PositionOf(quests, key);
    // The list keeps ownership, and AdvanceAccountQuest replaces its entries, so don't hold this
    // pointer across such a call.
    return position ? quests[*position].get() : nullptr;
}

void AdvanceHeroQuest(QuestList& quests, std::string_view key, int progress) {
    const auto position = PositionOf(quests, key);
    if (!position)
        return;
    QuestData& quest = *quests[*position];
    const int target = Target(quest, progress);
    if (target > quest.Progress || target > quest.FinalProgress) {
        // Stored progress stops at the final value, while the description is built from the target
        // before that cap: at 10 of 10, one more step stores 10 but describes 11. The rest of the
        // record stays.
        quest.Progress = std::min(target, quest.FinalProgress);
        quest.Description = MakeHeroQuest(*position, target)->Description;
    }
}

void AdvanceAccountQuest(QuestList& quests, std::string_view key, int progress) {
    const auto position = PositionOf(quests, key);
    if (!position)
        return;
    Ref<QuestData>& quest = quests[*position];
    const int target = Target(*quest, progress);
    // Unlike a hero quest, the whole record is replaced, and a target past the final value is
    // ignored rather than capped.
    if (target > quest->Progress && target <= quest->FinalProgress)
        quest = MakeAccountQuest(*position, target);
}

bool IsFinished(const QuestData& quest) {
    return !quest.IsBlank() && !quest.Complete && quest.Progress >= quest.FinalProgress;
}

std::optional<int> FirstFinished(const QuestList& quests) {
    return FirstPosition(quests, IsFinished);
}

void MarkRewarded(QuestData& quest) {
    // With this set, IsFinished turns false, so FirstFinished moves on to the next quest and the
    // reward isn't offered again.
    quest.Complete = true;
    quest.Progress = ClaimedProgress;
}

} // namespace ombrekin

#pragma once

#include "core/records/Ref.h"

#include <optional>
#include <string_view>
#include <vector>

namespace ombrekin {

struct QuestData;

/// A hero's quests or the account's, each at its place in the catalogue. No key is on a list twice.
using QuestList = std::vector<Ref<QuestData>>;

/// Null when no quest has the key. A blank entry has none, so the empty key finds nothing.
const QuestData* FindQuest(const QuestList& quests, std::string_view key);

// These raise the quest with that key to `progress`, or by one step for 0. Progress never falls.

/// Stops at the goal, and keeps the hero's own reward.
void AdvanceHeroQuest(QuestList& quests, std::string_view key, int progress);
/// Ignores a progress that lies past the goal.
void AdvanceAccountQuest(QuestList& quests, std::string_view key, int progress);

/// The goal is reached and the reward is waiting.
bool IsFinished(const QuestData& quest);
/// The position of the first finished quest.
std::optional<int> FirstFinished(const QuestList& quests);
void MarkRewarded(QuestData& quest);

} // namespace ombrekin

#pragma once

#include "core/records/QuestData.h"
#include "core/records/Ref.h"
#include "engine/Random.h"

// A quest's progress is its count plus 1, and 0 is taken as 1. A bounty counts from 0.
namespace ombrekin {

inline constexpr int AccountQuestCount = 21;
inline constexpr int HeroQuestCount = 50;
inline constexpr int HeroQuestsPerAct = 10;

/// The progress of a quest whose reward has been taken.
inline constexpr int ClaimedProgress = 999;

/// The hero quests whose rewards are drawn for each recruit.
inline constexpr int GrimReaperQuest = 9;
inline constexpr int NecromancerQuest = 19;

/// A number outside the catalogue gives a blank quest.
Ref<QuestData> MakeAccountQuest(int number, int progress);
Ref<QuestData> MakeHeroQuest(int number, int progress);

Ref<QuestData> DrawBounty(engine::Random& random);

} // namespace ombrekin

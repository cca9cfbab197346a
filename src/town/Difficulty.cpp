/*
 * Turns a difficulty number into its name and suggests the highest difficulty whose benchmark the
 * party outrates. RecommendDifficulty takes the top hero level in the party, rates the same
 * monster at each difficulty through RatingToBeat, and compares the results with the party's
 * rating.
 */
#include "core/GameSystem.h"
#include "core/Party.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "engine/Saturate.h"
#include "world/Difficulties.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace ombrekin {
namespace {

constexpr std::string_view Yardstick = "Bloodthirsty Zombie";
constexpr double SafetyMargin = 1.85;

/// The rating that a party should beat: that of four such monsters, with a margin.
int RatingToBeat(const CharacterData& monster) {
    // With four slots, Damage 100 and Defense 60 give 640 / 10 = 64, which the margin raises to
    // 118.4 before the conversion to int.
    const int rating = engine::SatMul(engine::SatAdd(monster.Damage, monster.Defense), PartySlots) / 10;
    return engine::ToInt(rating * SafetyMargin);
}

} // namespace

// An override of 0 means the account's own difficulty.
std::string UtilSystem::GetDifficultyName(int OverrideDif) const {
    return std::string(DifficultyOf(OverrideDif != 0 ? OverrideDif : GameState->AccountData->Difficulty).Name);
}

std::string UtilSystem::RecommendDifficulty() const {
    int topLevel = 0;
    for (const Ref<CharacterData>& hero : PartyOf(*GameState->AccountData))
        topLevel = std::max(topLevel, hero->Level);

    const int rating = GetPartyRating();
    std::array<int, DifficultyCount + 1> toBeat{};
    int recommended = NormalDifficulty;
    for (int difficulty = 1; difficulty <= DifficultyCount; ++difficulty) {
        toBeat[difficulty] = RatingToBeat(*GameState->StoryAreaInfo->UpdateEnemyStats(Yardstick, topLevel, difficulty));
        // The comparison is strict and the loop does not stop at a failure, so the last difficulty
        // beaten wins.
        if (toBeat[difficulty] < rating)
            recommended = difficulty;
    }

    std::string text = GetDifficultyName(recommended);
    if (recommended > NormalDifficulty)
        text += fmt::format(" ({})", toBeat[recommended]);
    if (recommended < DifficultyCount)
        text += fmt::format("\n Next Difficulty ({})", toBeat[recommended + 1]);
    return text + fmt::format("\n(for Level {} Monsters)", topLevel);
}

} // namespace ombrekin

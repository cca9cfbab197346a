/*
 * Works out the daily yield of a producing building, and the amount and material of the collection
 * bonus.
 */
#include "town/Yields.h"

#include <algorithm>

namespace ombrekin {

int DailyYield(int level) {
    constexpr int firstYield = 10;
    constexpr int gainPerLevel = 5;
    constexpr int lastLevelWithGain = 9;
    // Level 4 yields 10 + 5 * 3 = 25. Levels below 1 count as 1, and from level 9 on it stays at
    // 50.
    return firstYield + gainPerLevel * (std::clamp(level, 1, lastLevelWithGain) - 1);
}

int ProductionBonusAmount(const GameData100& account) {
    int bestLevel = 1;
    for (const Producer& producer : Producers)
        bestLevel = std::max(bestLevel, account.BuildingLevels[producer.Index]);
    return DailyYield(bestLevel);
}

std::string_view DrawProductionBonusMaterial(engine::Random& random) {
    return random.Pick(Producers).Material;
}

} // namespace ombrekin

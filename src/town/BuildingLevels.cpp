/*
 * Holds the fixed tables of what building levels cost and bring, and answers questions about them.
 * FindPlan finds a building's plan, and LevelUpCost and BonusText then read it for a given level;
 * levels count from 1 while the arrays count from 0. Only the tavern changes the account, through
 * ApplyTavernUnlocks.
 */
#include "town/BuildingLevels.h"

#include "rules/Table.h"

#include <algorithm>

namespace ombrekin {
namespace {

// The length is spelled out, so a text too many does not compile, but one too few would leave an
// empty text at the end.
template <std::size_t Levels>
using Texts = std::array<std::string_view, Levels>;

// The first entry is the price of level 1, so a building at level 0 is raised for nothing.
constexpr std::array TenLevelCosts{0, 100, 200, 350, 500, 750, 1000, 1500, 2000, 2500};
constexpr std::array ThreeLevelCosts{0, 1000, 2500};

constexpr Texts<10> MillBonuses{"10 Wood Per Day", "15 Wood Per Day",     "20 Wood Per Day", "25 Wood Per Day",
                                "30 Wood Per Day", "35 Wood Per Day",     "40 Wood Per Day", "45 Wood Per Day",
                                "50 Wood Per Day", "Convert Wood to Gold"};
constexpr Texts<10> MineBonuses{"10 Iron Per Day", "15 Iron Per Day",     "20 Iron Per Day", "25 Iron Per Day",
                                "30 Iron Per Day", "35 Iron Per Day",     "40 Iron Per Day", "45 Iron Per Day",
                                "50 Iron Per Day", "Convert Iron to Gold"};
constexpr Texts<10> QuarryBonuses{"10 Stone Per Day", "15 Stone Per Day",     "20 Stone Per Day", "25 Stone Per Day",
                                  "30 Stone Per Day", "35 Stone Per Day",     "40 Stone Per Day", "45 Stone Per Day",
                                  "50 Stone Per Day", "Convert Stone to Gold"};
constexpr Texts<10> TavernBonuses{"Max 2 Party Members",  "Max 3 Party Members", "Max 4 Party Members",
                                  "Recruit More Heroes",  "Even More Heroes",    "More Difficulty Modes",
                                  "All Difficulty Modes", "Recruit Skill +1",    "Recruit Quest Skill +1",
                                  "Recruit Skill + 1"};
constexpr Texts<10> BlacksmithBonuses{"Use Scrolls",   "Merge for Efficiency", "Merge for Sockets", "Merge for Seal",
                                      "Expertise +1%", "Expertise +1%",        "Expertise +1%",     "Expertise +1%",
                                      "Expertise +1%", "Expertise +1%"};
constexpr Texts<10> JewelerBonuses{"Combine Shards", "Equip Gems",    "Combine Gems",  "Remove Sockets",
                                   "Expertise +1%",  "Expertise +1%", "Expertise +1%", "Expertise +1%",
                                   "Expertise +1%",  "Expertise +1%"};
constexpr Texts<3> BountyBonuses{"1 Max Bounty", "2 Max Bounties", "3 Max Bounties"};
constexpr Texts<3> AltarBonuses{"Sacrifice for Skills", "Sacrifice for Inherit", "Sacrifice for Stats"};

// Costs and Bonuses of a plan must be equally long, because BonusText checks the level against the
// number of costs and then indexes the bonuses. The last value of the tavern is its Discount: it
// pays half the list.
constexpr std::array<BuildingPlan, 8> Plans{{
    {"Mill", {"Iron", "Stone"}, TenLevelCosts, MillBonuses},
    {"Mine", {"Stone", "Wood"}, TenLevelCosts, MineBonuses},
    {"Quarry", {"Iron", "Wood"}, TenLevelCosts, QuarryBonuses},
    {"Bounties", {"Stone", "Wood"}, ThreeLevelCosts, BountyBonuses},
    {"Jeweler", {"Iron", "Stone"}, TenLevelCosts, JewelerBonuses},
    {"Tavern", {"Stone", "Wood"}, TenLevelCosts, TavernBonuses, 2},
    {"Blacksmith", {"Iron", "Wood"}, TenLevelCosts, BlacksmithBonuses},
    {"Altar", {"Iron", "Stone"}, ThreeLevelCosts, AltarBonuses},
}};

struct TavernUnlock {
    int Level;
    // A pointer to the account field that is set, so that one loop can serve both limits.
    int GameData100::*Limit;
    int Value;
};

// Must agree with TavernBonuses, which promises the third and fourth party members at levels 2 and
// 3, and more difficulties at 6 and 7.
constexpr std::array<TavernUnlock, 4> TavernUnlocks{{
    {2, &GameData100::MaxParty, 3},
    {3, &GameData100::MaxParty, 4},
    {6, &GameData100::MaxDifficulties, 5},
    {7, &GameData100::MaxDifficulties, 7},
}};

} // namespace

const BuildingPlan* FindPlan(std::string_view building) {
    return FindByName(Plans, building);
}

std::optional<int> LevelUpCost(const BuildingPlan& plan, int level) {
    if (level < 0 || level >= plan.TopLevel())
        return std::nullopt;
    // The entry at index `level` is the price of the level after it. A tavern at level 3 pays
    // Costs[3] / 2 = 350 / 2 = 175 of each material; the division drops any remainder.
    return plan.Costs[level] / plan.Discount;
}

std::string_view BonusText(const BuildingPlan& plan, int level) {
    // Callers ask for the current level plus one to describe the next, so a mill at level 10 asks
    // for 11 and lands here. Level 0 gets the empty text below.
    if (level == plan.TopLevel() + 1)
        return "Max Level Achieved";
    return level >= 1 && level <= plan.TopLevel() ? plan.Bonuses[level - 1] : "";
}

int ExpertiseAt(int level) {
    constexpr int lastLevelWithoutGain = 4;
    // Levels up to 4 give 1, level 5 gives 2 and level 10 gives 7. This matches the "+1%" texts,
    // which begin at the fifth level. Past the end of the cost table the result is 0.
    return level > std::ssize(TenLevelCosts) ? 0 : 1 + std::max(level - lastLevelWithoutGain, 0);
}

void ApplyTavernUnlocks(GameData100& account) {
    for (const TavernUnlock& unlock : TavernUnlocks)
        if (account.BuildingLevels[Building::Tavern] == unlock.Level)
            account.*unlock.Limit = unlock.Value;
}

} // namespace ombrekin

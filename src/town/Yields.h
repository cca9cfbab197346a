#pragma once

#include "core/records/GameData100.h"
#include "engine/Random.h"

#include <array>
#include <string>
#include <string_view>

// What the mill, the mine and the quarry produce.
namespace ombrekin {

struct Producer {
    std::string_view Name;
    /// Its place in BuildingLevels.
    int Index;
    std::string_view Material;
    std::string GameData100::*LastCollected;
};

inline constexpr std::array<Producer, 3> Producers{{
    {"Mill", Building::Mill, "Wood", &GameData100::MillCollect},
    {"Mine", Building::Mine, "Iron", &GameData100::MineCollect},
    {"Quarry", Building::Quarry, "Stone", &GameData100::QuarryCollect},
}};

int DailyYield(int level);

/// The bonus that comes with a collection is the best building's yield of any of the three materials.
int ProductionBonusAmount(const GameData100& account);
std::string_view DrawProductionBonusMaterial(engine::Random& random);

} // namespace ombrekin

#pragma once

#include "core/records/GameData100.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

// What a building's levels cost and what they bring.
namespace ombrekin {

/// A building that is raised by paying the same amount of two materials.
struct BuildingPlan {
    std::string_view Name;
    std::array<std::string_view, 2> Materials;
    /// By level from 1: the list price of reaching it, and what it brings.
    std::span<const int> Costs;
    std::span<const std::string_view> Bonuses;
    /// It pays the list price divided by this.
    int Discount = 1;

    int TopLevel() const { return static_cast<int>(Costs.size()); }
};

/// Null for a building that has no levels to buy.
const BuildingPlan* FindPlan(std::string_view building);

/// What leaving `level` for the next costs of each material; nothing at the top level.
std::optional<int> LevelUpCost(const BuildingPlan& plan, int level);

/// One level past the top says that there are no more; further out the text is empty.
std::string_view BonusText(const BuildingPlan& plan, int level);

/// In percent, of the blacksmith or the jeweler.
int ExpertiseAt(int level);

/// Opens the party slots and difficulties that come with the level that the tavern has just reached.
void ApplyTavernUnlocks(GameData100& account);

} // namespace ombrekin

#pragma once

#include "core/Board.h"
#include "core/GameSystem.h"

#include <string_view>

namespace ombrekin {

/// The colour of a tile of the board, which is also what a tap on it does.
inline engine::Color32& TileColor(const GameSystem& game, int tile) {
    return game.AreaObj[tile].GetImage().Color;
}

/// Lit as a tile to walk to, for either side.
constexpr bool IsReachColor(engine::Color32 color) {
    return color == GameSystem::ActiveColor || color == GameSystem::EnemyActiveColor;
}

/// The colour that marks a unit of "Hero" or of "Enemy".
constexpr engine::Color32 UnitColor(std::string_view side) {
    return side == "Hero" ? GameSystem::HeroColor : GameSystem::EnemyColor;
}

/// What a tile holds when a unit of that side stands on it.
constexpr TileContent UnitContent(std::string_view side) {
    return side == "Hero" ? TileContent::Hero : TileContent::Enemy;
}

constexpr std::string_view OpposingSide(std::string_view side) {
    return side == "Hero" ? "Enemy" : "Hero";
}

} // namespace ombrekin

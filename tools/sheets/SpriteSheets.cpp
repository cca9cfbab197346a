/*
 * Draws the loaded sprites onto contact sheets, one for each sprite set and one that repeats the
 * ground tiles under a row of colours. Both writers wrap a sprite in a draw list of a single
 * command, add it to a sheet under a caption, and write the sheet once its cells are in. The
 * assets are only read and must stay alive meanwhile, since the draw lists point into them.
 */
#include "ContactSheet.h"
#include "Sheets.h"
#include "core/GameSystem.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace sheets {
namespace {

using ombrekin::GameSystem;

constexpr engine::Color32 Panel{84, 72, 112};
constexpr ContactSheet::Layout SmallPictures{.Columns = 12, .Cell = {160, 160}, .Paper = Panel};
constexpr ContactSheet::Layout LargePictures{.Columns = 5, .Cell = {400, 500}, .Paper = Panel};

/// The sets that hold whole scenes rather than icons.
constexpr auto LargeSets = std::to_array<std::string_view>({"MapSprite", "Pictures", "StorySprite", "TutorialSprite"});

// Meaning ends up in the cell's caption, after the tile's number.
struct TileColor {
    std::string_view Meaning;
    engine::Color32 Color;
};

// The order here is the order of the cells, and the sheet's width follows from the number of
// entries.
constexpr auto TileColors = std::to_array<TileColor>({
    {"unlit", GameSystem::OrigColor},
    {"walk", GameSystem::ActiveColor},
    {"threat", GameSystem::EnemyActiveColor},
    {"enemy", GameSystem::EnemyColor},
    {"hero", GameSystem::HeroColor},
    {"use", GameSystem::InteractColor},
    {"blocked", GameSystem::BlockedColor},
});

// The command keeps the sprite's address, so never pass a temporary.
engine::DrawList Picture(const engine::Sprite& sprite, engine::Vec2 size, engine::Color32 tint = engine::White) {
    return {{.Draws = engine::DrawCommand::Kind::Picture, .Size = size, .Color = tint, .Picture = &sprite}};
}

} // namespace

void WriteSpriteSheets(const engine::Assets& assets, const std::filesystem::path& folder) {
    for (const auto& [setName, sprites] : assets.Sprites) {
        // Names must match exactly; a set that isn't listed gets the small cells.
        const bool large = std::ranges::find(LargeSets, setName) != LargeSets.end();
        const ContactSheet::Layout& layout = large ? LargePictures : SmallPictures;
        ContactSheet sheet(layout);
        for (const auto& [name, sprite] : sprites)
            sheet.Add(name, Picture(sprite, layout.Cell));
        sheet.Write(folder, "sprites-" + setName);
    }
}

void WriteTileSheets(const engine::Assets& assets, const std::filesystem::path& folder) {
    constexpr engine::Vec2 tileSize{120, 120};
    // Seven colours give 14 columns, so a row holds two tiles and no tile's run of colours breaks
    // across rows.
    ContactSheet sheet({.Columns = 2 * TileColors.size(), .Cell = tileSize, .Paper = Panel});
    for (const auto& [number, tile] : assets.Set("GroundTiles")) {
        // The frame that a picture carries is never tinted.
        if (number.ends_with("/border"))
            continue;
        for (const auto& [meaning, color] : TileColors)
            sheet.Add(fmt::format("{} {}", number, meaning), Picture(tile, tileSize, color));
    }
    sheet.Write(folder, "tile-colours");
}

} // namespace sheets

/*
 * Draws the map of the current zone. No layout is stored: AreaLocInZone works it out afresh by
 * following the exits from the first area, and ShowMap gives each cell the picture for its exits
 * and a colour for what the area holds. Markers along the border show where the zone can be left.
 * MapBehaviour calls ShowMap before it opens the map, so the picture is up to date.
 */
#include "battle/AreaSystem.h"

#include "battle/MapBehaviour.h"
#include "core/GameSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/CreateZoneData.h"
#include "core/records/GameData100.h"
#include "engine/Text.h"
#include "world/ZoneMap.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace ombrekin {
namespace {

constexpr engine::Color32 CurrentAreaColor{0, 255, 0, 215};
constexpr engine::Color32 EntranceColor{0, 160, 255, 215};
constexpr engine::Color32 ZoneExitColor{255, 0, 255, 215};
constexpr engine::Color32 SideExitColor{200, 150, 200, 215};
constexpr engine::Color32 TreasureColor{255, 255, 0, 215};
constexpr engine::Color32 MonstersColor{255, 160, 0, 215};
constexpr engine::Color32 PlainColor{255, 255, 255, 215};

// The area from which the layout is traced. It lies on the cell that the account names as the
// start of the zone.
constexpr int FirstArea = 1;

/// Where an exit on that side of `cell` leads, or 0. Past the left or right border that is in the next row.
int CellBeyond(int cell, Edge side) {
    // Cells are numbered row by row from 1. In rows of 5, the top side of cell 7 leads to 2 and
    // its bottom side to 12, while the right side of 5 leads to 6.
    switch (side) {
    case Edge::Top: cell -= GameSystem::MapTileWidth; break;
    case Edge::Bottom: cell += GameSystem::MapTileWidth; break;
    case Edge::Left: --cell; break;
    case Edge::Right: ++cell; break;
    case Edge::None: return 0;
    }
    // Catches the steps that leave the map at the top or the bottom, as well as those before the
    // first and past the last cell.
    return cell >= 1 && cell <= MapCellCount ? cell : 0;
}

engine::Color32 CellColor(const GameSystem& game, int area) {
    const AreaSystem& areas = *game.AreaSys;
    // The order of the checks is the order of importance. An area with both a chest and monsters
    // gets the treasure colour, and the area the party is in hides all the rest.
    if (area == game.AccountData->CurrentAreaNumber)
        return CurrentAreaColor;
    if (areas.ExitZoneInArea(area))
        return area == FirstArea ? EntranceColor : ZoneExitColor;
    if (areas.InteractInArea(area))
        return TreasureColor;
    return areas.EnemiesInArea(area) ? MonstersColor : PlainColor;
}

engine::SceneObject& MarkerOn(const GameSystem& game, Edge border) {
    return game.UtilSys->GetMapObjByName(std::string("Exit") + LetterOf(border));
}

void ShowMarker(const GameSystem& game, std::string_view borderName, engine::Color32 color) {
    // A name that stands for no border shows nothing.
    if (const Edge border = EdgeNamed(borderName); border != Edge::None) {
        MarkerOn(game, border).Show();
        MarkerOn(game, border).SetColor(color);
    }
}

void MarkZoneExits(const GameSystem& game) {
    // Everything is hidden first, so that no marker of an earlier zone stays behind. In a rift it
    // remains that way.
    for (const Edge border : AllEdges)
        MarkerOn(game, border).Hide();
    if (game.AccountData->InRift)
        return;

    // The recipe is not saved, so after a restart it has to be looked up again.
    StoryAreaData& zones = *game.StoryAreaInfo;
    if (zones.ZoneData->TileSet.empty())
        zones.LoadZone(StoryAreaData::GetZoneNumber(game.AccountData->LevelName), false);

    const CreateZoneData& recipe = *zones.ZoneData;
    // Should two exits be on the same border, the later call decides the colour.
    ShowMarker(game, recipe.ExitOn, ZoneExitColor);
    if (!recipe.Side1Hidden)
        ShowMarker(game, recipe.Side1ExitOn, SideExitColor);
    if (!recipe.Side2Hidden)
        ShowMarker(game, recipe.Side2ExitOn, SideExitColor);
}

} // namespace

void AreaSystem::ShowMap() {
    const UtilSystem& util = *GameState->UtilSys;
    const GameData100& account = *GameState->AccountData;
    util.GetMapObjByName("CurMapName").SetText("Map: " + account.LevelName);
    MarkZoneExits(*GameState);

    const std::vector<std::string> sides = GetExits();
    // Both lists are indexed from 1: the layout by cell, the sides by area.
    const std::vector<int> layout = AreaLocInZone(account.MapNumOfZoneStart);
    for (int cell = 1; cell <= MapCellCount; ++cell) {
        // An area numbered beyond the map's cells can only come from a damaged save; it is left out.
        const int area = layout[cell] < std::ssize(sides) ? layout[cell] : 0;
        engine::SceneObject& picture = util.GetMapObjByName(engine::Numbered("Map", cell));
        // Empty cells are cleared too, since they may still hold a picture from the last time the
        // map was drawn.
        picture.SetSprite(area != 0 ? util.GetMapSpriteByName(sides[area]) : nullptr);
        picture.SetColor(area != 0 ? CellColor(*GameState, area) : engine::Transparent);
    }
}

std::vector<std::string> AreaSystem::GetExits() const {
    // The extra entry leaves index 0 unused, so that an area's number is its index.
    std::vector<std::string> sides(MapCellCount + 1);
    for (int area = 1; area <= MapCellCount; ++area)
        sides[area] = ExitLetters(*GameState->AccountData->Zone[area]);
    return sides;
}

std::vector<int> AreaSystem::AreaLocInZone(int StartLoc) const {
    struct Placed {
        int Area;
        int Cell;
    };
    // A cell that keeps its 0 has no area on it.
    std::vector<int> layout(MapCellCount + 1);
    layout[StartLoc] = FirstArea;

    std::vector<Placed> found{{FirstArea, StartLoc}};
    // Counted by index, with the entry copied, because push_back may move the whole list while the
    // loop runs. An iterator or a reference into it would then be left dangling.
    for (std::size_t next = 0; next < found.size(); ++next) {
        const Placed from = found[next];
        for (int tile = 1; tile <= board::LastTile; ++tile) {
            const ExitData& exit = *GameState->AccountData->Zone[from.Area]->Area[tile]->ExitInfo;
            // If area 1 lies on cell 13 and has an exit on its right to area 2, that area goes to
            // cell 14 and its own exits are followed from there. Exits that lead to no area, or
            // off the map, give 0.
            const int cell = ExitTarget::IsArea(exit.ToMap) ? CellBeyond(from.Cell, EdgeNamed(exit.Direction)) : 0;
            if (cell == 0)
                continue;

            layout[cell] = exit.ToMap;
            // Each area is queued once, which ends the search even though areas lead back to each
            // other.
            if (std::ranges::find(found, exit.ToMap, &Placed::Area) == found.end())
                found.push_back({exit.ToMap, cell});
        }
    }
    return layout;
}

bool AreaSystem::EnemiesInArea(int AreaNum) const {
    // The names in the zone's data are what counts, and a single one that is not empty is enough.
    const auto& names = GameState->AccountData->Zone[AreaNum]->EnemyName;
    return std::ranges::any_of(names, [](const std::string& name) { return !name.empty(); });
}

bool AreaSystem::InteractInArea(int AreaNum) const {
    return GameState->AccountData->Zone[AreaNum]->AnyTile(
        [](const AreaTile& tile) { return !tile.Interact->IsBlank(); });
}

bool AreaSystem::ExitZoneInArea(int AreaNum) const {
    // Exits between areas of the same zone do not count, only those that lead out of it.
    return GameState->AccountData->Zone[AreaNum]->AnyTile(
        [](const AreaTile& tile) { return ExitTarget::LeavesZone(tile.ExitInfo->ToMap); });
}

void MapBehaviour::Map() {
    // Checked before ShowMap, so a refused request does not redraw the map.
    if (GameState->BlockMovement) {
        Refuse();
        return;
    }
    GameState->AreaSys->ShowMap();
    GameState->UtilSys->GetMapObjByName("Map").Show();
    Click();
}

void MapBehaviour::CloseMap() {
    GameState->UtilSys->GetMapObjByName("Map").Hide();
    Click();
}

} // namespace ombrekin

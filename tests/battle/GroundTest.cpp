#include "battle/AreaSystem.h"
#include "core/Board.h"
#include "core/records/AreaData.h"
#include "platform/Offscreen.h"
#include "support/Player.h"
#include "support/Skirmish.h"
#include "world/TileSets.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace ombrekin::test {
namespace {

TEST(Ground, VariesFromTileToTileButNotFromVisitToVisit) {
    Player player;
    player.LaunchInTown();
    player.EnterLevel("Swamp 2");
    GameSystem& game = player.Game();
    const auto pictures = [&] {
        std::vector<const engine::Sprite*> shown{nullptr};
        for (int tile = 1; tile <= board::LastTile; ++tile)
            shown.push_back(game.AreaObj[tile].GetImage().Picture);
        return shown;
    };

    const auto first = pictures();
    std::map<int, std::set<const engine::Sprite*>> byNumber;
    for (int tile = 1; tile <= board::LastTile; ++tile)
        byNumber[game.CurrentArea->Area[tile]->TileImageNum].insert(first[tile]);
    constexpr int openSwamp = 33;
    EXPECT_GE(byNumber[openSwamp].size(), 4U);
    EXPECT_FALSE(byNumber[openSwamp].contains(nullptr));

    game.AreaSys->LoadAreaTiles();
    EXPECT_EQ(pictures(), first);
}

/// The ground of a tile set, laid out as the area builder lays it: corners, edges and the middle.
int GroundOf(const TileSetEntry& set, int tile) {
    const auto [x, y] = board::CoordsOf(tile);
    const bool left = x == 0, right = x == board::Width - 1, top = y == 0, bottom = y == board::Height - 1;
    if (top)
        return left ? set.Corners.TopLeft : right ? set.Corners.TopRight : set.Edges.Top;
    if (bottom)
        return left ? set.Corners.BottomLeft : right ? set.Corners.BottomRight : set.Edges.Bottom;
    return left ? set.Edges.Left : right ? set.Edges.Right : set.Middle;
}

/// Writes the part of the frame within `area`, at `scale` pixels to the unit.
void RenderArea(engine::DrawList frame, const engine::Bounds& area, const std::string& path, float scale) {
    for (engine::DrawCommand& draw : frame) {
        draw.Placement.Origin = draw.Placement.Origin - area.Center;
        if (draw.Clip)
            draw.Clip->Center = draw.Clip->Center - area.Center;
    }
    platform::RenderToPng(frame, path, area.Size, scale);
}

/// A ring's outer edge lies this far inside its box (art/ui/ring.svg).
constexpr float RingMargin = 3;
constexpr float TileSide = 180;

TEST(Ground, ALitTilesRingMeetsEveryThinnerWallWhereItEnds) {
    Skirmish game;
    // The hero's reach lights tiles along the left wall and the top one.
    game.Fight({"1.....", "......", "......", "......", "......", "......", "......", ".....a"});
    GameSystem& system = game.Game();
    for (const TileSetEntry& set : TileSets) {
        for (int tile = 1; tile <= board::LastTile; ++tile)
            system.CurrentArea->Area[tile]->TileImageNum = GroundOf(set, tile);
        system.AreaSys->LoadAreaTiles();
        if (const char* folder = std::getenv("OMBREKIN_GALLERY")) {
            std::filesystem::create_directories(folder);
            RenderArea(engine::ListDraws(system.Scene), {{-270, 390}, {540, 540}},
                       fmt::format("{}/lit-outer-column-{}.png", folder, set.Name), 1);
        }

        // Where a tile set's frame is thinner than along the head, it is a wall that ends cleanly, and the ring's
        // outer edge meets it there, with no lit floor between them. Along a side that carries no frame the ring
        // rings the whole tile.
        for (int tile = 1; tile <= board::LastTile; ++tile) {
            const engine::Image& image = system.AreaObj[tile].GetImage();
            if (!image.Cover)
                continue;
            const engine::Inset wall = platform::InkReach(*image.Cover, TileSide);
            const engine::Inset& ring = image.RingInset;
            for (const auto& [side, reach, inset, depth] :
                 {std::tuple{"left", wall.Left, ring.Left, set.Frame.Sides},
                  std::tuple{"top", wall.Top, ring.Top, TileSetEntry::HeadDepth},
                  std::tuple{"right", wall.Right, ring.Right, set.Frame.Sides},
                  std::tuple{"bottom", wall.Bottom, ring.Bottom, set.Frame.Foot}}) {
                SCOPED_TRACE(fmt::format("{}, tile {}, the {} side", set.Name, tile, side));
                if (std::ranges::count(image.Cover->Parts, std::string(side)) == 0) {
                    EXPECT_EQ(inset, 0);
                    continue;
                }
                if (depth < TileSetEntry::HeadDepth) {
                    EXPECT_NEAR(inset + RingMargin, reach, RingMargin) << "the ring stands apart from the wall";
                }
            }
        }
    }
}

} // namespace
} // namespace ombrekin::test

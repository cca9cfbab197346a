/*
 * Sets up small boards from rows of characters, then checks the paths walked and the colours
 * painted over them. Tiles count from 1 at the top left, six to a row, so 7 starts the second row.
 * In the expected colours h is the acting hero, + a tile to walk to, e an enemy to hit, !
 * something to use and - a marked range. Two tests read the list of draws instead, to see that
 * tint, ring and frame are stacked in that order.
 */
#include "battle/AreaSystem.h"
#include "battle/PathSystem.h"
#include "battle/TileColors.h"
#include "core/UtilSystem.h"
#include "core/records/AreaData.h"
#include "engine/DrawList.h"
#include "support/Fighter.h"
#include "support/Skirmish.h"
#include "world/AreaBuilder.h"
#include "world/TileSets.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>

namespace ombrekin::test {
namespace {

using Rows = Skirmish::Rows;

TEST(Paths, AreGreedy) {
    Skirmish game;
    game.Fight({"......", "..#...", "......", "......", "......", "......", "......", "1....a"});
    const PathSystem& paths = *game.Game().PathSys;

    // From column 3, row 0 to column 5, row 1 is two across and one down, so the walk goes 5, 6,
    // then down to 12. A path leaves out its start and ends with its target.
    EXPECT_EQ(paths.GetPath(4, 12), (Path{5, 6, 12})) << "the longer axis comes first";
    EXPECT_EQ(paths.GetPath(4, 11), (Path{10, 11})) << "a tie goes up or down first";
    // The wall on 9 blocks the first step of the longer axis, so the walk drops to 14 and then
    // goes on to the right.
    EXPECT_EQ(paths.GetPath(8, 16), (Path{14, 15, 16})) << "the other axis when the first is blocked";
    EXPECT_EQ(paths.GetPath(1, 5), (Path{2, 3, 4, 5}));
    EXPECT_EQ(paths.GetPath(1, 6), Path{}) << "too far";
    // 15 lies straight below 3, behind the wall on 9. With no sideways distance to cover there is
    // no second axis to try.
    EXPECT_EQ(paths.GetPath(3, 15), Path{}) << "no detours";
    EXPECT_EQ(paths.GetPath(3, 3), Path{});

    // A path holding just the standing tile means the attacker can strike without moving, unlike
    // GetPath, which is empty for a walk to its own start.
    EXPECT_EQ(paths.GetPathAdj(47, 48, 1, false), Path{47}) << "in range already";
    EXPECT_EQ(paths.GetPathAdj(44, 48, 1, false), Path{});
    EXPECT_EQ(paths.GetPathAdj(44, 48, 1, true), (Path{45, 46, 47}));
    // At range 2 the tile beside the target is too close. Both 46 and 41 are one step from 47 and
    // two from 48, and 46 wins.
    EXPECT_EQ(paths.GetPathAdj(47, 48, 2, true), Path{46}) << "a shooter steps back, to the first of equals";
}

TEST(Highlight, LightsTheReachAndWhatItTouchesWithoutWrappingRoundTheEdge) {
    Skirmish game;
    game.Fight({"..a..b", "1#....", ".2C...", "......", "X....X"});
    // The hero on 7 walks up to two tiles and touches what lies one beyond: the enemy on 3 from 2,
    // the exit on 25 from 19. Tile 6 is next to 7 by number but at the far end of the row above,
    // so its monster must stay unlit.
    EXPECT_EQ(game.Colors(5), (Rows{"++e...", "h#....", "+.....", "+.....", "!....."}));
}

TEST(Highlight, ATopRowTileIsLitAndRingedBelowItsBorder) {
    Skirmish game;
    game.Fight({"1a....", "......"});
    constexpr int TopLeft = 3, Top = 1, TopRight = 2; // the swamp's pictures
    for (int tile = 1; tile <= 6; ++tile)
        game.Game().CurrentArea->Area[tile]->TileImageNum = tile == 1 ? TopLeft : tile == 6 ? TopRight : Top;
    game.Game().AreaSys->LoadAreaTiles();
    game.Repaint();

    const engine::DrawList frame = engine::ListDraws(game.Game().Scene);
    // Each tile is drawn in its turn: its tinted ground, its ring, then its border.
    const auto next = [&](engine::DrawList::const_iterator from, const engine::Sprite* picture) {
        // Each search starts where the last one stopped, so reaching the border proves the order
        // ground, ring, border. A failed search returns the end and the later ones stay there, so
        // the one check on the border guards all three before they are dereferenced.
        return std::find_if(from, frame.end(),
                            [&](const engine::DrawCommand& draw) { return draw.Picture == picture; });
    };
    for (const int tile : {1, 2}) {
        engine::SceneObject& lit = game.Game().AreaObj[tile];
        // Without one, the search past the ring would stop at the first plain fill.
        ASSERT_NE(lit.GetImage().Cover, nullptr) << "the top row tile " << tile << " has a border";
        const auto ground = next(frame.begin(), lit.GetImage().Picture);
        const auto ring = next(ground, lit.GetImage().Ring);
        const auto border = next(ring, lit.GetImage().Cover);
        ASSERT_NE(border, frame.end()) << "the border and its corner post lie over the ring of " << tile;
        EXPECT_NE(ground->Color, engine::Color32(GameSystem::OrigColor)) << tile;
        EXPECT_EQ(border->Color, engine::Color32(GameSystem::OrigColor))
            << "the border of " << tile << " is not tinted";
    }
    // Tile 3 has the same picture number as the lit tile 2, so the one draw counted is the
    // separate border of tile 2.
    const engine::Sprite* plainBorder = game.Game().AreaObj[3].GetImage().Cover;
    EXPECT_EQ(std::ranges::count(frame, plainBorder, &engine::DrawCommand::Picture), 1)
        << "the unlit tiles 3 to 6 show their border once, in their picture";
}

TEST(Highlight, EveryLookRingsALitEdgeTileInsideTheFrameAndLeavesTheFrameUntinted) {
    // The ring stands where each look's frame ends, along the head, the sides and the foot. An exit is an opening in
    // the frame, with a post on either side.
    constexpr std::array exits{3, 19, 24, 46}; // on the top, left, right and bottom
    constexpr std::array colors{GameSystem::ActiveColor, GameSystem::EnemyColor, GameSystem::InteractColor,
                                GameSystem::HeroColor, GameSystem::BlockedColor};
    for (const TileSetEntry& set : TileSets) {
        SCOPED_TRACE(set.Name);
        Skirmish game;
        game.Fight({"......", "......", "..1...", "......", "......", "......", "......", ".....a"});
        engine::SeededRandom random(1);
        AreaBuilder builder(random);
        builder.MakeBasicLevel(set.Name);
        for (const int exit : exits)
            builder.AddExitLocation("", 2, exit, false);
        for (int tile = 1; tile <= board::LastTile; ++tile)
            game.Game().CurrentArea->Area[tile]->TileImageNum = builder.Level->Area[tile]->TileImageNum;
        game.Game().AreaSys->LoadAreaTiles();
        // The order left, top, right, bottom is the one used by gaps and depths below. A corner
        // lies on two sides: tile 1 gives true, true, false, false.
        const auto onEdge = [](Coords place) {
            return std::array{place.x == 0, place.y == 0, place.x == board::Width - 1, place.y == board::Height - 1};
        };
        for (int tile = 1; tile <= board::LastTile; ++tile) {
            const Coords place = board::CoordsOf(tile);
            const bool edge = std::ranges::count(onEdge(place), true) > 0;
            // Column plus row gives direct neighbours different colours: tile 1 takes index 0,
            // tiles 2 and 7 index 1.
            TileColor(game.Game(), tile) = edge ? colors[(place.x + place.y) % colors.size()] : GameSystem::OrigColor;
        }
        game.Snap(fmt::format("board-edges-{}", set.Name));

        const engine::DrawList frame = engine::ListDraws(game.Game().Scene);
        for (int tile = 1; tile <= board::LastTile; ++tile) {
            const Coords place = board::CoordsOf(tile);
            const auto sides = onEdge(place);
            if (std::ranges::count(sides, true) == 0)
                continue;
            engine::SceneObject& lit = game.Game().AreaObj[tile];
            // Tiles can share a picture, so the draw has to match in position as well.
            const auto ground = std::ranges::find_if(frame, [&](const engine::DrawCommand& draw) {
                return draw.Picture == lit.GetImage().Picture && draw.Placement.Origin == lit.WorldPosition();
            });
            // The tinted ground, its ring, then the frame.
            ASSERT_GE(std::distance(ground, frame.end()), 3) << tile;
            const engine::DrawCommand& ring = ground[1];
            const engine::DrawCommand& cover = ground[2];
            ASSERT_EQ(ring.Picture, lit.GetImage().Ring) << tile;
            ASSERT_NE(lit.GetImage().Cover, nullptr) << "tile " << tile << " carries the frame";
            EXPECT_EQ(cover.Picture, lit.GetImage().Cover) << "the frame lies over the ring of " << tile;
            EXPECT_EQ(cover.Color, engine::Color32(GameSystem::OrigColor)) << "the frame of " << tile << " is tinted";

            // Inside the frame the ring keeps clear of it; toward the board's middle, and through an exit's
            // opening, it rings the whole tile.
            const bool exit = std::ranges::count(exits, tile) > 0;
            const engine::Vec2 half = lit.Size * 0.5F;
            const engine::Vec2 ringHalf = ring.Size * 0.5F;
            const engine::Vec2 from = ring.Placement.Origin - lit.WorldPosition();
            // Each gap runs from an edge of the tile to the same edge of the ring, with y growing
            // upward. With half a tile at 50, half a ring at 45 and the ring 5 to the right, the
            // left gap is 5 - 45 + 50 = 10 and the right one 50 - (5 + 45) = 0.
            const std::array gaps{from.x - ringHalf.x + half.x, half.y - (from.y + ringHalf.y),
                                  half.x - (from.x + ringHalf.x), from.y - ringHalf.y + half.y};
            const std::array depths{set.Frame.Sides, TileSetEntry::HeadDepth, set.Frame.Sides, set.Frame.Foot};
            for (std::size_t side = 0; side < gaps.size(); ++side)
                EXPECT_FLOAT_EQ(gaps[side], !sides[side] || exit ? 0 : depths[side])
                    << "tile " << tile << ", side " << side << " (left, top, right, bottom)";
        }
    }
}

TEST(Highlight, NobodyCanBeAttackedInTheOpeningTurn) {
    Skirmish game;
    game.Enter({"1a...."});
    // The monster on 2 stands beside the hero yet is not lit as a target. It still blocks the way,
    // so the two steps lead down through 7 to 8 and 13.
    EXPECT_EQ(game.Colors(3), (Rows{"h.....", "++....", "+....."}));
}

TEST(Highlight, AShooterNeedsRoomToFire) {
    Skirmish game;
    game.Fight({"1ab...", "#....."});
    game.Hero(1).AttackRange = 2;
    game.Repaint();
    // Shut in by the monster on 2 and the wall on 7, the hero cannot step back to hit its
    // neighbour at range 2. The monster on 3 is already two tiles away.
    EXPECT_EQ(game.Colors(1), Rows{"h.e..."});
}

TEST(Highlight, ExitsFollowTheStateOfTheArea) {
    Skirmish game;
    game.Fight({"1X..HX", "......", "......", ".....a"}, "Boss");
    EXPECT_EQ(game.Colors(1), Rows{"h...#."}) << "the boss bars the way";

    game.Game().UtilSys->EraseCharData(game.Monster(1).Position);
    game.Repaint();
    // Without monsters the exit on 6 is lit however far it is. The hidden one on 5 keeps looking
    // like a wall until the hero can detect it.
    EXPECT_EQ(game.Colors(1), Rows{"h!..#!"});

    GiveSkills(game.Hero(1), {"", "Detect Hidden"});
    game.Repaint();
    EXPECT_EQ(game.Colors(1), Rows{"h!..!!"});
}

TEST(DangerZone, ShowsWhileHeld) {
    Skirmish game;
    game.Fight({"1..a.C"});
    const Rows before = game.Colors(3);
    game.Press("DangerButton");
    // The monster on 4 marks the tiles within two steps: 2, 3, 5, 9, 10, 11 and 16. The chest on 6
    // is as near but stays unmarked.
    EXPECT_EQ(game.Colors(3), (Rows{"h--e-.", "..---.", "...-.."}));
    game.Snap("battle-danger-zone");
    game.Release();
    EXPECT_EQ(game.Colors(3), before);
}

TEST(Targeting, ReachesThroughWallsAndEndsWithAnyRepaint) {
    Skirmish game;
    game.Fight({"1#ab..", ".2...."});
    GiveSkills(game.Hero(1), {"Fireball"});
    game.Repaint();

    game.Tap("SpecialButton");
    // The spell reaches two tiles in plain distance, over the wall on 2 and the friend on 8. The
    // monster on 4 is three away and stays unlit.
    EXPECT_EQ(game.Colors(3), (Rows{"--e...", "--....", "-....."}));
    game.TapTile(7);
    EXPECT_EQ(game.Hero(1).Position, 1) << "only a target answers a tap";

    game.Tap("DangerButton");
    EXPECT_FALSE(game.Game().SpecialMove);
    EXPECT_EQ(game.Find("SpecialButton").GetImage().Color, GameSystem::OrigColor);
}

} // namespace

} // namespace ombrekin::test

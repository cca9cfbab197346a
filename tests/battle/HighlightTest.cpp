#include "battle/PathSystem.h"
#include "core/UtilSystem.h"
#include "support/Fighter.h"
#include "support/Skirmish.h"

#include <gtest/gtest.h>

namespace ombrekin::test {
namespace {

using Rows = Skirmish::Rows;

TEST(Paths, AreGreedy) {
    Skirmish game;
    game.Fight({"......", "..#...", "......", "......", "......", "......", "......", "1....a"});
    const PathSystem& paths = *game.Game().PathSys;

    EXPECT_EQ(paths.GetPath(4, 12), (Path{5, 6, 12})) << "the longer axis comes first";
    EXPECT_EQ(paths.GetPath(4, 11), (Path{10, 11})) << "a tie goes up or down first";
    EXPECT_EQ(paths.GetPath(8, 16), (Path{14, 15, 16})) << "the other axis when the first is blocked";
    EXPECT_EQ(paths.GetPath(1, 5), (Path{2, 3, 4, 5}));
    EXPECT_EQ(paths.GetPath(1, 6), Path{}) << "too far";
    EXPECT_EQ(paths.GetPath(3, 15), Path{}) << "no detours";
    EXPECT_EQ(paths.GetPath(3, 3), Path{});

    EXPECT_EQ(paths.GetPathAdj(47, 48, 1, false), Path{47}) << "in range already";
    EXPECT_EQ(paths.GetPathAdj(44, 48, 1, false), Path{});
    EXPECT_EQ(paths.GetPathAdj(44, 48, 1, true), (Path{45, 46, 47}));
    EXPECT_EQ(paths.GetPathAdj(47, 48, 2, true), Path{46}) << "a shooter steps back, to the first of equals";
}

TEST(Highlight, LightsTheReachAndWhatItTouchesWithoutWrappingRoundTheEdge) {
    Skirmish game;
    game.Fight({"..a..b", "1#....", ".2C...", "......", "X....X"});
    EXPECT_EQ(game.Colors(5), (Rows{"++e...", "h#....", "+.....", "+.....", "!....."}));
}

TEST(Highlight, NobodyCanBeAttackedInTheOpeningTurn) {
    Skirmish game;
    game.Enter({"1a...."});
    EXPECT_EQ(game.Colors(3), (Rows{"h.....", "++....", "+....."}));
}

TEST(Highlight, AShooterNeedsRoomToFire) {
    Skirmish game;
    game.Fight({"1ab...", "#....."});
    game.Hero(1).AttackRange = 2;
    game.Repaint();
    EXPECT_EQ(game.Colors(1), Rows{"h.e..."});
}

TEST(Highlight, ExitsFollowTheStateOfTheArea) {
    Skirmish game;
    game.Fight({"1X..HX", "......", "......", ".....a"}, "Boss");
    EXPECT_EQ(game.Colors(1), Rows{"h...#."}) << "the boss bars the way";

    game.Game().UtilSys->EraseCharData(game.Monster(1).Position);
    game.Repaint();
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
    EXPECT_EQ(game.Colors(3), (Rows{"--e...", "--....", "-....."}));
    game.TapTile(7);
    EXPECT_EQ(game.Hero(1).Position, 1) << "only a target answers a tap";

    game.Tap("DangerButton");
    EXPECT_FALSE(game.Game().SpecialMove);
    EXPECT_EQ(game.Find("SpecialButton").GetImage().Color, GameSystem::OrigColor);
}

} // namespace

} // namespace ombrekin::test

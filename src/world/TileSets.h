#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace ombrekin {

/// The ground of the area being built. Every number names one of the GroundTiles.
struct TileSet {
    int TopLeftTile = 0;
    int TopRightTile = 0;
    int BottomLeftTile = 0;
    int BottomRightTile = 0;
    int TopTile = 0;
    int BottomTile = 0;
    int LeftTile = 0;
    int RightTile = 0;
    int MiddleTile = 0;
    int TopExitTile = 0;
    int BottomExitTile = 0;
    int LeftExitTile = 0;
    int RightExitTile = 0;
    std::vector<int> ObstacleTiles{0, 0};
};

struct TileSetEntry {
    struct ByCorner {
        int TopLeft, TopRight, BottomLeft, BottomRight;
    };
    struct BySide {
        int Top, Bottom, Left, Right;
    };

    /// How far the board's frame, drawn on the pictures of the edges, reaches into a tile from the side it runs along:
    /// where a lit tile's ring stands, so that it meets the frame with no band of lit floor between them. Along the
    /// head it is always `HeadDepth`, the deepest.
    struct FrameDepths {
        float Sides = HeadDepth;
        float Foot = HeadDepth;
    };
    static constexpr float HeadDepth = 44;

    std::string_view Name;
    ByCorner Corners;
    BySide Edges;
    int Middle;
    BySide Exits;
    /// Filled up with 0.
    std::array<int, 6> Obstacles;
    FrameDepths Frame{};

    bool Holds(int ground) const {
        const std::array numbers{Corners.TopLeft, Corners.TopRight, Corners.BottomLeft, Corners.BottomRight,
                                 Edges.Top,       Edges.Bottom,     Edges.Left,         Edges.Right,
                                 Middle,          Exits.Top,        Exits.Bottom,       Exits.Left,
                                 Exits.Right};
        return std::ranges::count(numbers, ground) > 0 || (ground != 0 && std::ranges::count(Obstacles, ground) > 0);
    }
};

/// In the order in which a random one is drawn.
inline constexpr std::array<TileSetEntry, 9> TileSets{{
    {"Forest", {3, 2, 22, 24}, {1, 23, 11, 13}, 33, {66, 67, 77, 68}, {78}},
    // The temple's and the city's walls of stone are thinner along the sides and the foot than the other sets' frames.
    {"City", {132, 133, 122, 123}, {131, 121, 128, 130}, 129, {127, 124, 125, 125}, {134, 135}, {25, 25}},
    {"Cobblestone",
     {151, 152, 137, 138},
     {150, 136, 143, 149},
     144,
     {142, 139, 140, 141},
     {145, 146, 147, 148},
     {25, 25}},
    {"Desert", {156, 158, 160, 162}, {157, 165, 163, 164}, 159, {155, 161, 153, 154}, {166, 167, 168, 169, 170, 171}},
    {"Dirt", {184, 185, 175, 176}, {182, 173, 178, 180}, 177, {183, 174, 179, 181}, {172}},
    {"Green", {192, 193, 191, 194}, {188, 187, 190, 189}, 186, {198, 195, 196, 197}, {241, 242}},
    {"Lava", {201, 200, 206, 207}, {202, 205, 203, 204}, 199, {211, 208, 209, 210}, {240}},
    {"Lawn", {238, 239, 229, 230}, {236, 227, 232, 234}, 231, {237, 228, 233, 235}, {226}},
    {"Rock", {224, 225, 215, 216}, {222, 213, 218, 220}, 217, {223, 214, 219, 221}, {212}},
}};

/// The tile set whose picture `ground` is, or null.
inline const TileSetEntry* TileSetOf(int ground) {
    const auto set =
        std::ranges::find_if(TileSets, [ground](const TileSetEntry& entry) { return entry.Holds(ground); });
    return set == TileSets.end() ? nullptr : &*set;
}

} // namespace ombrekin

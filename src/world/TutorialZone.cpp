/*
 * Builds the fixed areas of the tutorial zone by hand. LoadSetArea starts each one from the same
 * basic forest level, then adds the exits, obstacles, chests and monsters of that AreaID.
 */
#include "world/ZoneBuilder.h"

namespace ombrekin {
namespace {

constexpr std::string_view Zombie = "Bloodthirsty Zombie";
// Place 1 of the first world, whose ZoneOffset is 1.
constexpr int FirstSwampZone = 2;

// Fixes the tile and leaves the side empty; the generator does the reverse, passing a side with
// tile 0.
void AddExit(AreaBuilder& area, int tile, int toArea) {
    area.AddExitLocation("", toArea, tile, false);
}

/// Leaves the lower half of the board as a small room of its own.
void WallOffUpperHalf(AreaBuilder& area) {
    constexpr int lastWalledTile = 24;
    constexpr int thicketImage = 7;
    constexpr std::array topRowImages{0, 1, 1, 1, 1, 2};

    area.BlockRange(1, lastWalledTile);
    int tile = 1;
    while (tile <= lastWalledTile)
        area.Level->Area[tile++]->TileImageNum = thicketImage;
    // The tile counter stands at 25 here, so the six images go to tiles 25 to 30.
    for (const int image : topRowImages)
        area.Level->Area[tile++]->TileImageNum = image;
}

} // namespace

// The party walks through areas 1, 2 and 5. No exit leads to areas 3 and 4.
Ref<AreaData> ZoneBuilder::LoadSetArea(int AreaID) {
    MakeBasicLevel("Forest");
    switch (AreaID) {
    case 1:
        AddStartLocation(38, 39, 32, 33, "Right");
        AddExit(*this, 24, 2);
        break;
    case 2:
        AddExit(*this, 24, 5);
        AddExit(*this, 25, 1);
        AddObstruct(27);
        AddMonster(Zombie, 1, 28);
        break;
    case 3:
        AddExit(*this, 46, 2);
        AddTreasure(32, 1);
        AddTreasure(38, 1);
        WallOffUpperHalf(*this);
        break;
    case 4:
        AddExit(*this, 3, 2);
        for (const int tile : {25, 17, 45})
            AddMonster(Zombie, 2, tile);
        break;
    case 5:
        AddExit(*this, 19, 2);
        AddExitLocation("Right", ExitTarget::Zone(FirstSwampZone), 0, false);
        AddMonster(Zombie, 1, 27);
        break;
    // Any other number gives the bare basic level.
    default: break;
    }
    return Level;
}

} // namespace ombrekin

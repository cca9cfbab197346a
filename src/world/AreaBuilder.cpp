/*
 * Writes one area of the map step by step into `Level`. MakeBasicLevel starts a fresh area, lays
 * the ground and sets the slot counters to 1; the Add methods then fill tiles and take the next
 * slot for a monster, an entrance or an interactable. An exit is also an entrance, so it records
 * where the party stands when it comes in from the other side. Pictures come from
 * `CurrentTileSet`, which must be loaded before the steps that use it.
 */
#include "world/AreaBuilder.h"

#include "core/Board.h"
#include "rules/Table.h"
#include "world/Edges.h"

#include <algorithm>

namespace ombrekin {
namespace {

struct ExitSide {
    Edge On;
    std::array<int, 4> Tiles;
    /// From the exit's tile to where each party slot arrives.
    std::array<int, PartySlots> Arrivals;
    int TileSet::*Image;
};

// Tiles are numbered from 1 along rows of 6, so a step of 6 is one row and a step of 1 is one
// column. No exit tile is a corner, which keeps the arrivals to either side of it on the same
// edge.
constexpr std::array<ExitSide, 4> ExitSides{{
    {Edge::Top, {2, 3, 4, 5}, {6, 5, 1, -1}, &TileSet::TopExitTile},
    {Edge::Bottom, {44, 45, 46, 47}, {-6, -5, 1, -1}, &TileSet::BottomExitTile},
    {Edge::Left, {13, 19, 25, 31}, {1, 7, 6, -6}, &TileSet::LeftExitTile},
    {Edge::Right, {18, 24, 30, 36}, {-1, 5, 6, -6}, &TileSet::RightExitTile},
}};

// Null for a tile that is not in the table, such as a corner or one inside the board.
const ExitSide* SideOfExitTile(int tile) {
    for (const ExitSide& side : ExitSides) {
        if (std::ranges::count(side.Tiles, tile) > 0)
            return &side;
    }
    return nullptr;
}

int DrawExitTile(Edge side, engine::Random& random) {
    // `side` must have a row in the table, as the result of the search is used directly.
    const auto row = std::ranges::find(ExitSides, side, &ExitSide::On);
    return row->Tiles[random.Between(1, 4) - 1];
}

// The row of the board picks a group of three pictures, and the column picks one of the three;
// that is how the corners get their own.
int GroundImage(const TileSet& set, int tile) {
    const auto across = [column = board::CoordsOf(tile).x](int left, int middle, int right) {
        return column == 0 ? left : column == board::Width - 1 ? right : middle;
    };
    if (board::CoordsOf(tile).y == 0)
        return across(set.TopLeftTile, set.TopTile, set.TopRightTile);
    if (board::CoordsOf(tile).y == board::Height - 1)
        return across(set.BottomLeftTile, set.BottomTile, set.BottomRightTile);
    return across(set.LeftTile, set.MiddleTile, set.RightTile);
}

} // namespace

void AreaBuilder::LoadTileSet(std::string_view TileSetName) {
    const TileSetEntry* set = FindByName(TileSets, TileSetName);
    if (set == nullptr)
        return;
    // The obstacle list of a table entry ends at its first 0, or at its full length if it has
    // none. Only the numbers before that are copied, so that AddObstruct can't draw a filler 0.
    CurrentTileSet = {
        .TopLeftTile = set->Corners.TopLeft,
        .TopRightTile = set->Corners.TopRight,
        .BottomLeftTile = set->Corners.BottomLeft,
        .BottomRightTile = set->Corners.BottomRight,
        .TopTile = set->Edges.Top,
        .BottomTile = set->Edges.Bottom,
        .LeftTile = set->Edges.Left,
        .RightTile = set->Edges.Right,
        .MiddleTile = set->Middle,
        .TopExitTile = set->Exits.Top,
        .BottomExitTile = set->Exits.Bottom,
        .LeftExitTile = set->Exits.Left,
        .RightExitTile = set->Exits.Right,
        .ObstacleTiles = std::vector<int>(set->Obstacles.begin(), std::ranges::find(set->Obstacles, 0)),
    };
}

std::string AreaBuilder::RandomTileSet() {
    return std::string(TileSets[random_.Between(1, std::ssize(TileSets)) - 1].Name);
}

Ref<AreaData> AreaBuilder::MakeBasicLevel(std::string_view TileSetName) {
    Level = Fresh<AreaData>();
    LoadTileSet(TileSetName);
    // Slot 0 of these lists is not used; counting starts at 1, as in FreeEntranceSlot.
    EnemiesOnMap = ExitsOnMap = InteractablesOnMap = 1;
    for (int tile = 1; tile <= TileCount; ++tile)
        Level->Area[tile]->TileImageNum = GroundImage(CurrentTileSet, tile);
    return Level;
}

void AreaBuilder::AddExitLocation(std::string_view Direction, int ToMap, int ExitTile, bool Hidden) {
    // `Direction` matters only when no tile is given.
    const int tile = ExitTile != 0 ? ExitTile : DrawExitTile(EdgeNamed(Direction), random_);
    AreaTile& ground = *Level->Area[tile];
    ground.ExitInfo->ToMap = ToMap;
    ground.ExitInfo->Hidden = Hidden;

    // The slot is taken even when the tile is not in the table. Such an exit keeps its
    // destination, but gets no direction, picture or arrival tiles here.
    EntranceData& entrance = *Level->Entrances[ExitsOnMap++];
    if (const ExitSide* side = SideOfExitTile(tile)) {
        ground.ExitInfo->Direction = NameOf(side->On);
        ground.TileImageNum = CurrentTileSet.*side->Image;
        // A party that left its area at the bottom comes in at the top of this one, so the
        // entrance carries the opposite side.
        entrance.ExitedDirection = NameOf(Opposite(side->On));
        entrance.CharFacingRight = board::InLeftHalf(tile);
        // For an exit on tile 3 at the top, slots 1 to 4 arrive on tiles 9, 8, 4 and 2.
        for (int slot = 1; slot <= PartySlots; ++slot)
            entrance.StartHero[slot] = tile + side->Arrivals[slot - 1];
    }
}

void AreaBuilder::AddStartLocation(int Hero1StartPos, int Hero2StartPos, int Hero3StartPos, int Hero4StartPos,
                                   std::string_view ExitedDir) {
    // Takes its slot from the same counter as the exits, so the order of the calls decides the
    // numbering of the entrances.
    EntranceData& entrance = *Level->Entrances[ExitsOnMap++];
    entrance.ExitedDirection = ExitedDir;
    entrance.CharFacingRight = true;
    entrance.StartHero = {0, Hero1StartPos, Hero2StartPos, Hero3StartPos, Hero4StartPos};
}

void AreaBuilder::AddInteract(std::string_view ImageName, int InteractTile, int LootLevel, bool IsRepeatable,
                              std::string_view SoundName) {
    InteractData& interact = *Level->Area[InteractTile]->Interact;
    // Numbers follow the order of the calls. A second call for the same tile overwrites the first
    // and still uses up a number.
    interact.Number = InteractablesOnMap++;
    interact.ImageName = ImageName;
    interact.LootLevel = LootLevel;
    interact.Repeatable = IsRepeatable;
    interact.InteractSound = SoundName;
    interact.FacingRight = board::InLeftHalf(InteractTile);
}

void AreaBuilder::AddTreasure(int tile, int lootLevel) {
    AddInteract("Treasure", tile, lootLevel, false, "Treasure Open");
}

// Blocks the tile and also changes its picture, whereas BlockRange leaves the ground looking as it
// was.
void AreaBuilder::AddObstruct(int ObstructAreaNum) {
    AreaTile& tile = *Level->Area[ObstructAreaNum];
    tile.Blocked = true;
    tile.TileImageNum = random_.Pick(CurrentTileSet.ObstacleTiles);
}

void AreaBuilder::AddMonster(std::string_view MonsterName, int MonsterLevel, int StartTile) {
    // One slot number ties together the name, the level and the starting tile.
    const int slot = EnemiesOnMap++;
    Level->EnemyName[slot] = MonsterName;
    Level->EnemyLevel[slot] = MonsterLevel;
    Level->EnemyStartTile[slot] = StartTile;
}

void AreaBuilder::BlockRange(int BlockStart, int BlockEnd) {
    // Both ends are included and cut to the board: -3 to 4 blocks tiles 1 to 4. A start past the
    // end blocks nothing.
    for (int tile = std::max(BlockStart, 1); tile <= std::min(BlockEnd, TileCount); ++tile)
        Level->Area[tile]->Blocked = true;
}

// Looks at the area itself and not at the builder's counter, so it also serves an area that is no
// longer being built.
int FreeEntranceSlot(const AreaData& area) {
    for (int slot = 1; slot <= EntranceSlots; ++slot) {
        if (area.Entrances[slot]->IsBlank())
            return slot;
    }
    return 0;
}

} // namespace ombrekin

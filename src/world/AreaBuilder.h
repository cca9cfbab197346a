#pragma once

#include "core/records/AreaData.h"
#include "engine/Random.h"
#include "world/TileSets.h"

#include <string>
#include <string_view>

namespace ombrekin {

/// The steps that write one area. MakeBasicLevel begins it; the others add to it in any order, and check nothing.
class AreaBuilder {
public:
    explicit AreaBuilder(engine::Random& random) : random_(random) {}

    /// An unknown name leaves the previous set in effect.
    void LoadTileSet(std::string_view TileSetName);
    std::string RandomTileSet();

    Ref<AreaData> MakeBasicLevel(std::string_view TileSetName);
    /// An `ExitTile` of 0 is drawn from the side that `Direction` names; any other decides the side itself.
    void AddExitLocation(std::string_view Direction, int ToMap, int ExitTile, bool Hidden);
    void AddStartLocation(int Hero1StartPos, int Hero2StartPos, int Hero3StartPos, int Hero4StartPos,
                          std::string_view ExitedDir);
    void AddInteract(std::string_view ImageName, int InteractTile, int LootLevel, bool IsRepeatable,
                     std::string_view SoundName);
    void AddTreasure(int tile, int lootLevel);
    void AddObstruct(int ObstructAreaNum);
    void AddMonster(std::string_view MonsterName, int MonsterLevel, int StartTile);
    void BlockRange(int BlockStart, int BlockEnd);

    /// The area being written.
    Ref<AreaData> Level = Fresh<AreaData>();
    TileSet CurrentTileSet;
    // The slots of Level that the next monster, entrance and interactable take.
    int EnemiesOnMap = 0;
    int ExitsOnMap = 0;
    int InteractablesOnMap = 0;

protected:
    engine::Random& random_;
};

/// The first entrance slot that is still free; 0 when all are taken.
int FreeEntranceSlot(const AreaData& area);

} // namespace ombrekin

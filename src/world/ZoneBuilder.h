#pragma once

#include "core/records/CreateZoneData.h"
#include "core/records/GameData100.h"
#include "world/AreaBuilder.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ombrekin {

/// Makes the areas of a zone and writes them into an account. It needs nothing of the running game.
class ZoneBuilder : public AreaBuilder {
public:
    using AreaBuilder::AreaBuilder;

    /// For each side, in the order of AllEdges: whether an area must have an exit there, and whether it may.
    struct ExitChoices {
        std::array<bool, 4> Required{};
        std::array<bool, 4> Allowed{};
    };

    // Whole zones: world/ZoneLaunch.cpp

    /// Replaces the account's zone. False, with nothing touched, when there is no zone of that number.
    bool BuildZone(GameData100& account, int zoneNumber);
    void BuildRift(GameData100& account, int monsterLevel);

    // The fixed areas: world/TutorialZone.cpp

    static constexpr int TutorialAreaCount = 5;
    Ref<AreaData> LoadSetArea(int AreaID);

    // The generator: world/ZoneGenerator.cpp

    /// Generates ZoneData into the account's zone, trying until a layout has room for all its exits.
    void CreateRandomZone(GameData100& account);
    /// Builds area ZoneAreaNum on that cell, and answers with the cells of the new areas that its exits lead to.
    std::vector<int> SetRoom(GameData100& account, int MapAreaNum);
    /// The letters of the sides that get an exit.
    std::string SetExitForRoom(ExitChoices ExitDirs);
    void UpdateZoneExits(GameData100& account);
    void CreateZoneExit(GameData100& account, std::string_view Direction, int Progress, bool Entrance, bool Boss,
                        bool Hidden);
    /// The area on that cell; 0 for none.
    int GetZoneNumFromMapNum(int MapNum) const;
    static std::vector<int> GetZonePossibles(std::string_view EntranceDirection);
    /// The tiles that chests, obstacles and monsters may stand on.
    static std::vector<int> CreateSpawns();

    Ref<CreateZoneData> ZoneData = Fresh<CreateZoneData>();
    int ZoneAreaNum = 0;
    int NextAreaNum = 0;
    /// The cell of each area number; 0 where there is no such area.
    std::array<int, MapCellCount + 1> MapLocOfArea{};
    bool ExitFailed = false;

private:
    void Generate(GameData100& account);
    void LayOutAreas(GameData100& account);
    ExitChoices ChoicesAt(const GameData100& account, int cell) const;
    void Populate(const GameData100& account);
};

} // namespace ombrekin

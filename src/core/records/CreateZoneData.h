#pragma once

#include <string>
#include <vector>

namespace ombrekin {

/// The recipe from which a zone is generated. Never stored.
///
/// The fields that end in "On" name a side of the zone map, and are empty where there is no such exit.
struct CreateZoneData {
    static constexpr int MonsterNameCount = 12;

    std::string TileSet;
    std::string EntranceOn;
    std::string ExitOn;
    /// The zone number that the main exit unlocks.
    int ExitProgress = 0;
    std::string Side1ExitOn;
    /// A side area's number.
    int Side1Progress = 0;
    bool Side1Hidden = false;
    std::string Side2ExitOn;
    int Side2Progress = 0;
    bool Side2Hidden = false;
    int MonsterLevel = 0;
    /// Packed from element 0.
    std::vector<std::string> MonsterNames = std::vector<std::string>(MonsterNameCount);
    int BossLevel = 0;
    std::string BossName;
};

} // namespace ombrekin

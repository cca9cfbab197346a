#pragma once

#include "core/Subsystem.h"

#include <string>
#include <string_view>
#include <vector>

namespace ombrekin {

/// Takes the party from area to area, and the turn from character to character.
class AreaSystem : public Subsystem {
public:
    // Turn order: battle/Turns.cpp

    void ChangeActiveChar(bool UseTurn);
    void ChangeTurn();

    // Entering an area: battle/AreaEntry.cpp

    void LeaveArea(int NextAreaNum, std::string_view Direction);
    void ChangeArea();
    void LoadAreaTiles();
    void LoadAreaSprites();
    void SetBackgroundMusic(std::string_view TrackName);

    // The end of a level: battle/LevelEnd.cpp

    void EnterTown(bool BeatRift);

    // Bonuses: battle/Bonuses.cpp

    void OpenClearScreen();
    void ClearBonus();
    void ProdBonus();
    std::string UpdateProdReward(bool Type);

    // The party's wipe: battle/Wipe.cpp

    void DeathBonus();
    void DeathDifCheck();

    // The zone map: battle/ZoneMap.cpp

    void ShowMap();
    /// By area number: the letters of the sides that have an exit.
    std::vector<std::string> GetExits() const;
    std::vector<int> AreaLocInZone(int StartLoc) const;
    bool EnemiesInArea(int AreaNum) const;
    bool InteractInArea(int AreaNum) const;
    bool ExitZoneInArea(int AreaNum) const;
};

} // namespace ombrekin

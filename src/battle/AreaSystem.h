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

    /// Ends the activation and begins the next. Without `UseTurn` the character keeps its turn for later.
    void ChangeActiveChar(bool UseTurn);
    /// Gives the turn to the next side that has somebody able to act. A hero must be left.
    void ChangeTurn();

    // Entering an area: battle/AreaEntry.cpp

    /// Leaves by the exit on that tile.
    void TakeExit(int tile);
    void LeaveArea(int NextAreaNum, std::string_view Direction);
    /// Goes where the account's CurrentAreaNumber says: into an area of the zone, or out of the zone.
    void ChangeArea();
    /// Drops whatever the battle was in the middle of.
    void BreakOffBattle();
    /// Draws the current area with both sides on it, and starts the party's opening turn.
    void BeginBattle();
    void LoadAreaTiles();
    void LoadAreaSprites();
    void SetBackgroundMusic(std::string_view TrackName);

    // The way home: battle/ReturnToTown.cpp

    /// Heals the roster and settles a rift or an arena match. Launches ForceLoad instead of the town, if there is one.
    void EnterTown(bool BeatRift);

    // Bonuses: battle/Bonuses.cpp

    void OpenClearScreen();
    void ClearBonus();
    void DeathBonus();
    void DeathDifCheck();
    void ProdBonus();
    /// With `Type`, a random material; without, the amount.
    std::string UpdateProdReward(bool Type);

    // The zone map: battle/ZoneMap.cpp

    void ShowMap();
    /// By area number: the letters of the sides that have an exit, in the order T, B, L, R.
    std::vector<std::string> GetExits() const;
    /// By cell of the zone map: the area that lies there, or 0.
    std::vector<int> AreaLocInZone(int StartLoc) const;
    bool EnemiesInArea(int AreaNum) const;
    bool InteractInArea(int AreaNum) const;
    bool ExitZoneInArea(int AreaNum) const;

private:
    /// Targeting and info mode end with it.
    void EndActivation();
    void EnterArea(int areaNumber);
    /// battle/LevelEnd.cpp
    void EndLevel(int exitTarget, bool beatRift);
};

} // namespace ombrekin

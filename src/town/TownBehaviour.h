#pragma once

#include "core/Behaviour.h"

#include <string_view>

namespace engine {
class Bindings;
}

namespace ombrekin {

/// The buttons of the town, its buildings and the world map.
class TownBehaviour : public Behaviour {
public:
    using Behaviour::Behaviour;
    void Bind(engine::Bindings& bindings);

    // The town and the world map: town/Hub.cpp

    void LeaveTown();
    void EnterTown();
    void LaunchZone();
    void NextWorld(bool Forward);
    void CloseBuilding(std::string_view BuildingName);

    // Building panels and levels: town/Buildings.cpp

    void OpenBuilding(std::string_view BuildingName);
    void LevelUpCheck(std::string_view BuildingName);
    void LevelUpBuilding(std::string_view BuildingName);

    // Production: town/Production.cpp

    void Collect(std::string_view BuildingName);
    void ConvertCheck(std::string_view Type);
    void Convert();

    // The tavern: town/Tavern.cpp

    void RecruitCheck();
    void RecruitHero();
    void ChangeDifficulty(bool Forward);

    // The barracks and the party: town/Barracks.cpp

    void ActionBarracks(int CharNum);
    void ChangeBarracks(bool Forward);
    void LeaveBarracks();
    void DisbandHero();

    // The altar: town/Altar.cpp

    void ChangeSacChar(bool Forward);
    void SacrificeCheck();
    void Sacrifice();

    // The barber: town/Barber.cpp

    void BarberType();
    void ChangeBarberChar(bool Forward);
    void ChangeBarberChoice(bool Forward);
    void BarberCheck(std::string_view Type);
    void BarberApply();

    // The workbench: town/Workbench.cpp

    void OpenCraft();
    void ChangeCraft(bool Forward);
    void HighlightCraft(int SlotNum);
    void SelectCraft();
    void CraftCheck();
    void CompleteCraft();
    void CloseCraft();
    void CloseSmithJewel();

    // The bank: town/Bank.cpp

    void ChangeInv(int InvNum);
    void ChangeBank(int BankNum);
    void SelectInv();
    void SelectBank();
    void ToBank();
    void ToInv();

    // Rifts: town/Rifts.cpp

    void StartRift();

    // The arena: town/Arena.cpp

    void StartArena();
    void CloseArenaMenu();

    // Leaderboards: town/Leaderboards.cpp

    void OpenLeaderboards();
    void OpenSkyCity();
    void CloseLeaderboard();
    void ReportArenaName(int LeaderPos);
    void ReportConfirmed();

    // The bounty board: town/BountyBoard.cpp

    void BountyReward();

    // The bazaar and the hidden merchant: town/Bazaar.cpp

    void OpenBazaarCheck();
    void PurchaseBazaar();
    void PurchaseHidden();
};

} // namespace ombrekin

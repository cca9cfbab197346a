#pragma once

#include "core/Subsystem.h"
#include "core/records/Currency.h"

#include <string>
#include <string_view>
#include <vector>

namespace ombrekin {

struct CharacterData;

/// The town and its buildings. Nothing that it holds is saved.
class TownSystem : public Subsystem {
public:
    // The town and the world map: town/Hub.cpp

    void LoadWorld();
    void LoadTown();
    void NextWorld(bool Forward);
    void LaunchZone(std::string_view LevelName, bool Override);

    // Building panels and levels: town/Buildings.cpp

    void OpenBuilding(std::string_view BuildingName);
    void UpdateLevelUpUI(std::string_view BuildingName);
    void LevelUpCheck(std::string_view BuildingName);
    void LevelUpBuilding();

    std::string BuildingToLevel;

    // The currency bar, and the prices in sight: town/Purse.cpp

    void UpdateCurrencyBar(bool Bazaar);
    /// Brings the prices and the buttons that pay them up to date, on every panel in sight, whenever the purse or a
    /// building level has changed since they were drawn: after a collection whose reply came late, say, or a restored
    /// backup. Runs every frame.
    void FollowPurse();

    Currency PricedPurse;
    std::vector<int> PricedLevels;

    // Production: town/Production.cpp

    void UpdateProdUI();
    /// Fills the conversion's question for `ConvertType`.
    void UpdateConvertCheck();
    void ConvertCurrency();
    void StartCollect(std::string_view BuildingName);
    void FinishCollect();

    /// The material chosen for a conversion; on the workbench, the crafting mode.
    std::string ConvertType;
    std::string CollectBuilding;
    bool Collected = true;

    // The tavern: town/Tavern.cpp

    void UpdateTavernUI();
    /// Fills the recruitment's question.
    void UpdateRecruitCheck();
    void RecruitHero();

    // The barracks and the party: town/Barracks.cpp

    void UpdatePartyScreenUI(bool ResetPosition);
    void ActionBarracks(int CharNum);
    void LeavePartyScreen();
    void CheckDisband();
    void ChangeBarracks(bool Forward);

    std::vector<int> Barracks;
    int BarracksPosition = 0;
    bool Disband = false;
    int DisbandCharNum = 0;

    // The altar: town/Altar.cpp

    void UpdateAltarUI();
    /// Lists the heroes who can be sacrificed.
    void UpdateBarracks();
    void UpdateSacScreenUI(bool KeepPosition);
    void StartSacrifice(std::string_view ButtonName);
    void Sacrifice();
    std::string GetInfoForSac(const CharacterData& Character, bool Specific) const;

    std::string SacrificeSelect;

    // The barber: town/Barber.cpp

    void UpdateBarberUI(bool ResetScreen, bool ResetChar);
    void BarberCheck();
    /// The tokens held, on the panel and in the question if it is open.
    void UpdateBarberTokens();
    void BarberApply();

    int BarberChar = 0;
    int BarberChoice = 0;
    std::string BarberService;

    // The blacksmith and the jeweler: town/Blacksmith.cpp, town/Jeweler.cpp

    void UpdateBlacksmithUI();
    void UpdateJewelerUI();

    // The workbench: town/Workbench.cpp

    void UpdateCraftMenu(bool KeepList, bool KeepInvPos, bool KeepSelected);
    void SelectCraft();
    void ChangeCraft(bool Forward);
    void CraftCheck();
    void CompleteCraft();
    void UpdateSockets(int SocketNum);

    /// The inventory indexes of what lies on the bench, in the order chosen.
    std::vector<int> CombineList;
    /// What can be chosen next: inventory indexes, or roster indexes for a scroll that heroes read.
    std::vector<int> InvList;
    /// The first entry of the list that is in sight; at the bank, the shown bag.
    int InventoryPosition = 0;
    /// 0 for nothing, 1..5 for a row of the list, 6..10 for a place on the bench.
    int HighlightedNum = 0;

    // The bank: town/Bank.cpp

    void UpdateBankUI(bool ResetPosition, bool ResetSelection);
    void ItemPopup();
    void ToBank();
    void ToInv();

    int BankPosition = 0;
    int BankSelected = 0;
    int InvSelected = 0;

    // Rifts: town/Rifts.cpp

    void EnterRift();
    void UpdateRiftUI();
    void NextRift(bool BeatRift);

    // The arena: town/Arena.cpp

    void UpdateArenaUI();
    void UpdateArenaRewards();
    void UpdateArenaDate();
    void ArenaReset(bool ResetRewards);
    void StartArena();
    void ContinueArena();
    void ArenaWin(bool Died);

    // Leaderboards: town/Leaderboards.cpp

    /// False, with the name unchanged, when nobody is at that position.
    bool SetReportName(int LeaderPos);

    // The bounty board: town/BountyBoard.cpp

    void UpdateBountiesUI();

    // The bazaar and the hidden merchant: town/Bazaar.cpp

    std::string GetBazaarItem();
    void UpdateBazaarUI();
    void UpdateBazaarCheck();
    void PurchaseBazaar();
    void VisitHiddenMerchant();
    void PurchaseHiddenMerchant();
};

} // namespace ombrekin

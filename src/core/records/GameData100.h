#pragma once

#include "core/records/AreaData.h"
#include "core/records/CharacterData.h"
#include "core/records/Currency.h"
#include "core/records/ItemData.h"
#include "core/records/JournalData.h"
#include "core/records/QuestData.h"
#include "core/records/Ref.h"
#include "core/records/Slots.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ombrekin {

/// What both versions of the account hold. Dates are texts, and the empty text means never.
struct AccountFields {
    /// The tutorial has not begun yet.
    bool FirstLoad = true;
    /// Where the party is, or is going: see ExitTarget.
    int CurrentAreaNumber = 1;
    /// The direction of the exit last taken.
    std::string StartDirection = "Right";
    /// The roster index of each party slot; 0 is an empty slot.
    std::vector<int> PartyIndex = {0, 1, 0, 0, 0};
    /// The roster.
    std::vector<Ref<CharacterData>> Hero = FreshSlots<CharacterData>(RosterSlots);
    std::vector<Ref<QuestData>> AccountQuests = FreshArray<QuestData>(QuestListLength);
    std::vector<Ref<QuestData>> Bounties = FreshSlots<QuestData>(BountySlots);
    /// The highest zone number unlocked.
    int Progress = 0;
    float SoundVolume = 0.5F;
    float MusicVolume = 0.5F;
    Ref<Currency> Currencies = Fresh<Currency>();
    int MaxParty = 2;
    int MaxRift = 1;
    int MaxDifficulties = 3;
    int Difficulty = 1;
    /// The inventory, packed from element 1.
    std::vector<Ref<ItemData>> Items = FreshArray<ItemData>(InventorySlots + 1);
    std::vector<Ref<ItemData>> BankedItems = FreshArray<ItemData>(BankSlots + 1);
    /// The current zone's areas by number. Loading a zone lengthens it to ZoneAreaSlots + 1.
    std::vector<Ref<AreaData>> Zone = FreshArray<AreaData>(MapCellCount + 1);
    /// The zone map's cell of area 1.
    int MapNumOfZoneStart = 0;
    /// The gold taken when the party last died.
    int DeathCost = 0;
    /// See Building.
    std::vector<int> BuildingLevels = {1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
    bool Dwarf = false;
    bool Vanguard = false;
    bool InRift = false;
    bool InArena = false;
    std::string ArenaReset;
    std::string WeeklyReset;
    /// When the account was last renamed.
    std::string AccountReset;
    /// The weekly rewards already taken.
    std::vector<bool> ArenaReward = std::vector<bool>(ArenaRewardSlots + 1);
    std::vector<Ref<JournalData>> Journal = FreshArray<JournalData>(JournalPages + 1);
    bool AutoActivated = false;
    std::string AccountName = "New";
    /// 0 until the account has a cloud save.
    std::int64_t CloudID = 0;
    /// When the cloud save was last downloaded.
    std::string CloudReset;
    /// The free scroll of the period that began at TreasureReset has been given.
    bool TreasureRecv = true;
    std::string TreasureReset;
    int MaxBags = 5;
    int MaxBank = 5;
    int MaxHeroes = 120;
    int WorldNumber = 1;
    std::string LevelName = "Tutorial Level";
    std::string MineCollect;
    std::string MillCollect;
    std::string QuarryCollect;
    /// The bonuses already taken. One more element is added when all are.
    std::vector<bool> NewPlayer = std::vector<bool>(NewPlayerBonusCount);

    // Spare: stored, but never used.
    bool True1 = true;
    bool True2 = true;
    bool False1 = false;
    bool False2 = false;
    int Zero1 = 0;
    int Zero2 = 0;
    int One1 = 1;
    int One2 = 1;
    std::string String1;
    std::string String2;
    std::string String3;

    static void ListFields(auto& fields) {
        fields.Add("FirstLoad", &AccountFields::FirstLoad);
        fields.Add("CurrentAreaNumber", &AccountFields::CurrentAreaNumber);
        fields.Add("StartDirection", &AccountFields::StartDirection);
        fields.Add("PartyIndex", &AccountFields::PartyIndex);
        fields.Add("Hero", &AccountFields::Hero);
        fields.Add("AccountQuests", &AccountFields::AccountQuests);
        fields.Add("Bounties", &AccountFields::Bounties);
        fields.Add("Progress", &AccountFields::Progress);
        fields.Add("SoundVolume", &AccountFields::SoundVolume);
        fields.Add("MusicVolume", &AccountFields::MusicVolume);
        fields.Add("Currencies", &AccountFields::Currencies);
        fields.Add("MaxParty", &AccountFields::MaxParty);
        fields.Add("MaxRift", &AccountFields::MaxRift);
        fields.Add("MaxDifficulties", &AccountFields::MaxDifficulties);
        fields.Add("Difficulty", &AccountFields::Difficulty);
        fields.Add("Items", &AccountFields::Items);
        fields.Add("BankedItems", &AccountFields::BankedItems);
        fields.Add("Zone", &AccountFields::Zone);
        fields.Add("MapNumOfZoneStart", &AccountFields::MapNumOfZoneStart);
        fields.Add("DeathCost", &AccountFields::DeathCost);
        fields.Add("BuildingLevels", &AccountFields::BuildingLevels);
        fields.Add("Dwarf", &AccountFields::Dwarf);
        fields.Add("Vanguard", &AccountFields::Vanguard);
        fields.Add("InRift", &AccountFields::InRift);
        fields.Add("InArena", &AccountFields::InArena);
        fields.Add("ArenaReset", &AccountFields::ArenaReset);
        fields.Add("WeeklyReset", &AccountFields::WeeklyReset);
        fields.Add("AccountReset", &AccountFields::AccountReset);
        fields.Add("ArenaReward", &AccountFields::ArenaReward);
        fields.Add("Journal", &AccountFields::Journal);
        fields.Add("AutoActivated", &AccountFields::AutoActivated);
        fields.Add("AccountName", &AccountFields::AccountName);
        fields.Add("CloudID", &AccountFields::CloudID);
        fields.Add("CloudReset", &AccountFields::CloudReset);
        fields.Add("TreasureRecv", &AccountFields::TreasureRecv);
        fields.Add("TreasureReset", &AccountFields::TreasureReset);
        fields.Add("MaxBags", &AccountFields::MaxBags);
        fields.Add("MaxBank", &AccountFields::MaxBank);
        fields.Add("MaxHeroes", &AccountFields::MaxHeroes);
        fields.Add("WorldNumber", &AccountFields::WorldNumber);
        fields.Add("LevelName", &AccountFields::LevelName);
        fields.Add("MineCollect", &AccountFields::MineCollect);
        fields.Add("MillCollect", &AccountFields::MillCollect);
        fields.Add("QuarryCollect", &AccountFields::QuarryCollect);
        fields.Add("NewPlayer", &AccountFields::NewPlayer);
        fields.Add("True1", &AccountFields::True1);
        fields.Add("True2", &AccountFields::True2);
        fields.Add("False1", &AccountFields::False1);
        fields.Add("False2", &AccountFields::False2);
        fields.Add("Zero1", &AccountFields::Zero1);
        fields.Add("Zero2", &AccountFields::Zero2);
        fields.Add("One1", &AccountFields::One1);
        fields.Add("One2", &AccountFields::One2);
        fields.Add("String1", &AccountFields::String1);
        fields.Add("String2", &AccountFields::String2);
        fields.Add("String3", &AccountFields::String3);
    }
};

/// The account: everything about a player that survives a restart.
struct GameData100 : AccountFields {
    static constexpr const char* ClassName = "GameData100";
};

/// The account of the game's earlier version, which is only ever read.
struct GameData051 : AccountFields {
    static constexpr const char* ClassName = "GameData051";
};

} // namespace ombrekin

#pragma once

namespace ombrekin {

// A count is also the last slot's number: slots run from 1, unless a comment says otherwise.

// The party, the roster and a battle's two sides

inline constexpr int PartySlots = 4;
inline constexpr int LeaderSlot = 1;
inline constexpr int EnemySlots = 6;
inline constexpr int RosterSlots = 50;

// A character

/// A hero grows no further. Monsters do, in the rifts.
inline constexpr int LevelCap = 40;

inline constexpr int StatusSlots = 5;
inline constexpr int SideAreaSlots = 50;
inline constexpr int LearnedSkillSlots = 120;
/// Of Strong and Weak, whose element 0 is the damage type in force.
inline constexpr int LearnedTypeSlots = 6;
/// Numbered from 0.
inline constexpr int DropTiers = 5;

inline constexpr int SkillSlots = 9;
inline constexpr int ActiveSkillSlot = 1;
inline constexpr int FirstLegendarySlot = 2;
inline constexpr int LastLegendarySlot = 4;
inline constexpr int FirstPassiveSlot = 5;
inline constexpr int LastPassiveSlot = 9;

inline constexpr int EquipmentSlots = 10;
inline constexpr int HelmSlot = 1;
inline constexpr int ChestSlot = 2;
inline constexpr int PantsSlot = 3;
inline constexpr int BootsSlot = 4;
inline constexpr int GlovesSlot = 5;
inline constexpr int NecklaceSlot = 6;
inline constexpr int FirstRingSlot = 7;
inline constexpr int SecondRingSlot = 8;
inline constexpr int WeaponSlot = 9;
/// A shield or a second weapon.
inline constexpr int OffhandSlot = 10;

inline constexpr int SocketSlots = 6;

// The account

inline constexpr int InventorySlots = 120;
inline constexpr int BankSlots = 120;
inline constexpr int JournalPages = 120;
inline constexpr int JournalEntrySlots = 10;
inline constexpr int BountySlots = 3;
inline constexpr int ArenaRewardSlots = 7;
inline constexpr int DifficultyCount = 7;
inline constexpr int WorldCount = 10;
/// Numbered from 0.
inline constexpr int NewPlayerBonusCount = 19;

/// The length of a quest list, which is numbered from 0.
inline constexpr int QuestListLength = 51;
inline constexpr int TutorialQuestSlot = 0;
inline constexpr int FirstWeeklyQuestSlot = 10;
inline constexpr int LastWeeklyQuestSlot = 19;
inline constexpr int StoryQuestSlot = 20;

/// Places in the account's BuildingLevels.
namespace Building {
inline constexpr int Mill = 0;
inline constexpr int Mine = 1;
inline constexpr int Quarry = 2;
inline constexpr int Bounties = 3;
/// Holds the current rift level.
inline constexpr int Rifts = 4;
inline constexpr int Jeweler = 5;
inline constexpr int Tavern = 6;
inline constexpr int Blacksmith = 7;
inline constexpr int Altar = 8;
/// Holds the win streak.
inline constexpr int Arena = 9;
inline constexpr int Count = 10;
} // namespace Building

// Areas and zones

inline constexpr int TileCount = 48;
inline constexpr int EntranceSlots = 6;
inline constexpr int InteractSlots = 6;
inline constexpr int MapCellCount = 81;
/// The areas of a loaded zone. No more than MapCellCount of them are ever built.
inline constexpr int ZoneAreaSlots = 100;

/// Where an exit leads. The numbers 1 to ZoneAreaSlots are the areas of the current zone.
namespace ExitTarget {
inline constexpr int None = 0;
inline constexpr int Town = 900;
inline constexpr int RiftCleared = 1900;

/// The main exit that raises the campaign's progress to `zoneNumber`.
constexpr int Zone(int zoneNumber) {
    return Town + zoneNumber;
}

constexpr int SideArea(int sideAreaNumber) {
    return -(Town + sideAreaNumber);
}

constexpr bool IsArea(int target) {
    return target >= 1 && target <= ZoneAreaSlots;
}

constexpr bool IsSideArea(int target) {
    return target < -Town;
}

constexpr bool LeavesZone(int target) {
    return target >= Town || IsSideArea(target);
}

constexpr int ZoneNumberOf(int target) {
    return target - Town;
}

constexpr int SideAreaNumberOf(int target) {
    return -(target + Town);
}
} // namespace ExitTarget

} // namespace ombrekin

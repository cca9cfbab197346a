#pragma once

#include "core/Board.h"
#include "core/Subsystem.h"
#include "core/records/Ref.h"
#include "engine/Color.h"
#include "engine/DateTime.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
struct AnimatorController;
struct ColorBlock;
struct Sprite;
} // namespace engine

namespace ombrekin {

struct AreaData;
struct CharacterData;
struct ItemData;

/// The routines that every part of the game shares.
class UtilSystem : public Subsystem {
public:
    // Finding things by name, and sounds: core/Lookups.cpp

    engine::SceneObject& GetUIElementByName(std::string_view UIName) const;
    engine::SceneObject& GetDialogObjByName(std::string_view Name) const;
    engine::SceneObject& GetInvObjByName(std::string_view Name) const;
    engine::SceneObject& GetBuffBarObjByName(std::string_view Name) const;
    engine::SceneObject& GetCharScrObjByName(std::string_view Name) const;
    engine::SceneObject& GetTownObjByName(std::string_view Name) const;
    engine::SceneObject& GetPartyObjByName(std::string_view Name) const;
    engine::SceneObject& GetSacObjByName(std::string_view Name) const;
    engine::SceneObject& GetSmithObjByName(std::string_view Name) const;
    engine::SceneObject& GetBankObjByName(std::string_view Name) const;
    engine::SceneObject& GetArenaObjByName(std::string_view Name) const;
    engine::SceneObject& GetJournalObjByName(std::string_view Name) const;
    engine::SceneObject& GetQuestObjByName(std::string_view Name) const;
    engine::SceneObject& GetMapObjByName(std::string_view Name) const;
    engine::SceneObject& GetCharZoomObjByName(std::string_view Name) const;
    /// The empty name gives no picture. So does an unknown one, which is also reported as a fault.
    const engine::Sprite* GetDamageTypeIconByName(std::string_view Name) const;
    const engine::Sprite* GetBuffIconByName(std::string_view Name) const;
    const engine::Sprite* GetItemSpriteByName(std::string_view Name) const;
    const engine::Sprite* GetMapSpriteByName(std::string_view Name) const;
    const engine::Sprite* GetStorySpriteByName(std::string_view Name) const;
    const engine::Sprite* GetTutorialSpriteByName(std::string_view Name) const;
    const engine::Sprite* GetGroundTile(int number) const;
    const engine::AnimatorController* GetAnimByName(std::string_view AnimatorName) const;
    const std::string* GetSoundEffect(std::string_view SoundName) const;
    void PlaySound(std::string_view SoundName) const;

    // What many screens do alike: core/Widgets.cpp

    /// Opens the message box.
    void ShowMessage(std::string_view text) const;
    /// Opens the reward pop-up, "DropReward". The icon keeps the item's own colours unless a tint is given.
    void ShowReward(std::string_view title, std::string_view text, const engine::Sprite* icon,
                    engine::Color32 tint = engine::White) const;
    /// Makes an object with an animator a still picture of the character, in its tint.
    void ShowPortrait(engine::SceneObject& portrait, const CharacterData& character) const;
    void ShowPortrait(engine::SceneObject& portrait, std::string_view look, std::string_view colorName) const;
    /// The chosen tab or slot is disabled and takes `chosenColor`; any other can be pressed.
    static void MarkChosen(engine::SceneObject& button, bool chosen, engine::Color32 chosenColor);
    /// Disables a button and gives it that colour for as long as it is.
    static void Disable(engine::SceneObject& button, engine::Color32 color);
    static engine::ColorBlock ChangeButtonDisabledColor(engine::ColorBlock OriginalColors,
                                                        engine::Color32 NewDisabledColor);

    // Wording: core/Wording.cpp

    static std::string StrikeThrough(std::string_view s);
    static std::string CheckPlural(std::string_view Input);
    /// Another player's account name as this game shows it: cut short if it is longer than any that can be typed here.
    static std::string ShownName(std::string_view accountName);

    // Dates and waiting times: core/Cooldown.cpp

    /// The time from a stored date to the server's. Nothing when either cannot be read, which counts as "never".
    std::optional<std::chrono::seconds> ElapsedSince(std::string_view storedDate) const;
    /// What is left of a wait that began at the stored date. Nothing once more than `wait` has passed, or if it never
    /// began.
    std::optional<std::chrono::seconds> WaitLeft(std::string_view storedDate, std::chrono::hours wait) const;
    /// "You Must Wait 3 Hours 5 Minutes Before " and then `deed`.
    static std::string MustWaitText(std::chrono::seconds left, std::string_view deed);
    static engine::DateTime GetNextWeekday(engine::DateTime start, std::chrono::weekday day);

    // Questions about an item: core/ItemFacts.cpp

    /// "Weapon", "Armor", "Gem", "Jewellery", or empty.
    static std::string_view ItemType(const ItemData& CheckItem, std::string_view Override = {});
    /// The same from a type's name alone.
    static std::string_view ItemCategory(std::string_view type);
    static std::string_view GetSealName(const ItemData& Item);
    static int SocketedGems(const ItemData& Item);
    int GetItemMaxValue() const;

    // The account: core/Account.cpp

    /// Its place in BuildingLevels.
    static std::optional<int> BuildingIndex(std::string_view buildingName);
    int GetBuildingLevel(std::string_view BuildingName) const;
    int GetBlankHeroName() const;
    void CheckHeroNames() const;
    bool OriginalName(std::string_view NewName) const;
    void ResetCheats() const;
    void SendEmail(std::string_view Email, std::string_view EmailSubject) const;

    // Tiles and what is on them: core/Tiles.cpp

    static Coords AreaNumToCoords(int AreaNum);
    static int CoordsToAreaNum(Coords Location);
    static Coords MapNumToCoords(int MapNum);
    static int CoordsToMapNum(Coords Location);
    static std::vector<int> GetTileVariancesInRange(int Range, bool ExactOnly);
    static int NameToNum(std::string_view Name);
    TileContent ContentOf(int tile) const;
    std::string_view TypeOfTile(int num) const;
    bool TileBlocked(int AreaNum) const;
    int GetNumOfCharOnTile(int num) const;
    /// A blank record when nobody stands there.
    Ref<CharacterData> GetCharByPos(int Position) const;
    void SetFacingDirToInteract(engine::SceneObject& CharObj, int CharPos, int InteractPos) const;
    void SetPosition(std::string_view CharName, int pos) const;
    /// The walking sound of the figure of that name.
    std::string GetSound(std::string_view CharName, std::string_view Type) const;
    engine::SceneObject& GetLinkedObjectByPos(int Position, bool CharOnly) const;
    engine::SceneObject& GetLinkedObjectByName(std::string_view SearchTerm, int ItemNumber) const;

    // The two sides of a battle: core/BattleSides.cpp

    /// The record in hero battle slot 1..4: the party's hero, or a blank one.
    CharacterData& BattleHero(int slot) const;
    /// The hero that the screens show. There always is one, whoever is acting and even after a wipe.
    CharacterData& ShownHero() const;
    /// That hero's battle slot.
    int ShownHeroSlot() const;
    /// The battle slots of "Hero" or of "Enemy", from element 1.
    std::vector<Ref<CharacterData>>& SlotsOf(std::string_view side) const;
    /// The records of a side's filled slots, in slot order.
    std::vector<Ref<CharacterData>> Fighters(std::string_view side) const;
    bool HeroesActing() const;
    bool EnemiesLeft() const;
    bool HeroesLeft() const;
    /// The selected character of the acting side.
    Ref<CharacterData> GetCurChar() const;
    Ref<CharacterData> GetCurCharDataVar() const;
    /// The character whose activation it is, whoever is selected.
    Ref<CharacterData> ActingChar() const;
    engine::SceneObject& ActingFigure() const;
    void SetCharacterData(Ref<CharacterData> Character, std::string_view CharSide, int CharNum) const;
    void ReloadParty() const;
    void SetSelectedHeroIndex(bool Add) const;
    void EraseCharData(int Position) const;
    /// Changes the status list in place.
    static void ApplyBuff(std::vector<std::string>& Buffs, std::string_view ApplyBuff, bool Remove);
    static std::vector<std::string> ResetBuffs();
    static int AmountOfBuffs(const std::vector<std::string>& Buffs);
    static int GetNextSkillSlot(const CharacterData& Character, std::string_view Type);

    // A combatant's fields by their names: core/FieldKeys.cpp

    int GetCurCharDataInt(std::string_view SearchTerm) const;
    bool GetCurCharDataBool(std::string_view SearchTerm) const;
    void SetCurCharData(std::string_view SearchTerm, int IntData, bool BoolData, std::string_view StringData) const;
    int GetCharDataInt(std::string_view SearchTerm, int Position) const;
    std::string GetCharDataString(std::string_view SearchTerm, int Position) const;
    void SetCharDataByPos(std::string_view SearchTerm, int Position, int IntData, bool BoolData,
                          std::string_view StringData) const;

    // Recruits' skills: rules/NewHero.cpp

    bool AnyoneHasSkill(std::string_view SkillName) const;

    // The journal: rules/Journal.cpp

    void AddJournal(std::string_view CharName, bool IsMonster, std::string_view EntryName);
    int GetJournalLoc(std::string_view CharName) const;
    int GetEntryLoc(std::string_view EntryName, int JournalLoc) const;

    // Zone building: world/WorldQueries.cpp

    static std::string OppositeDirection(std::string_view Direction);
    std::string RandomDirection() const;
    static int GetNextExitNum(const AreaData& Level);

    // Enemies: world/Enemies.cpp

    static void RemoveSkill(CharacterData& Character, int SkillNum);

    // Highlighting: battle/Highlight.cpp

    void ResetTilesColor() const;

    // Turn order: battle/Turns.cpp

    std::vector<int> CharWithTurnsLeft() const;
    int FirstEnemy() const;

    // Entering an area: battle/AreaEntry.cpp

    int GetObjectOrigLoc(std::string_view ObjectName, int num) const;
    bool GetMapFacingRight() const;
    void ShowGrid(bool Show) const;
    /// 0 when the area has no exit.
    int GetRandomExitTile() const;
    /// 0 when no tile is free.
    int GetRandomFlipTile() const;

    // The end of a level: battle/LevelEnd.cpp

    void SetProgress(int CompletedMapProgress) const;
    void SetSideProgress(int AreaNum) const;

    // The status bar: battle/StatusBar.cpp

    bool CurCharHasBuffs(int OverridePos) const;

    // The bags: items/Inventory.cpp

    static void RemoveItem(std::vector<Ref<ItemData>>& IndicesArray, int RemoveAt);

    // Loot: items/Chests.cpp

    int GetMaxLevel() const;

    // The inventory screen: items/InventoryScreen.cpp

    int GetCurBagNum() const;
    int GetCurSlotNum() const;

    // Equipment: items/Equipment.cpp

    int GetCurEquipSlotNum() const;
    void UpdateSelectedChar();
    int NumHeroesAlive() const;
    engine::Color32 GetItemColor(int ItemValue, int EquippedValue, int Seal) const;
    int GetEquippedItemValue(const CharacterData& Character, std::string_view Slot, bool Sockets) const;

    // The skill loadout: items/SkillLoadout.cpp

    static int NumOfPassives(const CharacterData& Character);
    static int NumSkillsOnChar(const CharacterData& Character);

    // Difficulty: town/Difficulty.cpp

    std::string GetDifficultyName(int OverrideDif) const;
    std::string RecommendDifficulty() const;

    // Building levels: town/Buildings.cpp

    void LevelUpBuilding(std::string_view BuildingName);
    std::string GetBuildingCost(std::string_view BuildingName, bool NextLevel, int MaterailsType) const;
    std::string GetBuildingDesc(std::string_view BuildingName, bool NextLevel) const;
    int GetExpertise(std::string_view BuildingName) const;

    // The purse: town/Purse.cpp

    bool HaveCurrency(int Value, std::string_view Currency) const;
    static std::string ConvertCurrencyToString(int Currency);

    // The roster: town/Roster.cpp

    int GetNumTotalHeroes() const;
    int GetNextBlankHero() const;
    int GetNextBlankParty() const;
    int GetMaxLevelInParty() const;
    int GetPartyRating() const;

    // The altar: town/Altar.cpp

    bool CharHasMaxStat(std::string_view Stat, int CharNum) const;
    int GetCharStat(std::string_view Stat, int CharNum) const;
    void AddtoStat(std::string_view Stat, int CharNum);

    // Sockets: town/Jeweler.cpp

    static bool ItemHasOpenGem(const ItemData& Item);
    static bool ItemHasGem(const ItemData& Item);
    static int GetNextBlankSocket(const ItemData& Item);
    static bool IsGemSocketed(const ItemData& Item, std::string_view GemName);

    // Scrolls: town/Scrolls.cpp

    bool EnhanceSucess(int CurrentLevel) const;
    bool CharHasEmptySkill(int CharNum, std::string_view Type) const;
    bool CharHasSkill(int CharNum, std::string_view SkillName, std::string_view Type) const;
};

} // namespace ombrekin

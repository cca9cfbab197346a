#pragma once

#include "core/Subsystem.h"

#include <string>
#include <string_view>

namespace ombrekin {

struct CharacterData;

/// The screens and pop-ups outside the town.
class UISystem : public Subsystem {
public:
    // Volume: core/Settings.cpp

    void UpdateVolumeSliders();
    void UpdateSound();
    /// Sets the two audio players to the account's volumes.
    void ApplyVolumes();

    // The emergency restore: core/Backups.cpp

    void StartEmergencyRestore();
    void ContinueEmergencyRestore();

    // The side panel: battle/SidePanel.cpp

    void LoadUI();
    void UpdateUI(std::string_view UIElementName, bool Active);
    void UpdateCharZoom();

    // Statuses: battle/StatusBar.cpp

    void UpdateBuffBar();
    void UpdateBuffMenu();

    // Info mode and the forecast: battle/InfoMode.cpp

    void SetInfoMode(int Selected);
    /// Does nothing outside info mode.
    void LeaveInfoMode();
    void FakeAttack();

    int AttackerFinalDamage = 0;
    int DefenderFinalDamage = 0;
    int AttackerNewLifeTotal = 0;
    int DefenderNewLifeTotal = 0;

    // Level-up and drop notices: battle/Notices.cpp

    void CheckLevelUp();
    void LevelDialogue(int HeroNum);
    void CheckDrop();
    void DropDialogue(int DropNum);

    bool DropDialog = false;

    // The inventory screen: items/InventoryScreen.cpp

    void UpdateInventory(int Select, int BagNumber, bool OverrideTown);
    void OpenBag();
    void UpdateTrash();
    void Trash();

    std::string EquipAction = "Equip";

    // Equipment and sockets: items/Equipment.cpp

    void Equip();
    void Unequip(int OverrideSlot);
    void UpdateSockets(int SocketNum);

    // The character screen: items/CharacterScreen.cpp

    void UpdateCharacterScreen();

    // The skill loadout: items/SkillLoadout.cpp and items/SkillChooser.cpp

    void UpdateSkillSelect();
    void EquipSkill();
    void EmptySkill();
    void CheckDualCombine(std::string_view SkillName);
    static void ResetShowSkill(CharacterData& Character);
    void ShowSkills();

    int SelectedSkillSlot = 1;
    int SelectedSkillScreenNum = 1;
    std::string SelectedSkill;
    int Show = 0;

    // Leaderboards: town/Leaderboards.cpp

    void OpenLeaderboard();
    void ContinueLeaderboard();

    // The cloud save: online/CloudSave.cpp

    void StartCloudDownload();
    void ContinueCloudDownload();
    void FinsihCloudDownload();
    void StartCloudUpload();
    void VerifyCloudID(std::string_view NewID);
    /// How every cloud exchange ends: the wait overlay gives way to a message.
    void EndCloudWait(std::string_view outcome);
};

} // namespace ombrekin

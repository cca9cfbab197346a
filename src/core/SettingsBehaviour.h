#pragma once

#include "core/Behaviour.h"

#include <string_view>

namespace engine {
class Bindings;
}

namespace ombrekin {

/// The buttons of the settings menu and of everything that opens from it.
class SettingsBehaviour : public Behaviour {
public:
    using Behaviour::Behaviour;
    void Bind(engine::Bindings& bindings);

    // The menu: core/Settings.cpp

    void Settings();
    void TownSettings();
    void Error();
    void CloseSettings();
    void UpdateSound();
    void OpenCredits();
    void CloseCredits();
    void OpenAutoMenu();
    void CloseAutoMenu();
    void AutoSwitch();
    void AutoStop();
    void EmailDev();
    void OpenSite(std::string_view SiteName);
    void Screenshot(std::string_view FileName);
    void ImageSwitch(bool Slideshow);

    // Backups: core/Backups.cpp

    void EnableBackup();
    void CheckForReload(int BackupNum);
    void Reload();
    void CloseReload();
    void NewGame();

    // The developer's menu: core/Cheats.cpp

    void EnableCheats();
    void BypassTutorial();
    void CloseDevMenu();
    void Superspeed();
    void UltraInferno();
    void CurrencyCheat();
    void AddProgress();
    void MaxLevel();
    void ShowDrop();

    // Story and tutorial pages: core/Story.cpp

    void OpenStory();
    void ChangeStory(bool Forward);
    void CloseStory();
    void OpenTutorial();
    void ChangeTutorial(bool Forward);
    void CloseTutorial();

    // The guided tutorial: core/ForcedSteps.cpp

    void ForcedTap();

    // Naming: core/Naming.cpp

    void NameHero();
    void ShowAccountName();
    void SetAccountName();
    void CloseAccountName();

    // The journal: rules/JournalScreen.cpp and rules/JournalEntry.cpp

    void OpenBestiary();
    void CloseBestiary();
    void UpdateJournalMonster(bool isMonster);
    void ChangeJournal(bool Forward);
    void OpenBestiaryTarget(int SelectionNum);
    void CloseBestiaryTarget();
    void JournalSkillInfo();

    // The side panel: battle/SidePanel.cpp

    void OpenCharZoom();
    void CloseCharZoom();

    // The cloud save: online/CloudSave.cpp

    void OpenCloudSave();
    void CloseCloudSave();
    void OpenCloudID();
    void CloseCloudID();
    void OpenCloudDownload();
    void OpenCloudUpload();
    void CloseCloudCheck();
    void ProcessCloud();
    void SendCloudID();
};

} // namespace ombrekin

/*
 * Carries the volumes between the account, the sliders and the audio outputs, and answers the
 * buttons of the settings menu. The account holds the lasting values: opening the menu copies them
 * to the sliders, and UpdateSound copies both sliders back and applies them at once. The other
 * handlers mostly show or hide dialogs found by name, or pass a request on to the host.
 */
#include "core/GameSystem.h"
#include "core/SettingsBehaviour.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"

#include <fmt/format.h>

namespace ombrekin {
namespace {

// The players' volumes with the sliders at their ends.
constexpr float FullSoundVolume = 1.2F;
// The two scales differ, so equal slider values do not give equal volumes: a stored 0.5 plays
// sounds at 0.6 and music at 0.05.
constexpr float FullMusicVolume = 0.1F;

engine::SceneObject& Dialog(GameSystem* game, std::string_view name) {
    return game->UtilSys->GetDialogObjByName(name);
}

} // namespace

void UISystem::UpdateVolumeSliders() {
    Dialog(GameState, "SoundSlider").GetSlider().Value = GameState->AccountData->SoundVolume;
    Dialog(GameState, "MusicSlider").GetSlider().Value = GameState->AccountData->MusicVolume;
}

// Stores both sliders whichever one moved, so both must have been filled by UpdateVolumeSliders
// beforehand, or a stale position would overwrite the account's value.
void UISystem::UpdateSound() {
    GameState->AccountData->SoundVolume = Dialog(GameState, "SoundSlider").GetSlider().Value;
    GameState->AccountData->MusicVolume = Dialog(GameState, "MusicSlider").GetSlider().Value;
    ApplyVolumes();
}

// Works from the account and not from the sliders, so it needs no open menu.
void UISystem::ApplyVolumes() {
    GameState->GameSound.Volume = GameState->AccountData->SoundVolume * FullSoundVolume;
    GameState->GameMusic.SetVolume(GameState->AccountData->MusicVolume * FullMusicVolume);
}

void SettingsBehaviour::Settings() {
    // Blocked movement alone does not refuse the menu: it still opens while World is active.
    // TownSettings skips this check.
    if (GameState->BlockMovement && !GameState->UtilSys->GetTownObjByName("World").IsActive())
        Refuse();
    else
        TownSettings();
}

void SettingsBehaviour::TownSettings() {
    // The sliders are filled before the dialog shows, so it opens with the account's current
    // volumes.
    GameState->UISys->UpdateVolumeSliders();
    Dialog(GameState, "Settings").Show();
    Click();
}

void SettingsBehaviour::Error() {
    Refuse();
}

void SettingsBehaviour::CloseSettings() {
    // The backup and new game menus close together with the settings, whichever of them is open.
    for (const std::string_view menu : {"Settings", "BackupMenu", "NewGameMenu"})
        Dialog(GameState, menu).Hide();
    Click();
}

void SettingsBehaviour::UpdateSound() {
    GameState->UISys->UpdateSound();
}

void SettingsBehaviour::OpenCredits() {
    Dialog(GameState, "Credits").Show();
    Click();
}

void SettingsBehaviour::CloseCredits() {
    Dialog(GameState, "Credits").Hide();
    Click();
}

void SettingsBehaviour::OpenAutoMenu() {
    // Both texts follow the stored setting: the first names the present state, the second offers
    // the opposite one.
    const bool enabled = GameState->AccountData->AutoActivated;
    Dialog(GameState, "AutoCurrent").SetText(enabled ? "Enabled" : "Disabled");
    Dialog(GameState, "AutoQuestion")
        .SetText(enabled ? "Do you want to Disable Auto Mode?" : "Do you want to Enable Auto Mode?");
    Dialog(GameState, "AutoDialog").Show();
}

void SettingsBehaviour::CloseAutoMenu() {
    Dialog(GameState, "AutoDialog").Hide();
}

void SettingsBehaviour::AutoSwitch() {
    GameState->AccountData->AutoActivated = !GameState->AccountData->AutoActivated;
    CloseAutoMenu();
}

// Ends the current run only. AutoActivated in the account keeps its value, unlike in AutoSwitch.
void SettingsBehaviour::AutoStop() {
    Dialog(GameState, "AutoScreen").Hide();
    GameState->AutoActive = false;
    Click();
}

void SettingsBehaviour::EmailDev() {
    GameState->UtilSys->SendEmail(GameState->Settings.ContactAddress, "Ombrekin");
}

void SettingsBehaviour::OpenSite(std::string_view SiteName) {
    Click();
    GameState->Host.OpenLink(std::string(SiteName));
}

void SettingsBehaviour::Screenshot(std::string_view FileName) {
    Click();
    // The name gets its folder and extension here, so callers pass it bare; the same name gives
    // the same path again.
    GameState->Host.CaptureScreen(fmt::format("{}/{}.png", GameState->Host.DataFolder(), FileName));
}

void SettingsBehaviour::ImageSwitch(bool Slideshow) {
    GameState->ImageFade(Slideshow);
}

} // namespace ombrekin

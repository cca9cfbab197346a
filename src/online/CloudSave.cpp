/*
 * Drives the cloud save dialogs and the steps around each transfer. A transfer is first confirmed
 * in a dialog, then runs behind the "CloudBlock" screen until EndCloudWait lowers it and reports
 * the outcome. CloudDownNow carries the chosen direction from the question to ProcessCloud.
 */
#include "battle/AreaSystem.h"
#include "core/GameSystem.h"
#include "core/SaveSystem.h"
#include "core/SettingsBehaviour.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"

#include <chrono>

namespace ombrekin {
namespace {

// Counted from the account's CloudReset, which FinsihCloudDownload sets after each completed
// download.
constexpr std::chrono::hours DownloadWait{8};

void AskToTransfer(GameSystem& game, bool download, std::string_view question) {
    game.CloudDownNow = download;
    game.DialogObj.Find("CloudCheckText").SetText(question);
    game.DialogObj.Find("CheckCloud").Show();
}

} // namespace

void UISystem::StartCloudDownload() {
    GameState->GetTime("CloudTime");
}

void UISystem::ContinueCloudDownload() {
    // An empty CollectTime means that no server time came. It is tested first, because the wait is
    // checked against that time and the finished download is stamped with it.
    if (GameState->CollectTime.empty())
        EndCloudWait("Cannot Connect to the Server");
    else if (const auto left = GameState->UtilSys->WaitLeft(GameState->AccountData->CloudReset, DownloadWait))
        EndCloudWait(UtilSystem::MustWaitText(*left, "Downloading from Cloud Again"));
    else
        GameState->CloudDownload();
}

void UISystem::FinsihCloudDownload() {
    GameSystem& game = *GameState;
    // LoadGame must come first: the steps after it work on the downloaded account. A CloudReset
    // set any earlier would go to the account being replaced, and the wait would not start.
    game.SaveSys->LoadGame();
    game.UtilSys->ReloadParty();
    game.AccountData->CloudReset = game.CollectTime;
    game.AreaSys->EnterTown(false);
    // The settings are still open, and show the account that has just gone.
    ApplyVolumes();
    UpdateVolumeSliders();
    EndCloudWait("Cloud Download Completed Successfully");
}

void UISystem::StartCloudUpload() {
    // An id of 0 means that the account has none yet. GetNewCloudID goes on to the upload by
    // itself once the server has given one, so nothing more is started here.
    if (GameState->AccountData->CloudID != 0)
        GameState->CloudUpload();
    else
        GameState->GetNewCloudID();
}

void UISystem::VerifyCloudID(std::string_view NewID) {
    GameState->VerifyCloudID(NewID);
}

void UISystem::EndCloudWait(std::string_view outcome) {
    GameState->DialogObj.Find("CloudBlock").Hide();
    GameState->UtilSys->ShowMessage(outcome);
}

void SettingsBehaviour::OpenCloudSave() {
    const GameData100& account = *GameState->AccountData;
    const engine::Registry& dialogs = GameState->DialogObj;
    dialogs.Find("CloudIDValue").SetText(account.CloudID != 0 ? std::to_string(account.CloudID) : "N/A");
    dialogs.Find("CloudNameValue").SetText(account.AccountName);
    dialogs.Find("CloudSave").Show();
    Click();
}

void SettingsBehaviour::CloseCloudSave() {
    GameState->DialogObj.Find("CloudSave").Hide();
    Click();
}

void SettingsBehaviour::OpenCloudID() {
    engine::SceneObject& dialog = GameState->DialogObj.Find("ChangeID");
    dialog.Show();
    GameState->Scene.Focused = &dialog.Child("Field");
    Click();
}

void SettingsBehaviour::CloseCloudID() {
    GameState->DialogObj.Find("ChangeID").Hide();
    Click();
}

void SettingsBehaviour::OpenCloudDownload() {
    AskToTransfer(*GameState, true,
                  "Are you sure you want to Download your save from the Cloud?\n\n"
                  "It will overwrite any Save Data on this Device.");
    Click();
}

void SettingsBehaviour::OpenCloudUpload() {
    AskToTransfer(*GameState, false,
                  "Are you sure you want to Upload your save to the Cloud?\n\n"
                  "It will overwrite any Save Data in the Cloud.");
    Click();
}

void SettingsBehaviour::CloseCloudCheck() {
    GameState->DialogObj.Find("CheckCloud").Hide();
    Click();
}

void SettingsBehaviour::ProcessCloud() {
    GameState->DialogObj.Find("CheckCloud").Hide();
    // The screen goes up before the transfer starts, since every outcome ends by hiding it.
    GameState->DialogObj.Find("CloudBlock").Show();
    if (GameState->CloudDownNow)
        GameState->UISys->StartCloudDownload();
    else
        GameState->UISys->StartCloudUpload();
    Click();
}

void SettingsBehaviour::SendCloudID() {
    // Text that is not a number ends the wait before VerifyCloudID even returns, so showing the
    // screen afterwards would leave it up for good. The "ChangeID" dialog stays open until the
    // server accepts the id.
    GameState->DialogObj.Find("CloudBlock").Show();
    GameState->UISys->VerifyCloudID(GameState->DialogObj.Find("CloudValue").Text());
    Click();
}

} // namespace ombrekin

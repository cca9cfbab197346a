/*
 * Keeps copies of the account in files and brings one back on request. BackupSave adds a new copy
 * and moves the older ones along. A restore runs in stages that share state: CheckForReload puts
 * the chosen path in `CurBackupPath`, Reload makes sure of the file and asks for the time, and
 * ContinueEmergencyRestore judges by `CollectTime` and the account's last cloud reset. Only after
 * that does Restore replace `AccountData`.
 */
#include "battle/AreaSystem.h"
#include "core/GameSystem.h"
#include "core/RecordStreams.h"
#include "core/SaveSystem.h"
#include "core/SettingsBehaviour.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "engine/Storage.h"
#include "town/TownSystem.h"

#include <chrono>
#include <utility>

namespace ombrekin {
namespace {

// Places in the controller's BackupPath.
constexpr int MenuBackup = 0;
constexpr int NewestWeek = 1;
constexpr int OldestWeek = 3;

/// Counted from the last cloud download.
constexpr std::chrono::hours RestoreWait{8};

constexpr std::string_view NothingToRestore = "No Old Save Data, Save Unchanged";

/// A file that is out of reach is as good as missing here.
bool HasFile(const GameSystem& game, const std::string& path) {
    try {
        // The test for an empty path comes first, so storage is not asked about a path that was
        // never set.
        return !path.empty() && game.Files.Exists(path);
    } catch (const engine::StorageError&) {
        return false;
    }
}

// Works from the oldest place to the newest, so that each file moves into a place already vacated:
// 3 is removed, 2 becomes 3, 1 becomes 2. The other direction would run the newest copy over the
// older ones. Place 1 is then free, gaps are skipped, and the menu backup in place 0 is not
// touched.
void AgeWeeklyBackups(GameSystem& game) {
    game.Files.Remove(game.BackupPath[OldestWeek]);
    for (int week = OldestWeek - 1; week >= NewestWeek; --week)
        if (game.Files.Exists(game.BackupPath[week]))
            game.Files.Move(game.BackupPath[week], game.BackupPath[week + 1]);
}

/// Null when the file does not give an account.
Ref<GameData100> ReadBackup(const GameSystem& game) {
    try {
        return ReadAccount(game.Files.Read(game.CurBackupPath));
    } catch (const engine::StorageError&) {
        // Failed storage and malformed content both end as null, so Restore has a single failure
        // to handle.
        return nullptr;
    } catch (const nrbf::FormatError&) {
        return nullptr;
    }
}

void Restore(GameSystem& game) {
    // Read before anything is changed: a backup that cannot be used leaves the running game as it
    // was.
    Ref<GameData100> backup = ReadBackup(game);
    if (!backup) {
        game.UtilSys->ShowMessage(NothingToRestore);
        return;
    }
    // This call still works on the old account; the one below repeats it for the restored account.
    game.AreaSys->EnterTown(false);
    game.AccountData = std::move(backup);
    // Has to follow the swap, because it fills the battle slots from `AccountData`. Without it the
    // slots would go on holding heroes of the replaced account.
    game.UtilSys->ReloadParty();
    // A backup made in a level would otherwise have the party in that level while the town is on the screen.
    game.AreaSys->EnterTown(false);
    game.TownSys->UpdateCurrencyBar(false);
    game.UtilSys->ShowMessage("Old Save Restored");
}

} // namespace

void SaveSystem::BackupSave() {
    GameSystem& game = *GameState;
    // The new backup is written first, so that a full disk never costs an old one.
    const std::string incoming = game.BackupPath[NewestWeek] + ".new";
    if (!Write(incoming, WriteAccount(*game.AccountData)))
        return;
    // Storage errors from the aging and from the last move end in the same report. Until that move
    // succeeds, the new copy exists only under its ".new" name.
    try {
        AgeWeeklyBackups(game);
        game.Files.Move(incoming, game.BackupPath[NewestWeek]);
    } catch (const engine::StorageError&) {
        ReportFailure();
    }
}

void UISystem::StartEmergencyRestore() {
    GameState->GetTime("EmergencyRestore");
}

// Expects the time request to be over: an empty `CollectTime` is taken as no answer from the
// server. The wait is checked next, so a cloud download 3 hours ago leaves 5 of the 8 hours to go
// and nothing is restored.
void UISystem::ContinueEmergencyRestore() {
    const UtilSystem& util = *GameState->UtilSys;
    if (GameState->CollectTime.empty())
        util.ShowMessage("Cannot Connect to the Server");
    else if (const auto left = util.WaitLeft(GameState->AccountData->CloudReset, RestoreWait))
        util.ShowMessage(UtilSystem::MustWaitText(*left, "Restoring Again"));
    else
        Restore(*GameState);
}

void SettingsBehaviour::EnableBackup() {
    GameSystem& game = *GameState;
    // Counts first, then compares: if SecretTapNum were 5, the sixth tap would open the menu, and
    // so would each one after it while the count stands.
    if (++game.Backup > game.Settings.SecretTapNum) {
        game.UtilSys->GetDialogObjByName("BackupMenu").Show();
        // Saves only when there is no menu backup yet, so opening the menu again does not
        // overwrite the first one.
        if (!HasFile(game, game.BackupPath[MenuBackup]))
            game.SaveSys->SaveGame(game.BackupPath[MenuBackup]);
    }
    Refuse();
}

void SettingsBehaviour::CheckForReload(int BackupNum) {
    // `at` throws for a number outside the list, before the path is changed or the dialog is
    // shown.
    GameState->CurBackupPath = GameState->BackupPath.at(BackupNum);
    GameState->UtilSys->GetDialogObjByName("BackupCheck").Show();
    Click();
}

void SettingsBehaviour::Reload() {
    GameState->UtilSys->GetDialogObjByName("BackupCheck").Hide();
    // The path was chosen in CheckForReload, so this must not be called first. The file is checked
    // here so that no time request goes out for nothing.
    if (HasFile(*GameState, GameState->CurBackupPath)) {
        GameState->UISys->StartEmergencyRestore();
        Click();
    } else {
        GameState->UtilSys->ShowMessage(NothingToRestore);
        Refuse();
    }
}

void SettingsBehaviour::CloseReload() {
    GameState->UtilSys->GetDialogObjByName("BackupCheck").Hide();
    Click();
}

void SettingsBehaviour::NewGame() {
    GameState->SaveSys->NewGame();
    Click();
}

} // namespace ombrekin

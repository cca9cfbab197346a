#pragma once

#include "core/Subsystem.h"
#include "core/records/Ref.h"

#include <string>
#include <string_view>

namespace ombrekin {

struct GameData051;
struct GameData100;

/// Moves the account between memory and its files.
class SaveSystem : public Subsystem {
public:
    // The save file: core/SaveSystem.cpp

    /// Writes the account to `OverridePath`, or to the save file, without waiting for the disk. If that fails, the old
    /// file stays whole and the player is told, as soon as it is known.
    void SaveGame(std::string_view OverridePath = {});
    /// Replaces the account by the one at `OverridePath`, or in the save file, or else in the old save file. A save
    /// file that holds no account is moved aside; if it can't be opened or moved, throws an engine::StorageError.
    void LoadGame(std::string_view OverridePath = {});
    /// A fresh account when the file is damaged; null when it holds another record.
    Ref<GameData100> LoadData100(std::string_view LoadPath) const;
    Ref<GameData051> LoadData051(std::string_view LoadPath) const;
    void Convert051to100(const Ref<GameData051>& data);
    /// Makes `stream` the save file, in one step. False when it could not be written, and the old save stays.
    bool ReplaceSave(std::string_view stream);

    // A new account: core/NewGame.cpp

    void NewGame();

    // Backups: core/Backups.cpp

    /// Rotates the weekly backups, the account as it is now being the newest.
    void BackupSave();

    // The arena's opponents: online/ArenaParty.cpp

    /// Makes ArenaChars the player's own entry. The party must be full.
    void SaveArena();
    /// Makes ArenaChars the opponent in the arena file. False, and a blank record, when the file gives none.
    bool LoadArena();

private:
    /// False when the write failed, which is reported.
    bool Write(const std::string& path, std::string_view stream);
    void ReportFailure();
    /// Tells the player of a failed save once the writes on their way have reached the disk, or not.
    void AwaitWrite();

    /// The player has been told of a failed save, and none has succeeded since.
    bool failureReported_ = false;
    /// Whether AwaitWrite is waiting for the disk.
    bool awaitingWrite_ = false;
};

} // namespace ombrekin

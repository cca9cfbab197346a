#include "core/SaveSystem.h"

#include "core/GameSystem.h"
#include "core/RecordStreams.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "engine/Storage.h"
#include "engine/Text.h"

#include <tuple>
#include <utility>

namespace ombrekin {
namespace {

/// Keeps a file from the next save, in case somebody can still get the account out of it.
void MoveAside(engine::Storage& files, const std::string& path) {
    const std::string stem = path + ".unreadable";
    int number = 1;
    while (files.Exists(engine::Numbered(stem, number)))
        ++number;
    files.Move(path, engine::Numbered(stem, number));
}

/// What an old save does not pass on.
auto NotConverted(AccountFields& a) {
    return std::tie(a.AutoActivated, a.TreasureRecv, a.TreasureReset, a.MaxBags, a.MaxBank, a.MaxHeroes, a.True1,
                    a.True2, a.False1, a.False2, a.Zero1, a.Zero2, a.One1, a.One2, a.String1, a.String2, a.String3);
}

} // namespace

// Nothing is copied back from the battle slots. They hold the roster's own records, so the roster is up to date; and
// after a change of party or of account they hold heroes who must not take the place of others.
void SaveSystem::SaveGame(std::string_view OverridePath) {
    const std::string path(OverridePath.empty() ? GameState->DataPath : OverridePath);
    engine::Storage& files = GameState->Files;
    try {
        files.WriteLater(path, WriteAccount(*GameState->AccountData));
    } catch (const engine::StorageError&) {
        ReportFailure();
        return;
    }
    // Even a write that is no longer on its way may have failed on it.
    if (!std::exchange(awaitingWrite_, true))
        GameState->Scene.Time().After(0, [this] { AwaitWrite(); });
}

void SaveSystem::AwaitWrite() {
    engine::Storage& files = GameState->Files;
    if (files.WritingLater()) {
        GameState->Scene.Time().After(0, [this] { AwaitWrite(); });
        return;
    }
    awaitingWrite_ = false;
    try {
        files.TakeLateFailure();
        failureReported_ = false;
    } catch (const engine::StorageError&) {
        ReportFailure();
    }
}

bool SaveSystem::ReplaceSave(std::string_view stream) {
    return Write(GameState->DataPath, stream);
}

void SaveSystem::LoadGame(std::string_view OverridePath) {
    GameSystem& game = *GameState;
    const std::string path(OverridePath.empty() ? game.DataPath : OverridePath);
    if (const Ref<GameData100> account = game.Files.Exists(path) ? LoadData100(path) : nullptr)
        game.AccountData = account;
    else if (game.Files.Exists(game.DataPath051))
        Convert051to100(LoadData051(game.DataPath051));
}

Ref<GameData100> SaveSystem::LoadData100(std::string_view LoadPath) const {
    const std::string path(LoadPath);
    Ref<GameData100> substitute;
    try {
        if (Ref<GameData100> account = ReadAccount(GameState->Files.Read(path)))
            return account;
    } catch (const nrbf::FormatError&) {
        substitute = Fresh<GameData100>();
    }
    if (path == GameState->DataPath)
        MoveAside(GameState->Files, path);
    return substitute;
}

Ref<GameData051> SaveSystem::LoadData051(std::string_view LoadPath) const {
    try {
        return ReadOldAccount(GameState->Files.Read(std::string(LoadPath)));
    } catch (const nrbf::FormatError&) {
        return Fresh<GameData051>();
    }
}

void SaveSystem::Convert051to100(const Ref<GameData051>& data) {
    if (!data)
        return;
    const auto account = Fresh<GameData100>();
    AccountFields defaults = std::exchange<AccountFields>(*account, *data);
    NotConverted(*account) = NotConverted(defaults);
    GameState->AccountData = account;
    SaveGame();
}

bool SaveSystem::Write(const std::string& path, std::string_view stream) {
    try {
        GameState->Files.Write(path, stream);
    } catch (const engine::StorageError&) {
        ReportFailure();
        return false;
    }
    failureReported_ = false;
    return true;
}

void SaveSystem::ReportFailure() {
    if (std::exchange(failureReported_, true))
        return;
    // On the next tick, or the message of the very event that saved would take its place.
    GameState->Scene.Time().After(0, [this] {
        GameState->UtilSys->ShowMessage("Could Not Save Your Game. Check that Your Storage is Not Full or Read-Only");
    });
}

} // namespace ombrekin

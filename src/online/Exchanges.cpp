/*
 * Holds the game's exchanges with its server: arena parties, reports, leaderboards and cloud
 * saves. Each one sends a request through Get or Put and goes on in a callback, which either
 * starts the next step or tells the player how it ended. Steps pass their results on through the
 * game's own fields and files, so their order matters. The callbacks hold the game by pointer or
 * reference, so it must outlive any pending request.
 */
#include "core/GameSystem.h"
#include "core/RecordStreams.h"
#include "core/SaveSystem.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/ArenaData.h"
#include "core/records/GameData100.h"
#include "engine/Storage.h"
#include "engine/Text.h"
#include "online/Url.h"
#include "town/Arena.h"
#include "town/TownSystem.h"

#include <cstdint>
#include <optional>

namespace ombrekin {
namespace {

using engine::HttpReply;
using Query = std::initializer_list<QueryField>;

/// No account is written in fewer bytes.
constexpr std::size_t SmallestCloudSave = 10'000;

constexpr std::string_view NoArenaServer = "Could Not Connect to Arena Server";
constexpr std::string_view NoLeaderboards = "Could not Connect to Server to View Leaderboards";
constexpr std::string_view NoCloudServer = "Could Not Connect to Cloud Server";
constexpr std::string_view NoServer = "Could not Connect to Server";
constexpr std::string_view WrongCloudId = "The Cloud ID you entered and your Account Name do not match the Server";

// The URL is built before the request is sent, because the array behind an initializer_list is
// gone once the caller's statement ends.
void Get(GameSystem& game, std::string_view path, Query query, engine::Http::Completion onReply) {
    game.Http.Send({.Url = BuildUrl(game.Settings.ServerAddress, path, query)}, std::move(onReply));
}

void Put(GameSystem& game, std::string_view path, Query query, std::string body, engine::Http::Completion onReply) {
    game.Http.Send(
        {engine::HttpRequest::Verb::Put, BuildUrl(game.Settings.ServerAddress, path, query), std::move(body)},
        std::move(onReply));
}

QueryField OwnName(const GameSystem& game) {
    return {"name", game.AccountData->AccountName};
}

QueryField OwnCloudId(const GameSystem& game) {
    return {"id", std::to_string(game.AccountData->CloudID)};
}

// Turns a storage error into false, so that callers can treat a full or unwritable disk as one
// more failed step.
bool KeepDownload(GameSystem& game, const std::string& path, const HttpReply& reply) {
    try {
        game.Files.Write(path, reply.Body);
        return true;
    } catch (const engine::StorageError&) {
        return false;
    }
}

void FailArenaSearch(GameSystem& game) {
    ShowOpponentSearch(game, false);
    game.UtilSys->ShowMessage(NoArenaServer);
}

void MeetOpponent(GameSystem& game, const HttpReply& reply) {
    ShowOpponentSearch(game, false);
    // A reply that arrives when a match can no longer begin is dropped here, without the message
    // about the server and without touching the arena file.
    if (reply.Succeeded() && !CanBeginMatch(game))
        return;
    // LoadArena reads the party back from ArenaPath, so the reply must be written first. A reply
    // that can't be stored or holds no usable party ends like a failed connection.
    if (reply.Succeeded() && KeepDownload(game, game.ArenaPath, reply) && game.SaveSys->LoadArena())
        game.TownSys->ContinueArena();
    else
        FailArenaSearch(game);
}

/// False, with `text` emptied and the player told, when the exchange failed.
bool ReadLeaderboardReply(const GameSystem& game, const HttpReply& reply, std::string& text) {
    text = reply.Succeeded() ? reply.Body : "";
    if (!reply.Succeeded())
        game.UtilSys->ShowMessage(NoLeaderboards);
    return reply.Succeeded();
}

bool HoldsAccount(std::string_view stream) {
    try {
        // The size is tested first, so a short reply, such as an error text, is never parsed:
        // 9,999 bytes are refused and 10,000 are read. A stream whose root is no account gives
        // null, which counts as false.
        return stream.size() >= SmallestCloudSave && ReadAccount(stream);
    } catch (const nrbf::FormatError&) {
        return false;
    }
}

std::optional<std::int64_t> ParseCloudId(std::string_view text) {
    return engine::ParseNumber<std::int64_t>(engine::Trim(text));
}

// Changes the account in memory and the number in the dialog; nothing is saved here.
void AdoptCloudId(GameSystem& game, std::int64_t id) {
    game.AccountData->CloudID = id;
    game.UtilSys->GetDialogObjByName("CloudIDValue").SetText(std::to_string(id));
}

} // namespace

// The arena

void GameSystem::GetArena() {
    // SendArenaData reads its rating and party from ArenaChars, which SaveArena fills.
    SaveSys->SaveArena();
    SendArenaData();
}

void GameSystem::SendArenaData() {
    ShowOpponentSearch(*this, true);
    // The party is turned into bytes before the request goes out, so later changes to ArenaChars
    // don't affect what is sent.
    Put(*this, SendArenaAddress, {{"rating", std::to_string(ArenaChars->PartyRating)}, OwnName(*this)},
        WriteArena(*ArenaChars), [this](const HttpReply& reply) {
            if (reply.Succeeded())
                GetArenaData();
            else
                FailArenaSearch(*this);
        });
}

void GameSystem::GetArenaData() {
    // ArenaChars still holds the player's own party here. Its rating has to be read before
    // MeetOpponent loads the opponent into the same field.
    const int rating = OpponentRating(ArenaChars->PartyRating, UtilSys->GetBuildingLevel("Arena"));
    Get(*this, GetArenaAddress, {{"rating", std::to_string(rating)}, OwnName(*this)},
        [this](const HttpReply& reply) { MeetOpponent(*this, reply); });
}

// Reports and the leaderboard

void GameSystem::ReportChar() {
    SendReport();
}

void GameSystem::SendReport() {
    // A failure goes to the log alone; the player gets a message only when the report arrived.
    Get(*this, ReportAddress, {{"name", ReportName}}, [this](const HttpReply& reply) {
        if (reply.Succeeded())
            UtilSys->ShowMessage("Player Reported");
        else
            Host.Log("No server");
    });
}

void GameSystem::SendLeaderboard() {
    EnterLeaderboard();
}

void GameSystem::EnterLeaderboard() {
    // The reply is ignored, so a failed entry goes unnoticed by the player.
    Get(*this, SendLeaderAddress, {OwnName(*this)}, [](const HttpReply&) {});
}

void GameSystem::GetLeaderboards() {
    DownloadLeader();
}

void GameSystem::DownloadLeader() {
    // The two texts are fetched one after the other, and the leaderboard opens only when both have
    // come. If this first request fails, LeaderboardTime keeps what it had.
    Get(*this, GetLeaderAddress, {}, [this](const HttpReply& reply) {
        if (ReadLeaderboardReply(*this, reply, Leaderboard))
            DownloadLeaderTime();
    });
}

void GameSystem::DownloadLeaderTime() {
    Get(*this, LeaderTimeAddress, {}, [this](const HttpReply& reply) {
        if (ReadLeaderboardReply(*this, reply, LeaderboardTime))
            UISys->ContinueLeaderboard();
    });
}

// The cloud save

void GameSystem::CloudUpload() {
    // The device's save is written before the upload, which sends the same AccountData.
    SaveSys->SaveGame();
    UploadCloudData();
}

void GameSystem::UploadCloudData() {
    Put(*this, CloudUploadAddress, {OwnCloudId(*this), OwnName(*this)}, WriteAccount(*AccountData),
        [this](const HttpReply& reply) {
            UISys->EndCloudWait(reply.Succeeded() ? "Cloud Upload Completed Successfully" : NoCloudServer);
        });
}

void GameSystem::CloudDownload() {
    DownloadCloudData();
}

void GameSystem::DownloadCloudData() {
    Get(*this, CloudDownloadAddress, {OwnCloudId(*this), OwnName(*this)}, [this](const HttpReply& reply) {
        if (!reply.Succeeded())
            UISys->EndCloudWait(NoCloudServer);
        else if (const bool kept = KeepDownload(*this, CloudPath, reply); !HoldsAccount(reply.Body))
            UISys->EndCloudWait("Could Not Find Cloud Data for Your Account/ID");
        else if (!kept || !SaveSys->ReplaceSave(reply.Body))
            UISys->EndCloudWait("Could Not Store the Download, Save Unchanged");
        else
            UISys->FinsihCloudDownload();
    });
}

void GameSystem::GetNewCloudID() {
    NewCloudID();
}

void GameSystem::NewCloudID() {
    Get(*this, NewCloudIDAddress, {}, [this](const HttpReply& reply) {
        if (const auto id = reply.Succeeded() ? ParseCloudId(reply.Body) : std::nullopt) {
            // The id must be adopted before the upload, whose query takes it from the account.
            AdoptCloudId(*this, *id);
            CloudUpload();
        } else {
            UISys->EndCloudWait(NoServer);
        }
    });
}

void GameSystem::VerifyCloudID(std::string_view ID) {
    VerifyID(ID);
}

void GameSystem::VerifyID(std::string_view ID) {
    // The number is parsed and written out again for the query, so " 42 " is sent as 42. Text that
    // is no number gets the same message as a mismatch, without a request.
    const auto typed = ParseCloudId(ID);
    if (!typed) {
        UISys->EndCloudWait(WrongCloudId);
        return;
    }
    Get(*this, VerifyCloudIDAddress, {{"id", std::to_string(*typed)}, OwnName(*this)},
        [this, id = *typed](const HttpReply& reply) {
            if (!reply.Succeeded()) {
                UISys->EndCloudWait(NoServer);
            } else if (reply.Body == "Failed") {
                // The server reports a mismatch in a reply that itself succeeded, so the body has
                // to be compared as well.
                UISys->EndCloudWait(WrongCloudId);
            } else {
                AdoptCloudId(*this, id);
                UtilSys->GetDialogObjByName("ChangeID").Hide();
                UISys->EndCloudWait("Cloud ID Changed Sucessfully");
            }
        });
}

} // namespace ombrekin

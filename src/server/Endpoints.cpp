#include "server/Endpoints.h"

#include "engine/Text.h"
#include "nrbf/FormatError.h"
#include "nrbf/Graph.h"

#include <date/date.h>
#include <fmt/format.h>

#include <algorithm>
#include <random>

namespace server {
namespace {

constexpr const char* NoLeaders = "Empty";

// The id is all that keeps a save from strangers, so it has 15 digits.
constexpr std::int64_t LowestCloudId = 100'000'000'000'000;
constexpr std::int64_t HighestCloudId = 999'999'999'999'999;

struct Call {
    const Request& Asked;
    Database& Data;
    engine::DateTime Now;
};

std::string TellTime(const Call& call) {
    return engine::FormatDateTime(call.Now);
}

std::string TakeParty(const Call& call) {
    call.Data.StoreParty(call.Asked.Name(), call.Asked.Number<int>("rating"), call.Asked.Upload(), call.Now);
    return {};
}

std::string GiveOpponent(const Call& call) {
    auto party = call.Data.FindOpponent(call.Asked.Name(), call.Asked.Number<int>("rating"));
    if (!party)
        throw Refusal(Status::NotFound, "No parties");
    return std::move(*party);
}

std::string TakeReport(const Call& call) {
    call.Data.AddReport(call.Asked.Name(), call.Now);
    return {};
}

std::string TakeLeader(const Call& call) {
    // A name must pass neither for two rows nor for an empty list.
    std::string name = engine::ReplaceAll(call.Asked.Name(), ",", ";");
    if (name == NoLeaders)
        name += ' ';
    call.Data.AddLeader(name, call.Now);
    return {};
}

std::string GiveLeaders(const Call& call) {
    const std::vector<std::string> names = call.Data.Leaders();
    return names.empty() ? NoLeaders : fmt::format("{}", fmt::join(names, ", "));
}

std::string GiveLeaderReset(const Call& call) {
    const auto day = call.Data.LeaderResetDate();
    return day ? date::format(std::locale::classic(), "%F", *day) : NoLeaders;
}

/// No id that the server hands out is negative, and a typed one may be.
std::int64_t CloudId(const Call& call) {
    const auto id = call.Asked.Number<std::int64_t>("id");
    if (id < 0)
        throw Refusal(Status::BadRequest, "Bad id");
    return id;
}

std::string TakeSave(const Call& call) {
    const std::int64_t id = CloudId(call);
    // Every account that has no id yet asks for 0, and would be handed this save.
    if (id == 0)
        throw Refusal(Status::BadRequest, "Bad id");
    call.Data.StoreSave(id, call.Asked.Name(), call.Asked.Upload());
    return {};
}

std::optional<std::string> SaveAskedFor(const Call& call) {
    return call.Data.FindSave(CloudId(call), call.Asked.Name());
}

std::string GiveSave(const Call& call) {
    return SaveAskedFor(call).value_or("");
}

std::string VerifyCloudId(const Call& call) {
    return SaveAskedFor(call) ? "Success" : "Failed";
}

std::string GiveNewCloudId(const Call& call) {
    if (!call.Data.HasRoomForSave())
        throw Full("No room for another save");
    // Opening the source of entropy takes longer than drawing from it.
    thread_local std::random_device entropy;
    std::uniform_int_distribution<std::int64_t> draw(LowestCloudId, HighestCloudId);
    std::int64_t id = draw(entropy);
    while (call.Data.HasSaves(id))
        id = draw(entropy);
    return std::to_string(id);
}

struct Route {
    std::string_view Method;
    std::string_view Path;
    std::string (*Run)(const Call&);
    /// The class of the record that an upload must hold.
    std::string_view Keeps = {};
};

/// Refuses a body that is not a whole record stream of the record that the route keeps. The classes inside it are not
/// known here: the game reads what it downloads with its own checks.
void CheckUpload(const Route& route, const Request& request) {
    if (route.Keeps.empty())
        return;
    try {
        if (nrbf::RootClassName(request.Upload()) == route.Keeps)
            return;
    } catch (const nrbf::FormatError&) {
    }
    throw Refusal(Status::BadRequest, fmt::format("Not a whole record stream of {}", route.Keeps));
}

constexpr Route Routes[] = {
    {"GET", "/Time.php", TellTime},
    {"PUT", "/SendPlayerData.php", TakeParty, "ArenaData"},
    {"GET", "/GetPlayerData.php", GiveOpponent},
    {"GET", "/SendReport.php", TakeReport},
    {"GET", "/SendLeader.php", TakeLeader},
    {"GET", "/GetLeader.php", GiveLeaders},
    {"GET", "/GetLeaderTime.php", GiveLeaderReset},
    {"PUT", "/CloudUpload.php", TakeSave, "GameData100"},
    {"GET", "/CloudDownload.php", GiveSave},
    {"GET", "/GetNewCloudID.php", GiveNewCloudId},
    {"GET", "/VerifyCloudID.php", VerifyCloudId},
};

} // namespace

engine::DateTime UtcNow() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

Response Endpoints::Answer(const Request& request) {
    const Route* const route = std::ranges::find(Routes, request.Path(), &Route::Path);
    if (route == std::end(Routes))
        return {Status::NotFound, "No such endpoint"};
    if (route->Method != request.Method)
        return {Status::WrongMethod, "Wrong method"};

    try {
        // Outside the lock, since a save takes milliseconds to read.
        CheckUpload(*route, request);
        const std::scoped_lock lock(busy_);
        return {Status::Ok, route->Run({request, database_, clock_()})};
    } catch (const Refusal& refusal) {
        return {refusal.Code, refusal.what()};
    } catch (const Full& full) {
        return {Status::Full, full.what()};
    } catch (const std::runtime_error&) {
        return {Status::Failed, "The database failed"};
    }
}

} // namespace server

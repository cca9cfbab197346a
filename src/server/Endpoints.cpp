#include "server/Endpoints.h"

#include "engine/Text.h"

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
    call.Data.StoreParty(call.Asked.Name(), call.Asked.Number<int>("rating"), call.Asked.Upload());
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

std::string TakeSave(const Call& call) {
    const auto id = call.Asked.Number<std::int64_t>("id");
    // Every account that has no id yet asks for 0, and would be handed this save.
    if (id == 0)
        throw Refusal(Status::BadRequest, "Bad id");
    call.Data.StoreSave(id, call.Asked.Name(), call.Asked.Upload());
    return {};
}

std::optional<std::string> SaveAskedFor(const Call& call) {
    return call.Data.FindSave(call.Asked.Number<std::int64_t>("id"), call.Asked.Name());
}

std::string GiveSave(const Call& call) {
    return SaveAskedFor(call).value_or("");
}

std::string VerifyCloudId(const Call& call) {
    return SaveAskedFor(call) ? "Success" : "Failed";
}

std::string GiveNewCloudId(const Call& call) {
    std::random_device entropy;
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
};

constexpr Route Routes[] = {
    {"GET", "/Time.php", TellTime},
    {"PUT", "/SendPlayerData.php", TakeParty},
    {"GET", "/GetPlayerData.php", GiveOpponent},
    {"GET", "/SendReport.php", TakeReport},
    {"GET", "/SendLeader.php", TakeLeader},
    {"GET", "/GetLeader.php", GiveLeaders},
    {"GET", "/GetLeaderTime.php", GiveLeaderReset},
    {"PUT", "/CloudUpload.php", TakeSave},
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

    const std::scoped_lock lock(busy_);
    try {
        return {Status::Ok, route->Run({request, database_, clock_()})};
    } catch (const Refusal& refusal) {
        return {refusal.Code, refusal.what()};
    } catch (const std::runtime_error&) {
        return {Status::Failed, "The database failed"};
    }
}

} // namespace server

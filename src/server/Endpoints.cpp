#include "server/Endpoints.h"

#include "engine/Text.h"
#include "nrbf/FormatError.h"
#include "nrbf/Graph.h"

#include <SQLiteCpp/Exception.h>
#include <date/date.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <new>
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

Booking BookOf(const Call& call) {
    return call.Asked.Book;
}

std::string TellTime(const Call& call) {
    return engine::FormatDateTime(call.Now);
}

std::string TakeParty(const Call& call) {
    call.Data.StoreParty(call.Asked.Name(), call.Asked.Number<int>("rating"), call.Asked.Upload(), call.Now);
    return {};
}

std::string GiveOpponent(const Call& call) {
    auto party = call.Data.FindOpponent(call.Asked.Name(), call.Asked.Number<int>("rating"), BookOf(call));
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

std::string GiveSave(const Call& call) {
    return call.Data.FindSave(CloudId(call), call.Asked.Name(), BookOf(call)).value_or("");
}

std::string VerifyCloudId(const Call& call) {
    return call.Data.HasSave(CloudId(call), call.Asked.Name()) ? "Success" : "Failed";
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

/// What a route does with the database.
enum class Uses : std::uint8_t { Nothing, Reads, Writes };

struct Route {
    std::string_view Method;
    std::string_view Path;
    std::string (*Run)(const Call&);
    Uses Data;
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
    {"GET", "/Time.php", TellTime, Uses::Nothing},
    {"PUT", "/SendPlayerData.php", TakeParty, Uses::Writes, "ArenaData"},
    {"GET", "/GetPlayerData.php", GiveOpponent, Uses::Reads},
    {"GET", "/SendReport.php", TakeReport, Uses::Writes},
    {"GET", "/SendLeader.php", TakeLeader, Uses::Writes},
    {"GET", "/GetLeader.php", GiveLeaders, Uses::Reads},
    {"GET", "/GetLeaderTime.php", GiveLeaderReset, Uses::Reads},
    {"PUT", "/CloudUpload.php", TakeSave, Uses::Writes, "GameData100"},
    {"GET", "/CloudDownload.php", GiveSave, Uses::Reads},
    {"GET", "/GetNewCloudID.php", GiveNewCloudId, Uses::Reads},
    {"GET", "/VerifyCloudID.php", VerifyCloudId, Uses::Reads},
};

const Route* RouteOf(const Request& request) {
    const Route* const route = std::ranges::find(Routes, request.Path(), &Route::Path);
    return route == std::end(Routes) ? nullptr : route;
}

/// The answer to what `answer` throws, so that no request ends the process: 503 when memory is short, 507 when the
/// database or its disk has no room, 500 for anything else. Should even the answer to it throw, 500 with no body, which
/// takes no memory.
template <typename Answer, typename Answering>
Answer Guarded(const Answering& answer) noexcept {
    try {
        try {
            return answer();
        } catch (const Refusal& refusal) {
            return Response{refusal.Code, refusal.what()};
        } catch (const Full& full) {
            return Response{Status::Full, full.what()};
        } catch (const NoMemory&) {
            return Response{Status::Busy, "Busy"};
        } catch (const std::bad_alloc&) {
            return Response{Status::Busy, "Busy"};
        } catch (const SQLite::Exception& failure) {
            // The primary code, whether or not the extended ones are on.
            constexpr int Primary = 0xFF;
            switch (failure.getErrorCode() & Primary) {
            case SQLITE_FULL: return Response{Status::Full, "No room on the disk"};
            case SQLITE_NOMEM: return Response{Status::Busy, "Busy"};
            default: return Response{Status::Failed, "The database failed"};
            }
        } catch (...) {
            return Response{Status::Failed, "Failed"};
        }
    } catch (...) {
        return Response{Status::Failed, {}};
    }
}

/// The answer that needs nothing of the database, if there is one.
std::optional<Response> AnswerAlone(const Route* route, const Request& request) {
    if (route == nullptr)
        return Response{Status::NotFound, "No such endpoint"};
    if (route->Method != request.Method)
        return Response{Status::WrongMethod, "Wrong method"};
    return std::nullopt;
}

} // namespace

/// Connections of their own for the reads of a database file, each used by one thread at a time; as many as have been
/// wanted at once.
class Endpoints::Readers {
public:
    Readers(std::string file, std::uint64_t databaseBytes) : file_(std::move(file)), databaseBytes_(databaseBytes) {}

    class Lent {
    public:
        Lent(Readers& readers, std::unique_ptr<Database> database)
            : readers_(readers), database_(std::move(database)) {}
        Lent(const Lent&) = delete;
        Lent& operator=(const Lent&) = delete;
        ~Lent() {
            // Should the list have no room for it, the connection is closed instead.
            try {
                const std::scoped_lock locked(readers_.lock_);
                readers_.idle_.push_back(std::move(database_));
            } catch (...) {
            }
        }
        Database& operator*() const { return *database_; }

    private:
        Readers& readers_;
        std::unique_ptr<Database> database_;
    };

    Lent Borrow() {
        {
            const std::scoped_lock locked(lock_);
            if (!idle_.empty()) {
                std::unique_ptr<Database> database = std::move(idle_.back());
                idle_.pop_back();
                return {*this, std::move(database)};
            }
        }
        return {*this, std::make_unique<Database>(file_, databaseBytes_, Database::Access::ReadOnly)};
    }

private:
    const std::string file_;
    const std::uint64_t databaseBytes_;
    std::mutex lock_;
    std::vector<std::unique_ptr<Database>> idle_;
};

Endpoints::Endpoints(const std::string& databaseFile, Clock clock, std::uint64_t databaseBytes)
    : database_(databaseFile, databaseBytes),
      readers_(databaseFile == Database::InMemory ? nullptr : std::make_unique<Readers>(databaseFile, databaseBytes)),
      clock_(std::move(clock)) {}

Endpoints::~Endpoints() = default;

std::optional<Response> Endpoints::AnswerAtOnce(const Request& request) noexcept {
    return Guarded<std::optional<Response>>([&]() -> std::optional<Response> {
        const Route* const route = RouteOf(request);
        if (auto answer = AnswerAlone(route, request))
            return answer;
        if (route->Data != Uses::Nothing)
            return std::nullopt;
        return Answer(request);
    });
}

engine::DateTime UtcNow() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

Response Endpoints::Answer(const Request& request) noexcept {
    return Guarded<Response>([&] {
        const Route* const route = RouteOf(request);
        if (auto answer = AnswerAlone(route, request))
            return std::move(*answer);
        // Outside the lock, since a save takes milliseconds to read.
        CheckUpload(*route, request);
        if (route->Data == Uses::Nothing)
            return Response{Status::Ok, route->Run({request, database_, clock_()})};
        if (route->Data == Uses::Reads && readers_) {
            const Readers::Lent reader = readers_->Borrow();
            return Response{Status::Ok, route->Run({request, *reader, clock_()})};
        }
        const std::scoped_lock lock(writing_);
        Response response{Status::Ok, route->Run({request, database_, clock_()})};
        database_.CheckKept();
        return response;
    });
}

} // namespace server

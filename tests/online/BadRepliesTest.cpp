/*
 * Puts a real HTTP client between the game and two servers, and makes one endpoint at a time
 * misbehave in each of eight ways. The test names an endpoint and taps its way to the request; the
 * detour sends that request to the faulty server and the rest to a sound one. Each failure must
 * end in the right message, with the wait screen gone and the save file unchanged. The endpoint
 * has to be set before the taps, because the route is chosen when a request is sent.
 */
#include "core/RecordStreams.h"
#include "core/SaveSystem.h"
#include "core/records/ArenaData.h"
#include "online/NetworkPlayer.h"
#include "server/HttpServer.h"
#include "support/Eventually.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace ombrekin::test {
namespace {

using namespace std::chrono_literals;

/// Up to TooLarge the request itself fails. The others arrive well, and hold nothing of use.
enum class Fault { Refused, Silent, ServerError, CutShort, TooLarge, Garbage, WrongRecord, HalfARecord };

// Indexed by the enum's value to name the test instances, so the order must match Fault.
constexpr const char* FaultNames[] = {"Refused",  "Silent",  "ServerError", "CutShort",
                                      "TooLarge", "Garbage", "WrongRecord", "HalfARecord"};
// 2 << 20 is 2,097,152 bytes. It is both the client's limit and the padding of a TooLarge body,
// which therefore exceeds the limit by the length of the right answer.
constexpr std::size_t ReplyLimit = std::size_t{2} << 20;

class FaultyServer {
public:
    explicit FaultyServer(Fault fault)
        : fault_(fault),
          // Nothing ever listens on port 1.
          Address("http://127.0.0.1:" + std::to_string(fault == Fault::Refused ? 1 : server_.Port())) {}

private:
    // Starts from the right answer for the endpoint and spoils one thing about it, so a failing
    // test points at that one fault.
    std::optional<std::string> Misbehave(const Asked& asked) const {
        // The query is cut off before the comparison. Without a '?', find gives npos and substr
        // keeps the whole target.
        const bool partyWanted = asked.Target.substr(0, asked.Target.find('?')) == GameSystem::GetArenaAddress;
        const std::string& right = partyWanted ? party_ : account_;
        switch (fault_) {
        case Fault::Refused:
        case Fault::Silent: return std::nullopt;
        case Fault::ServerError: return HttpAnswer(500, right);
        // The length given is one byte more than the body holds, so the reply ends before it is
        // complete.
        case Fault::CutShort: return HttpAnswer(200, right, right.size() + 1);
        case Fault::TooLarge: return HttpAnswer(200, right + std::string(ReplyLimit, '\0'));
        case Fault::Garbage: return HttpAnswer(200, std::string(20'000, '?'));
        // A whole, well-formed record, but of the other kind: an account where a party is wanted,
        // and a party elsewhere.
        case Fault::WrongRecord: return HttpAnswer(200, partyWanted ? account_ : party_);
        case Fault::HalfARecord: return HttpAnswer(200, right.substr(0, right.size() / 2));
        }
        return std::nullopt;
    }

    static std::string Party() {
        ArenaData party;
        party.Enemy[1]->ImageName = "Knight";
        return WriteArena(party);
    }

    // The answers and the fault are declared before server_ because its handler reads them: they
    // exist before a request can come in, and outlive the server.
    const std::string account_ = WriteAccount({});
    const std::string party_ = Party();
    Fault fault_;
    LoopbackServer server_{[this](const Asked& asked) { return Misbehave(asked); }};

public:
    // Declared after server_, since members are built in order of declaration and this one needs
    // the port.
    const std::string Address;
};

/// Polls for which the end of a silent request is held back, however soon the client gives up on it: a game that
/// waits for a reply by polling again within a tick sees it at once, and one that plays on sees it after as many ticks.
constexpr int PollsOfSilence = 10;

/// Sends the requests for one endpoint to a faulty server, and all others to a sound one.
class Detour final : public engine::Http {
public:
    // Only silence has to run into the time limit, so it gets a short one. The other faults get
    // the full patience, so that a slow machine doesn't turn them into timeouts.
    explicit Detour(Fault fault)
        : faulty_(fault), toFaulty_({fault == Fault::Silent ? 100ms : Patience, ReplyLimit}),
          silent_(fault == Fault::Silent) {}

    void Send(engine::HttpRequest request, Completion completion) override {
        // Every string starts with an empty one, so without the first check an unset Endpoint
        // would divert all requests. The match comes before the server's address is put in front
        // of the path.
        const bool diverted = !Endpoint.empty() && request.Url.starts_with(Endpoint);
        request.Url.insert(0, diverted ? faulty_.Address : sound_.Address());
        // The due count is fixed at sending: a request sent at poll 5 is due at poll 15. The
        // wrapper only stores the reply, and Poll hands it on.
        if (diverted && silent_)
            completion = [this, then = std::move(completion),
                          due = polls_ + PollsOfSilence](const engine::HttpReply& reply) {
                held_.push_back({due, reply, then});
            };
        (diverted ? toFaulty_ : toSound_).Send(std::move(request), std::move(completion));
    }

    // The clients are polled before the held replies are looked at, so a reply that comes in after
    // its due count is passed on in the same poll.
    void Poll() override {
        ++polls_;
        toSound_.Poll();
        toFaulty_.Poll();
        // Partition moves the waiting replies to the front and returns the rest, which are due: at
        // poll 15 a reply due at 15 is among them.
        const auto due = std::ranges::partition(held_, [this](const Held& held) { return held.Due > polls_; });
        // The due replies leave held_ before any completion runs, because a completion may send a
        // new request, and held_ must not change under the loop.
        std::vector<Held> ended(std::make_move_iterator(due.begin()), std::make_move_iterator(due.end()));
        held_.erase(due.begin(), due.end());
        for (const Held& held : ended)
            held.Then(held.Reply);
    }

    // A view, so the text it refers to must outlive its use. A change affects only requests sent
    // afterwards.
    std::string_view Endpoint;

private:
    struct Held {
        int Due;
        engine::HttpReply Reply;
        Completion Then;
    };

    server::HttpServer sound_{
        server::Database::InMemory, server::Loopback, server::HttpServer::AnyPort, {.RequestTime = Patience}};
    FaultyServer faulty_;
    platform::CurlHttp toSound_{{.Time = Patience}};
    platform::CurlHttp toFaulty_;
    const bool silent_;
    int polls_ = 0;
    std::vector<Held> held_;
};

struct Exchange {
    std::string_view Endpoint;
    std::vector<std::string_view> Taps;
    std::string_view OnFailure;
    /// Empty where any body will do.
    std::string_view OnUselessBody;
};

class BadReplies : public testing::TestWithParam<Fault> {
protected:
    // Saves first, so that the file holds the account as it is now and any later write by a failed
    // exchange shows up as a difference.
    void ExpectEachToBeReported(const std::vector<Exchange>& exchanges) {
        player.Game().SaveSys->SaveGame();
        const std::string save = player.SaveFile();
        for (const Exchange& exchange : exchanges) {
            // Relies on the order of Fault: Refused to TooLarge take the first message, Garbage to
            // HalfARecord the second.
            const std::string_view message =
                GetParam() <= Fault::TooLarge ? exchange.OnFailure : exchange.OnUselessBody;
            if (message.empty())
                continue;
            SCOPED_TRACE(exchange.Endpoint);
            client.Endpoint = exchange.Endpoint;
            player.TapAll(exchange.Taps);
            const int ticks = player.Await("BasicDialog");
            // Await answers 0 if the dialog is already there after the taps, which would mean that
            // the reply was waited for inside a tap.
            EXPECT_GE(ticks, GetParam() == Fault::Silent ? PollsOfSilence : 1) << "the game stood still for the reply";
            EXPECT_FALSE(player.Sees("CloudBlock"));
            EXPECT_EQ(player.ReadMessage(), message);
            // Compared inside EXPECT_TRUE so that a failure doesn't print two binary files.
            EXPECT_TRUE(player.SaveFile() == save);
        }
    }

    // Declared before the player, which keeps a pointer to it.
    Detour client{GetParam()};
    NetworkPlayer player{client, "", "Rook"};
};

TEST_P(BadReplies, StartNoMatchAndOpenNoLeaderboard) {
    constexpr std::string_view noArena = "Could Not Connect to Arena Server";
    constexpr std::string_view noLeaders = "Could not Connect to Server to View Leaderboards";
    player.Tap("ToHall");
    ExpectEachToBeReported({{GameSystem::GetLeaderAddress, {"Leaderboards"}, noLeaders},
                            {GameSystem::LeaderTimeAddress, {"Leaderboards"}, noLeaders}});
    player.TapAll({"AdvancedScreen/Back", "ToArena"});
    // One tap on Fight leads to both requests, so the endpoint picks which step fails while the
    // sound server answers the other.
    ExpectEachToBeReported({{GameSystem::SendArenaAddress, {"Fight"}, noArena},
                            {GameSystem::GetArenaAddress, {"Fight"}, noArena, noArena}});
    EXPECT_FALSE(player.Account().InArena);
}

TEST_P(BadReplies, EndTheCloudWaitAndLeaveTheSave) {
    constexpr std::string_view noTime = "Cannot Connect to the Server";
    constexpr std::string_view noServer = "Could not Connect to Server";
    constexpr std::string_view noCloud = "Could Not Connect to Cloud Server";
    constexpr std::string_view noData = "Could Not Find Cloud Data for Your Account/ID";
    player.TapAll({"Town/OpenSettings", "OpenCloud"});
    ExpectEachToBeReported({{GameSystem::NewCloudIDAddress, {"Upload", "Yes"}, noServer, noServer}});

    // With an id in place, an upload goes to the upload endpoint instead of first asking for a new
    // id.
    player.Account().CloudID = 42;
    ExpectEachToBeReported({{GameSystem::CloudUploadAddress, {"Upload", "Yes"}, noCloud},
                            {GameSystem::TimeAddress, {"Download", "Yes"}, noTime, noTime},
                            {GameSystem::CloudDownloadAddress, {"Download", "Yes"}, noCloud, noData}});

    player.Tap("OpenChangeID");
    player.Type("7");
    ExpectEachToBeReported({{GameSystem::VerifyCloudIDAddress, {"Send"}, noServer}});
    EXPECT_EQ(player.Account().CloudID, 42);
}

INSTANTIATE_TEST_SUITE_P(Faults, BadReplies,
                         testing::Values(Fault::Refused, Fault::Silent, Fault::ServerError, Fault::CutShort,
                                         Fault::TooLarge, Fault::Garbage, Fault::WrongRecord, Fault::HalfARecord),
                         [](const auto& info) { return FaultNames[static_cast<int>(info.param)]; });

} // namespace
} // namespace ombrekin::test

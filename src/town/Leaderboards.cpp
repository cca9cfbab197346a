/*
 * Shows the Sky City leaderboard, lets the player enter Sky City from it, and prepares reports of
 * players' names. OpenLeaderboard makes the request, and ContinueLeaderboard fills the panel from
 * the reply kept in GameSystem. JustViewLeader decides whether the panel's main button enters Sky
 * City or just closes the panel. For a report, ReportArenaName stores the name and opens the
 * question that ReportConfirmed answers.
 */
#include "core/GameSystem.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/ArenaData.h"
#include "core/records/GameData100.h"
#include "engine/Text.h"
#include "town/Departure.h"
#include "town/TownBehaviour.h"
#include "town/TownSystem.h"

#include <vector>

namespace ombrekin {
namespace {

constexpr int Rows = 10;
/// The position that stands for the opponent of the current match.
constexpr int ArenaOpponent = 0;
constexpr int SkyCityRift = 12;
constexpr int MythicDifficulty = 7;

constexpr std::string_view NoLeaders = "Empty";

/// The names that the panel has room for.
std::vector<std::string_view> TopNames(std::string_view reply) {
    // The names are views into the reply, so they must not outlive it. "Ann, Bob" gives "Ann",
    // moves the start to 5, finds no further separator and ends with "Bob".
    constexpr std::string_view separator = ", ";
    std::vector<std::string_view> names;
    if (reply.empty() || reply == NoLeaders)
        return names;
    for (std::size_t start = 0; std::ssize(names) < Rows;) {
        const std::size_t end = reply.find(separator, start);
        names.push_back(reply.substr(start, end - start));
        if (end == std::string_view::npos)
            break;
        start = end + separator.size();
    }
    return names;
}

std::string ResetText(const std::string& reply, engine::DateTime now) {
    const auto reset = engine::ParseDateTime(reply);
    if (!reset)
        return "N/A";
    // The current time is cut to the start of its day. A reset at midnight today already reads
    // "Next Clear", while one at 15:00 today is still shown as received.
    return std::chrono::floor<std::chrono::days>(now) >= *reset ? "Next Clear" : reply;
}

void EnterSkyCity(GameSystem& game) {
    GameData100& account = *game.AccountData;
    if (account.MaxRift < SkyCityRift) {
        game.UtilSys->ShowMessage("You Must Have Compelted a Level 12 Rift to Enter Sky City");
        return;
    }
    if (account.Difficulty != MythicDifficulty) {
        game.UtilSys->ShowMessage("Entering Sky City, Difficulty Set to Mythic. You can lower it in the Tavern");
        account.Difficulty = MythicDifficulty;
    }
    // This also clears JustViewLeader. The launch then needs the override, or it would open the
    // leaderboard again.
    CloseTown(game);
    game.TownSys->LaunchZone("Sky City", true);
}

} // namespace

void UISystem::OpenLeaderboard() {
    GameState->GetLeaderboards();
}

void UISystem::ContinueLeaderboard() {
    const GameSystem& game = *GameState;
    // The party may have left town by the time this runs, and the panel must not open over a
    // battle.
    if (!IsInTown(game))
        return;

    const engine::Registry& panel = game.ArenaObj;
    panel.Find("ArenaResetText").SetText("Leaderboard Reset: " + ResetText(game.LeaderboardTime, game.Host.Now()));
    const std::vector<std::string_view> names = TopNames(game.Leaderboard);
    for (int row = 1; row <= Rows; ++row) {
        const bool filled = row <= std::ssize(names);
        // Row 1 shows names[0]. Rows past the last name are blanked, which removes text from an
        // earlier reply, and lose their report button.
        panel.Find(engine::Numbered("Leader", row)).SetText(filled ? UtilSystem::ShownName(names[row - 1]) : "");
        panel.Find(engine::Numbered("Report", row)).SetActive(filled);
    }
    if (names.empty())
        panel.Find("Leader1").SetText("No One Has Cleared Yet");
    panel.Find("EnterSkyCity").SetText(game.JustViewLeader ? "Done" : "Enter Sky City");
    panel.Find("Leaderboard").Show();
}

bool TownSystem::SetReportName(int LeaderPos) {
    const std::vector<std::string_view> names = TopNames(GameState->Leaderboard);
    // Position 3 means names[2], as in the panel's rows, and 0 means the opponent. A position
    // without a name leaves ReportName as it was.
    if (LeaderPos < ArenaOpponent || LeaderPos > std::ssize(names))
        return false;
    GameState->ReportName = LeaderPos == ArenaOpponent ? GameState->ArenaChars->AccountName : names[LeaderPos - 1];
    return true;
}

void TownBehaviour::OpenLeaderboards() {
    Click();
    GameState->JustViewLeader = true;
    GameState->UISys->OpenLeaderboard();
}

void TownBehaviour::OpenSkyCity() {
    // The panel closes in either case, even when the rift requirement turns the player away.
    if (!GameState->JustViewLeader)
        EnterSkyCity(*GameState);
    CloseLeaderboard();
}

void TownBehaviour::CloseLeaderboard() {
    GameState->ArenaObj.Find("Leaderboard").Hide();
    Click();
}

void TownBehaviour::ReportArenaName(int LeaderPos) {
    if (GameState->TownSys->SetReportName(LeaderPos)) {
        // Only the displayed text goes through ShownName; ReportName keeps the name as stored.
        GameState->TownObj.Find("ReportName").SetText(UtilSystem::ShownName(GameState->ReportName));
        GameState->DialogObj.Find("ArenaDialog").Hide();
        GameState->TownObj.Find("ReportCheck").Show();
    }
    Click();
}

void TownBehaviour::ReportConfirmed() {
    GameState->ReportChar();
    GameState->TownObj.Find("ReportCheck").Hide();
    Click();
}

} // namespace ombrekin

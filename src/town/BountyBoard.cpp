/*
 * Draws the bounty board, one row for each slot, after the completed bounties have been dealt
 * with. The reward button runs the same redraw.
 */
#include "core/GameSystem.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "items/QuestSystem.h"
#include "town/TownBehaviour.h"
#include "town/TownSystem.h"

#include <fmt/format.h>

namespace ombrekin {
namespace {

void DrawRow(const GameSystem& game, int row, bool open) {
    const auto part = [&](std::string_view suffix) -> engine::SceneObject& {
        return game.TownObj.Find(fmt::format("Bounty{}{}", row, suffix));
    };
    const QuestData& bounty = *game.AccountData->Bounties[row];
    // A closed row gets an empty text and is hidden through its parent. The reward and the
    // completion mark are switched off separately.
    part("Info").SetText(open ? fmt::format("{} ({}/{})", bounty.Description, bounty.Progress, bounty.FinalProgress)
                              : "");
    part("Info").Parent()->SetActive(open);
    part("Reward").SetText(bounty.Reward + " Gold");
    part("Reward").SetActive(open);
    part("Complete").SetActive(open && bounty.Complete);
}

} // namespace

void TownSystem::UpdateBountiesUI() {
    UpdateLevelUpUI("Bounties");
    const int level = GameState->UtilSys->GetBuildingLevel("Bounties");
    // Comes before the bar and the rows are drawn, so that both show what it changed.
    GameState->QuestSys->CheckCompleteBounties();
    UpdateCurrencyBar(false);
    // The first row is open even at level 0; at level 2 rows 1 and 2 are.
    for (int row = 1; row <= BountySlots; ++row)
        DrawRow(*GameState, row, row == 1 || row <= level);
}

void TownBehaviour::BountyReward() {
    GameState->TownSys->UpdateBountiesUI();
    Click();
}

} // namespace ombrekin

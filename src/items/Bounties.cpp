/*
 * Keeps the account's bounties: draws a set, counts progress, pays out finished ones and draws
 * again once the active ones are complete. Entry 0 of the list is not used, so spans start at 1.
 * Progress counts for as many entries as the building's level opens, but drawing fills all of
 * them. A payout goes from CheckCompleteBounties through BountyReward, and then on to
 * UpdateBounties.
 */
#include "core/GameSystem.h"
#include "core/SaveSystem.h"
#include "core/records/GameData100.h"
#include "engine/Saturate.h"
#include "engine/Text.h"
#include "items/ItemSystem.h"
#include "items/QuestLists.h"
#include "items/QuestSystem.h"
#include "rules/Quests.h"

#include <algorithm>
#include <span>

namespace ombrekin {
namespace {

std::span<Ref<QuestData>> FirstBounties(GameData100& account, int count) {
    // The span refers to the account's own entries, so changes through it are kept. A count of 0
    // gives an empty span.
    return std::span(account.Bounties).subspan(1, count);
}

/// As many as the board has levels.
std::span<Ref<QuestData>> ActiveBounties(GameData100& account) {
    // A level outside 1 to BountySlots opens no bounty, which also keeps the span within the list.
    const int level = account.BuildingLevels[Building::Bounties];
    return FirstBounties(account, level >= 1 && level <= BountySlots ? level : 0);
}

void DrawBountySet(GameData100& account, engine::Random& random) {
    for (int entry = 1; entry <= BountySlots; ++entry) {
        const auto drawn = FirstBounties(account, entry - 1);
        // Draws again while the name equals an earlier entry's: entry 3 is compared with 1 and 2,
        // entry 1 with none. This ends only if DrawBounty can yield at least BountySlots different
        // names.
        do {
            account.Bounties[entry] = DrawBounty(random);
        } while (std::ranges::count(drawn, account.Bounties[entry]->Name, &QuestData::Name) > 0);
    }
}

} // namespace

void QuestSystem::SetBountyProgress(std::string_view BountyName, int BountyProgress) {
    for (const Ref<QuestData>& bounty : ActiveBounties(*GameState->AccountData)) {
        if (bounty->IsBlank() || bounty->Name != BountyName)
            continue;
        // 0 means one more kill; any other value is the new total. At 3 of 5, 0 gives 4 and 5
        // gives 5, while 2 or 7 changes nothing.
        const int kills = BountyProgress != 0 ? BountyProgress : engine::SatAdd(bounty->Progress, 1);
        if (kills > bounty->Progress && kills <= bounty->FinalProgress)
            bounty->Progress = kills;
        GameState->SaveSys->SaveGame();
    }
}

void QuestSystem::CheckCompleteBounties() {
    GameState->QuestsObj.Find("BountyReward").Hide();
    // One at a time: the dialog's button comes back here for the next.
    for (const Ref<QuestData>& bounty : FirstBounties(*GameState->AccountData, BountySlots)) {
        if (IsFinished(*bounty)) {
            // Marked before BountyReward, whose save then covers the mark along with the gold.
            bounty->Complete = true;
            SetQuestProgress("Bounties", 0);
            BountyReward(*bounty);
            break;
        }
    }
    // Comes after the payout, because a new set replaces the very record that BountyReward reads.
    UpdateBounties();
}

void QuestSystem::UpdateBounties() {
    GameData100& account = *GameState->AccountData;
    // A blank first entry means that no set has been drawn yet. Entries above the board's level
    // don't hold up a new set: at level 1, completing entry 1 replaces them all.
    if (account.Bounties[1]->IsBlank() || std::ranges::all_of(ActiveBounties(account), &QuestData::Complete)) {
        DrawBountySet(account, GameState->Random);
        GameState->SaveSys->SaveGame();
    }
}

void QuestSystem::BountyReward(const QuestData& Bounty) {
    const engine::Registry& screen = GameState->QuestsObj;
    screen.Find("BountyDesc").SetText(Bounty.Description);
    screen.Find("BountyGold").SetText(Bounty.Reward + " Gold");
    screen.Find("BountyReward").Show();
    // The reward is text and has to be a number as a whole: "500" pays 500, "500 g" pays 0.
    GameState->ItemSys->AddCurrency("Gold", engine::ParseNumber(Bounty.Reward).value_or(0));
    GameState->SaveSys->SaveGame();
}

} // namespace ombrekin

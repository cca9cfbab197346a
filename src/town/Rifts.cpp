/*
 * Runs the rifts, a ladder of 75 steps grouped six to a tier, where the tier sets the difficulty
 * and the place within it sets the monsters' level. EnterRift picks the rift, adjusts the
 * account's difficulty and loads the area. NextRift takes the outcome, lets SettleRift report it
 * and choose the following rift, then saves. The current rift is kept in BuildingLevels under
 * Building::Rifts, so both methods read and write the same entry.
 */
#include "town/Rifts.h"

#include "battle/AreaSystem.h"
#include "core/GameSystem.h"
#include "core/SaveSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "engine/Random.h"
#include "items/ItemSystem.h"
#include "items/QuestSystem.h"
#include "town/TownBehaviour.h"
#include "town/TownSystem.h"

#include <fmt/format.h>

#include <algorithm>

namespace ombrekin {
namespace {

constexpr int RiftsPerTier = 6;
/// Of the first rift of a tier; each further one adds a level.
constexpr int LowestMonsterLevel = 35;
// The refusal in EnterRift spells out 32 as text, so the two have to change together.
constexpr int HeroLevelNeeded = 32;
/// Reaching it, or any later rift, counts for the quest "FirstRift".
constexpr int QuestRift = 10;
/// One seal in this many is mythic.
constexpr int MythicSealOdds = 1000;

/// False when the bags have no room for it.
bool AwardSeal(GameSystem& game) {
    // Checked before the draw and the reward message, so full bags leave nothing announced or
    // given.
    if (game.ItemSys->InvAvailSlot() == 0) {
        game.ItemSys->ShowBagsFull();
        return false;
    }
    const std::string_view scroll =
        game.Random.Between(1, MythicSealOdds) == 1 ? "Scroll of Mythic Seal" : "Scroll of Legendary Seal";
    game.UtilSys->ShowReward("You Completed Rift Level 75, Your Rift Level has been Reset and Your Are Rewarded:",
                             scroll, game.UtilSys->GetItemSpriteByName("Scroll"));
    game.StoryAreaInfo->InitializeDropData();
    game.ItemSys->GiveItem(scroll);
    return true;
}

/// Answers the rift that comes next.
int SettleRift(GameSystem& game, int rift, bool cleared) {
    if (!cleared) {
        game.UtilSys->ShowMessage("You have failed your Rift!\nYour Rift Level Has Been Reset");
        return FirstRift;
    }
    // Only an awarded seal sends the player back to the first rift. With full bags the rift stays
    // at 75 and can be cleared again for the reward.
    if (rift >= LastRift)
        return AwardSeal(game) ? FirstRift : LastRift;

    const int next = rift + 1;
    game.UtilSys->ShowMessage(
        fmt::format("You have Completed Rift {}\nYour Next Challenge will be Rift {}", rift, next));
    game.QuestSys->SetQuestProgress("Rifts", 0);
    if (next >= QuestRift)
        game.QuestSys->SetQuestProgress("FirstRift", 0);
    return next;
}

} // namespace

int RiftTier(int rift) {
    // Rifts 1 to 6 give tier 1 and rift 7 gives (7 - 1) / 6 + 1 = 2. The cap keeps the highest
    // rifts at the last difficulty.
    return std::min((rift - FirstRift) / RiftsPerTier + 1, DifficultyCount);
}

int LowestStartingRift(int difficulty) {
    const bool listed = difficulty >= 1 && difficulty <= DifficultyCount;
    return listed ? FirstRift + (difficulty - 1) * RiftsPerTier : FirstRift;
}

int RiftMonsterLevel(int rift) {
    // Starts over in each tier: rift 6 gives 35 + 5 = 40, and rift 7 is back at 35.
    return LowestMonsterLevel + (rift - FirstRift) % RiftsPerTier;
}

void TownSystem::EnterRift() {
    const UtilSystem& util = *GameState->UtilSys;
    if (util.GetMaxLevelInParty() < HeroLevelNeeded) {
        util.ShowMessage("You Must Have a Level 32 Character or Higher in the Party to Enter Rifts");
        return;
    }

    GameData100& account = *GameState->AccountData;
    const int reached = account.BuildingLevels[Building::Rifts];
    // A player at rift 3 on difficulty 2 starts at rift 7, the first of that tier. One who is
    // already further along keeps their place.
    const int rift = std::max(reached, LowestStartingRift(account.Difficulty));
    account.InRift = true;
    account.BuildingLevels[Building::Rifts] = rift;

    std::string message = fmt::format("You have Started Rift {}", rift);
    if (rift != reached)
        message += fmt::format("\n(Lowest Starting Rift in {})", util.GetDifficultyName(account.Difficulty));
    // Runs after the starting rift is chosen, because that choice and its message need the old
    // difficulty. A player at rift 20 on difficulty 2 is moved to tier 19 / 6 + 1 = 4, if there
    // are that many.
    if (account.Difficulty != RiftTier(rift)) {
        account.Difficulty = RiftTier(rift);
        message += "\nYour Difficulty has been Set to " + util.GetDifficultyName(account.Difficulty);
    }

    GameState->StoryAreaInfo->LoadRift(RiftMonsterLevel(rift));
    GameState->AreaSys->ChangeArea();
    util.GetTownObjByName("Rifts").Hide();
    util.GetTownObjByName("Town").Hide();
    util.ShowMessage(message);
}

void TownSystem::UpdateRiftUI() {
    const int rift = GameState->AccountData->BuildingLevels[Building::Rifts];
    GameState->UtilSys->GetTownObjByName("RiftsValue").SetText(std::to_string(rift));
}

void TownSystem::NextRift(bool BeatRift) {
    GameData100& account = *GameState->AccountData;
    if (!account.InRift)
        return;
    const int next = SettleRift(*GameState, account.BuildingLevels[Building::Rifts], BeatRift);
    // The record takes the larger value, so a reset to rift 1 never lowers it.
    account.MaxRift = std::max(account.MaxRift, next);
    account.BuildingLevels[Building::Rifts] = next;
    GameState->SaveSys->SaveGame();
}

void TownBehaviour::StartRift() {
    GameState->TownSys->EnterRift();
    Click();
}

} // namespace ombrekin

/*
 * Settles the end of a level: progress, quests, story pages and where the party goes next.
 * EndLevel sends a town exit straight to EnterTown and hands other exits to TakeSideExit or
 * TakeMainExit, which record the unlock through SetSideProgress or SetProgress and advance the
 * quest of the act it belongs to. A secret area leaves its level's name in ForceLoad, which
 * EnterTown picks up to launch that level in place of the town. The tables at the top drive all of
 * this by number.
 */
#include "battle/AreaSystem.h"

#include "core/GameSystem.h"
#include "core/Party.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "engine/Random.h"
#include "items/QuestSystem.h"
#include "world/Zones.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

namespace ombrekin {
namespace {

// The zone numbers that the campaign's milestones unlock.
constexpr int FirstCampaignUnlock = 3;
constexpr int EndOfActTwo = 46;

/// One level's end in this many gives an item bag.
constexpr int ItemBagOdds = 3;

// An act's quest with the highest main unlock and the highest side area that still count towards
// it. Both number columns must rise from act to act, because AdvanceActQuest runs a binary search
// over either.
struct Act {
    std::string_view Quest;
    int LastUnlock;
    int LastSideArea;
};

constexpr auto Acts = std::to_array<Act>({
    {"Act1Levels", 26, 6},
    {"Act2Levels", 46, 11},
    {"Act3Levels", 70, 15},
    {"Act4Levels", 91, 18},
    {"Act5Levels", std::numeric_limits<int>::max(), 21},
});

/// The unlocks that turn the world map to world 2, 3 and so on.
constexpr std::array<int, WorldCount - 1> WorldOpeners{15, 26, 37, 46, 58, 70, 80, 91, 102};

struct StoryEvent {
    int Unlock;
    int Page;
};

constexpr auto StoryEvents = std::to_array<StoryEvent>({{EndOfActTwo, 9}, {SkyCityZone, 13}, {CampaignComplete, 14}});

/// The side areas that are not on the world map, but start the moment that they are found.
struct SecretArea {
    int SideArea;
    std::string_view Level;
};

constexpr auto SecretAreas =
    std::to_array<SecretArea>({{22, "Secluded Lair"}, {23, "Wasteland 1"}, {24, "Wasteland 2"}, {25, "Hidden Cave"}});

// Finds the first act whose last number is not below `number`. Unlock 26 still belongs to
// Act1Levels and 27 to Act2Levels. Side area 22 lies beyond the last entry, 21, so it advances no
// act.
void AdvanceActQuest(const GameSystem& game, int number, int Act::*last) {
    const auto act = std::ranges::lower_bound(Acts, number, {}, last);
    if (act != Acts.end())
        game.QuestSys->SetQuestProgress(act->Quest, 0);
}

void TakeMainExit(GameSystem& game, int unlock) {
    if (unlock == SkyCityZone) {
        // This must come before SetProgress, which raises the heroes' progress to the unlock and
        // would leave none of them below it. The quest is advanced once for every party hero who
        // gets there for the first time.
        for (const Ref<CharacterData>& hero : PartyOf(*game.AccountData)) {
            if (hero->Progress < SkyCityZone)
                game.QuestSys->SetQuestProgress("Campaign", 0);
        }
    }
    game.UtilSys->SetProgress(unlock);
    if (unlock == CampaignComplete)
        game.SendLeaderboard();

    for (const StoryEvent& event : StoryEvents) {
        // The page is skipped when the Story quest has already reached it, so replaying the level
        // does not show it again.
        if (event.Unlock == unlock && game.QuestSys->GetQuestProgress("Story") < event.Page)
            game.StoryAreaInfo->ShowStory(event.Page, false);
    }

    if (unlock >= FirstCampaignUnlock)
        AdvanceActQuest(game, unlock, &Act::LastUnlock);
    // The position in the list gives the world: unlock 15 is at index 0 and opens world 2, unlock
    // 37 is at index 2 and opens world 4.
    if (const auto opener = std::ranges::find(WorldOpeners, unlock); opener != WorldOpeners.end())
        game.AccountData->WorldNumber = 2 + static_cast<int>(opener - WorldOpeners.begin());
}

void TakeSideExit(GameSystem& game, int sideArea) {
    game.UtilSys->SetSideProgress(sideArea);
    AdvanceActQuest(game, sideArea, &Act::LastSideArea);
    if (const auto secret = std::ranges::find(SecretAreas, sideArea, &SecretArea::SideArea);
        secret != SecretAreas.end())
        game.ForceLoad = secret->Level;
}

} // namespace

void AreaSystem::EndLevel(int exitTarget, bool beatRift) {
    GameSystem& game = *GameState;
    if (exitTarget == ExitTarget::Town) {
        EnterTown(beatRift);
        return;
    }

    if (ExitTarget::IsSideArea(exitTarget))
        TakeSideExit(game, ExitTarget::SideAreaNumberOf(exitTarget));
    else
        TakeMainExit(game, ExitTarget::ZoneNumberOf(exitTarget));
    game.QuestSys->SetQuestProgress("AllLevels", 0);

    if (game.Random.Between(1, ItemBagOdds) == 1 && !game.AccountData->InRift) {
        // No EnterTown on this way out: the clear screen takes over, and the congratulation is
        // skipped too.
        OpenClearScreen();
        return;
    }
    if (!game.StoryAreaInfo->CheckNewBonus())
        game.UtilSys->ShowMessage("Congratulations on Clearing " + game.AccountData->LevelName);
    EnterTown(beatRift);
}

void UtilSystem::SetProgress(int CompletedMapProgress) const {
    // Taking the larger value keeps a replay from undoing progress: with 40 reached, finishing a
    // level that unlocks 26 leaves 40. The account and the heroes are raised separately, since a
    // hero may lag behind the account.
    GameState->AccountData->Progress = std::max(GameState->AccountData->Progress, CompletedMapProgress);
    for (const Ref<CharacterData>& hero : PartyOf(*GameState->AccountData))
        hero->Progress = std::max(hero->Progress, CompletedMapProgress);
}

void UtilSystem::SetSideProgress(int AreaNum) const {
    for (const Ref<CharacterData>& hero : PartyOf(*GameState->AccountData))
        hero->SideAreas[AreaNum] = true;
}

} // namespace ombrekin

#include "core/GameSystem.h"
#include "core/SaveSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "items/ItemSystem.h"
#include "items/QuestSystem.h"
#include "town/TownSystem.h"

#include <fmt/format.h>

#include <algorithm>

namespace ombrekin {
namespace {

constexpr int FirstRift = 1;
constexpr int LastRift = 75;
constexpr int FirstRiftQuestLevel = 10;
constexpr int MythicSealOdds = 1000;

// Each way in which a rift can end answers with the next rift level.

int FailRift(GameSystem& game) {
    game.UtilSys->ShowMessage("You have failed your Rift!\nYour Rift Level Has Been Reset");
    return FirstRift;
}

int ClearLastRift(GameSystem& game) {
    if (game.ItemSys->InvAvailSlot() == 0) {
        game.ItemSys->ShowBagsFull();
        return LastRift;
    }
    const bool mythic = game.Random.Between(1, MythicSealOdds) == 1;
    const std::string_view scroll = mythic ? "Scroll of Mythic Seal" : "Scroll of Legendary Seal";
    game.UtilSys->ShowReward("You Completed Rift Level 75, Your Rift Level has been Reset and Your Are Rewarded:",
                             scroll, game.UtilSys->GetItemSpriteByName("Scroll"));
    game.StoryAreaInfo->InitializeDropData();
    game.ItemSys->GiveItem(scroll);
    return FirstRift;
}

int ClearRift(GameSystem& game, int level) {
    if (level == LastRift) {
        return ClearLastRift(game);
    }
    const int next = std::min(level, LastRift - 1) + 1;
    game.UtilSys->ShowMessage(
        fmt::format("You have Completed Rift {}\nYour Next Challenge will be Rift {}", level, next));
    game.QuestSys->SetQuestProgress("Rifts", 0);
    if (next >= FirstRiftQuestLevel) {
        game.QuestSys->SetQuestProgress("FirstRift", 0);
    }
    return next;
}

} // namespace

void TownSystem::NextRift(bool BeatRift) {
    GameData100& account = *GameState->AccountData;
    if (!account.InRift) {
        return;
    }
    int& level = account.BuildingLevels[Building::Rifts];
    level = BeatRift ? ClearRift(*GameState, level) : FailRift(*GameState);
    account.MaxRift = std::max(account.MaxRift, level);
    GameState->SaveSys->SaveGame();
}

} // namespace ombrekin

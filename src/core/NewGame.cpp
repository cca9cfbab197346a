/*
 * Replaces the running game with a fresh account in the tutorial zone. The battle and menus are
 * shut first, while the old records still exist, and the save comes last, so that it holds the
 * quests, zone and first hero.
 */
#include "battle/AreaSystem.h"
#include "core/GameSystem.h"
#include "core/SaveSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "core/records/GameData100.h"
#include "items/QuestSystem.h"
#include "world/Zones.h"

#include <memory>

namespace ombrekin {
namespace {

constexpr int FirstStoryPage = 1;

void CloseMenus(const UtilSystem& util) {
    for (const char* dialog : {"BackupMenu", "NewGameMenu", "Settings"})
        util.GetDialogObjByName(dialog).Hide();
    for (const char* screen : {"World", "Town"})
        util.GetTownObjByName(screen).Hide();
}

} // namespace

void SaveSystem::NewGame() {
    GameSystem& game = *GameState;
    game.AreaSys->BreakOffBattle();
    CloseMenus(*game.UtilSys);
    game.AreaSys->SetBackgroundMusic("Main");

    game.AccountData = Fresh<GameData100>();
    game.CurrentArea = Fresh<AreaData>();
    game.CurrentChars = Fresh<AllCharData>();
    game.StoryAreaInfo = std::make_unique<StoryAreaData>(game.Random);
    // StoryAreaData was made from Random alone, so it is linked before the calls below use it.
    game.LinkScripts();

    game.QuestSys->SetNewAccountQuests();
    game.StoryAreaInfo->LoadZone(TutorialZone, true);
    // The fresh party already names the leader's roster slot; the Barbarian goes there.
    game.AccountData->Hero[game.AccountData->PartyIndex[LeaderSlot]] =
        game.StoryAreaInfo->GetCharacter("Barbarian", "");
    game.StoryAreaInfo->ShowStory(FirstStoryPage, false);
    SaveGame();
}

} // namespace ombrekin

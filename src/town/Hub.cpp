/*
 * Moves the player between the town, the world map and a level. LoadWorld draws the map from the
 * leader's progress, and NextWorld changes the world number and draws it again. LaunchZone checks
 * the zone, refreshes the heroes' stats, shows a tutorial or story page if one is due, and then
 * loads the area. The methods of TownBehaviour call into these.
 */
#include "battle/AreaSystem.h"
#include "core/GameSystem.h"
#include "core/StoryAreaData.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "engine/Text.h"
#include "items/QuestSystem.h"
#include "rules/Table.h"
#include "town/Barracks.h"
#include "town/TownBehaviour.h"
#include "town/TownSystem.h"
#include "world/Campaign.h"
#include "world/Worlds.h"
#include "world/Zones.h"

#include <algorithm>
#include <array>

namespace ombrekin {
namespace {

/// Until the tutorial quest has passed this, each launch shows one more tutorial page.
constexpr int LastLessonProgress = 10;

/// A story page that opens on entering a level, unless the story has got that far already.
struct StoryBeat {
    std::string_view Name;
    int Page;
};

constexpr std::array<StoryBeat, 5> StoryBeats{{
    {"Swamp 10", 7},
    {"Lava 7", 8},
    {"Mountain 1", 10},
    {"Temple 1", 11},
    {"Badlands 1", 12},
}};

constexpr std::array<std::string_view, 4> ActFinales{"Desert 8", "Lava 7", "Ice 10", "Plains 8"};

constexpr engine::Color32 LockedIconColor{85, 80, 100, 255};
constexpr engine::Color32 LockedNameColor{150, 140, 170, 255};
constexpr engine::Color32 OpenNameColor{244, 234, 213, 255};

// Relies on the order of the button's children: 0 is the icon and 1 the name.
// TownBehaviour::LaunchZone also reads the level's name from child 1.
void SetOpen(engine::SceneObject& levelButton, bool open) {
    levelButton.SetInteractable(open);
    levelButton.Child(0).SetColor(open ? engine::White : LockedIconColor);
    levelButton.Child(1).GetLabel().Color = open ? OpenNameColor : LockedNameColor;
    levelButton.Child("Lock").SetActive(!open);
}

void ShowNextLesson(GameSystem& game) {
    const int progress = game.AccountData->AccountQuests[TutorialQuestSlot]->Progress;
    // Progress 0 shows page 1. Progress 10 shows page 11 and then becomes 11, which ends the
    // lessons.
    if (progress <= LastLessonProgress) {
        game.StoryAreaInfo->ShowTutorial(progress + 1, false);
        ++game.AccountData->AccountQuests[TutorialQuestSlot]->Progress;
    }
}

void IntroduceLevel(GameSystem& game, std::string_view levelName) {
    const StoryBeat* beat = FindByName(StoryBeats, levelName);
    // For "Lava 7", page 8 opens while the story stands at 7 or less. That level is also an act
    // finale, so the message below follows in either case.
    if (beat && game.QuestSys->GetQuestProgress("Story") < beat->Page)
        game.StoryAreaInfo->ShowStory(beat->Page, false);
    if (IsAmong(levelName, ActFinales)) {
        game.UtilSys->ShowMessage("After defeating the Boss you will clear this Act. Your Heroes can only party with "
                                  "Heros in the same Act. Think Carefully who you take with you.");
    }
}

} // namespace

void TownSystem::LoadWorld() {
    const UtilSystem& util = *GameState->UtilSys;
    const GameData100& account = *GameState->AccountData;
    // This comes before anything is shown or hidden, so without a leader the player stays on the
    // current screen.
    if (!HasLeader(account)) {
        util.ShowMessage(LeaderNeeded);
        return;
    }
    GameState->StoryAreaInfo->SetWorld();

    CharacterData& leader = *account.Hero[account.PartyIndex[LeaderSlot]];
    // A leader below the first zone of the first world is raised to it, so that this level is open
    // to a new hero.
    leader.Progress = std::max(leader.Progress, Worlds.front().Zone(1));
    const int world = account.WorldNumber;
    for (int place = 1; place <= MaxWorldZones; ++place) {
        // If a world's starting progress is 10, its third place is zone 13, which opens once the
        // leader's progress reaches 13.
        const int zone = StoryAreaData::GetWorldStartingProgress(world, false) + place;
        SetOpen(util.GetTownObjByName(engine::Numbered("Level", place)), leader.Progress >= zone);
    }
    for (int place = 1; place <= MaxWorldSideAreas; ++place) {
        // Side areas open by a flag of their own in the leader's record, not by a comparison with
        // progress.
        const int sideArea = StoryAreaData::GetWorldStartingProgress(world, true) + place;
        SetOpen(util.GetTownObjByName(engine::Numbered("Side", place)), leader.SideAreas[sideArea]);
    }
    util.GetTownObjByName("PreviousWorld").SetInteractable(world != 1);
    // This goes by the account's progress, not the leader's. If the next world's starting progress
    // is 20, the button works from 21 on, which is that world's first zone.
    util.GetTownObjByName("NextWorld")
        .SetInteractable(account.Progress > StoryAreaData::GetWorldStartingProgress(world + 1, false));

    util.GetTownObjByName("World").Show();
    util.GetTownObjByName("Town").Hide();
}

void TownSystem::LoadTown() {
    GameState->UtilSys->GetTownObjByName("Town").Show();
    GameState->UtilSys->GetTownObjByName("World").Hide();
}

void TownSystem::NextWorld(bool Forward) {
    // The step itself is unchecked: it relies on LoadWorld having disabled the button for a world
    // that can't be visited.
    GameState->AccountData->WorldNumber += Forward ? 1 : -1;
    LoadWorld();
}

void TownSystem::LaunchZone(std::string_view LevelName, bool Override) {
    const int zone = ZoneNumberOf(LevelName);
    if (!CanLaunch(zone))
        return;
    for (const Ref<CharacterData>& hero : GameState->UtilSys->Fighters("Hero"))
        GameState->StoryAreaInfo->UpdateStats(*hero);
    ShowNextLesson(*GameState);

    // From the map, Sky City leads to the leaderboard instead of the level. The button on that
    // panel launches it again with Override set, which skips this detour.
    if (zone == SkyCityZone && !Override) {
        GameState->UISys->OpenLeaderboard();
        GameState->QuestSys->SetQuestProgress("Sky City", 0);
        return;
    }
    IntroduceLevel(*GameState, LevelName);

    GameState->AccountData->LevelName = LevelName;
    GameState->StoryAreaInfo->LoadZone(zone, true);
    GameState->AreaSys->ChangeArea();
    GameState->UtilSys->GetTownObjByName("World").Hide();
}

void TownBehaviour::LeaveTown() {
    GameState->TownSys->LoadWorld();
    Click();
}

void TownBehaviour::EnterTown() {
    GameState->TownSys->LoadTown();
    Click();
}

void TownBehaviour::LaunchZone() {
    GameState->TownSys->LaunchZone(GameState->Scene.Selected->Child(1).Text(), false);
    Click();
}

void TownBehaviour::NextWorld(bool Forward) {
    GameState->TownSys->NextWorld(Forward);
    Click();
}

void TownBehaviour::CloseBuilding(std::string_view BuildingName) {
    const UtilSystem& util = *GameState->UtilSys;
    util.GetTownObjByName(BuildingName).Hide();
    if (BuildingName == "DisbandCheck") {
        GameState->TownSys->LeavePartyScreen();
    } else if (BuildingName == "SmithCraft" || BuildingName == "Blacksmith") {
        // Leaves the smith on the information page, whichever of the two panels was closed.
        util.GetSmithObjByName("SmithInfo").Show();
        util.GetSmithObjByName("SmithCraft").Hide();
    } else if (BuildingName == "AdvancedScreen") {
        // Ends the view-only mode that OpenLeaderboards began. While the flag is set, the
        // leaderboard's Sky City button only closes the panel.
        GameState->JustViewLeader = false;
    }
    Click();
    GameState->TownSys->UpdateCurrencyBar(false);
}

} // namespace ombrekin

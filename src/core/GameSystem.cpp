/*
 * Creates the game's records and subsystems, brings the game up and drives it tick by tick. The
 * constructor only builds the parts; Start links them, loads the save and then picks where play
 * begins. From then on Update advances whatever is in motion and pays out the ad rewards that have
 * been flagged since the last tick.
 */
#include "core/GameSystem.h"

#include "battle/AISystem.h"
#include "battle/AreaSystem.h"
#include "battle/CombatSystem.h"
#include "battle/MoveSystem.h"
#include "battle/PathSystem.h"
#include "core/SaveSystem.h"
#include "core/StoryAreaData.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "core/records/AreaData.h"
#include "core/records/ArenaData.h"
#include "core/records/GameData100.h"
#include "items/ItemSystem.h"
#include "items/QuestSystem.h"
#include "town/TownSystem.h"

#include <utility>

namespace ombrekin {
namespace {

constexpr float LoadScreenSeconds = 2;

void BuildPaths(GameSystem& game) {
    const std::string folder = game.Host.DataFolder();
    // Earlier sessions left their files under these names, so a renamed one would leave an
    // existing save unfound.
    game.DataPath = folder + "/data100.bin";
    game.DataPath051 = folder + "/data051.bin";
    game.ArenaPath = folder + "/arena.bin";
    game.CloudPath = folder + "/cloud.bin";
    game.BackupPath = {folder + "/backMenu.bin", folder + "/backWeek1.bin", folder + "/backWeek2.bin",
                       folder + "/backWeek3.bin"};
}

// Needs the loaded account. The arena is asked about first, so an abandoned match leads to town
// whatever the tutorial's state.
void ResumeOrBegin(GameSystem& game) {
    // Leaving the game in the middle of an arena match forfeits it.
    if (game.AccountData->InArena) {
        game.AreaSys->EnterTown(false);
    } else if (!game.AccountData->FirstLoad && game.QuestSys->GetQuestCompleted("Tutorial")) {
        game.UtilSys->CheckHeroNames();
        game.AreaSys->ChangeArea();
    } else {
        // An unfinished tutorial starts again, so its heroes need no names.
        game.SaveSys->NewGame();
    }
}

} // namespace

// Members are initialised in the order of their declaration, not of this list. Random is declared
// before StoryAreaInfo, so the reference handed to StoryAreaData is already bound.
GameSystem::GameSystem(engine::Scene& scene, const engine::Services& services, const Config& config)
    : Scene(scene), Random(services.Dice), Http(services.Network), Ads(services.Adverts), Host(services.Device),
      Files(services.Files), Settings(config), GameMusic(services.Speakers), GameSound(services.Speakers),
      AccountData(Fresh<GameData100>()), CurrentArea(Fresh<AreaData>()), CurrentChars(Fresh<AllCharData>()),
      ArenaChars(Fresh<ArenaData>()), MoveSys(std::make_unique<MoveSystem>()), ItemSys(std::make_unique<ItemSystem>()),
      CombatSys(std::make_unique<CombatSystem>()), SaveSys(std::make_unique<SaveSystem>()),
      AreaSys(std::make_unique<AreaSystem>()), AISys(std::make_unique<AISystem>()),
      PathSys(std::make_unique<PathSystem>()), UtilSys(std::make_unique<UtilSystem>()),
      UISys(std::make_unique<UISystem>()), QuestSys(std::make_unique<QuestSystem>()),
      StoryAreaInfo(std::make_unique<StoryAreaData>(Random)), TownSys(std::make_unique<TownSystem>()) {}

// Defined here, where the subsystem types are complete: the header only forward-declares them, and
// unique_ptr cannot delete an incomplete type.
GameSystem::~GameSystem() = default;

void GameSystem::Start() {
    WaitForTime("LoadScreen", LoadScreenSeconds);
    BuildPaths(*this);
    // Has to come before the first call on a subsystem below, since this is what gives each of
    // them its way to the game.
    LinkScripts();
    UtilSys->GetDialogObjByName("Version").SetText("Version " + Host.Version());

    Ads.Initialize(Settings.AdsAppId);
    CurrentRewardedAd = CreateAndLoadRewardedAd("Prod");

    SaveSys->LoadGame();
    UISys->ApplyVolumes();
    UtilSys->ResetCheats();
    ResumeOrBegin(*this);
    ReclaimMemory();
}

void GameSystem::Update() {
    if (isMoving)
        MoveSys->CheckMoving();
    if (isProjectileMoving)
        MoveSys->CheckProjectileMoving();
    // The flag is cleared before the bonus runs, so one earned reward is paid once, and a flag set
    // again during the call waits for the next tick.
    if (std::exchange(DeathEarned, false))
        AreaSys->DeathBonus();
    if (std::exchange(ClearEarned, false))
        AreaSys->ClearBonus();
    if (std::exchange(ProdEarned, false))
        AreaSys->ProdBonus();
    TownSys->FollowPurse();
}

void GameSystem::LinkScripts() {
    // The list type is spelled out because pointers to different classes give nothing common to
    // deduce. A new subsystem must be added here as well as in the constructor, or it is never
    // handed the game.
    for (Subsystem* subsystem : std::initializer_list<Subsystem*>{
             MoveSys.get(), ItemSys.get(), CombatSys.get(), SaveSys.get(), PathSys.get(), AreaSys.get(), AISys.get(),
             UtilSys.get(), StoryAreaInfo.get(), UISys.get(), QuestSys.get(), TownSys.get()})
        subsystem->GetGameState(*this);
}

void GameSystem::ReclaimMemory() {
    Host.ReleaseUnusedAssets();
}

} // namespace ombrekin

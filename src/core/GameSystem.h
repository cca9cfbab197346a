#pragma once

#include "core/Activation.h"
#include "core/Config.h"
#include "core/records/Ref.h"
#include "core/records/Slots.h"
#include "engine/AudioPlayer.h"
#include "engine/Color.h"
#include "engine/Scene.h"
#include "engine/Services.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace ombrekin {

struct AllCharData;
struct AreaData;
struct ArenaData;
struct GameData100;

class AISystem;
class AreaSystem;
class CombatSystem;
class ItemSystem;
class MoveSystem;
class PathSystem;
class QuestSystem;
class SaveSystem;
class StoryAreaData;
class TownSystem;
class UISystem;
class UtilSystem;

/// The controller. It owns every record and every subsystem, and they reach each other through it.
class GameSystem {
public:
    GameSystem(engine::Scene& scene, const engine::Services& services, const Config& config);
    ~GameSystem();
    GameSystem(const GameSystem&) = delete;
    GameSystem& operator=(const GameSystem&) = delete;

    // Life cycle: core/GameSystem.cpp

    /// Runs once, when the scene has been loaded.
    void Start();
    /// Runs every tick.
    void Update();
    void LinkScripts();
    void ReclaimMemory();

    // Timed steps and the server's time: core/TimedSteps.cpp

    /// Runs the step that `Action` names after `Seconds` of game time. An unknown name runs nothing and is a fault.
    /// "Interact", "AISpecial", "Death", "Kite" and "SpecialFinal" belong to the activation that is current at this
    /// call; "AI" and "EndTurn" also lapse once its action has begun. See Activation.
    void WaitForTime(std::string_view Action, float Seconds, int Input = 0, int Input2 = 0);
    /// Runs `step` after `seconds`, unless the current activation is over by then. For all delayed work of a battle.
    void WaitInActivation(float seconds, Activation::Step step) {
        Scene.Time().After(seconds, CurrentActivation.WhileRunning(std::move(step)));
    }
    /// Asks the server for its time, which lands in CollectTime; then runs the step `Action`, if one is named.
    void GetTime(std::string_view Action = {});

    // The slide show: core/Slideshow.cpp

    void ImageFade(bool Slideshow);

    // Taps on the board: battle/TileTap.cpp

    /// `AreaInput` is empty for the player's own tap, or a tile's name when the game taps for somebody.
    void OnAreaClick(std::string_view AreaInput);

    // Fight steps: battle/FightSteps.cpp

    /// Runs the stage of an attack that `Action` names after `Seconds`, and lets its projectile fly on the way.
    void WaitForFight(std::string_view Action, int AttackerPos, int DefenderPos, int AttackerLife, int DefenderLife,
                      float Seconds, int DefenderFinalDamage = 0, bool SpecialAttack = false,
                      bool AttackerDodge = false, bool DefenderCrit = false);

    // Exchanges with the server: online/Exchanges.cpp

    void GetArena();
    void ReportChar();
    void SendLeaderboard();
    void GetLeaderboards();
    void CloudUpload();
    void CloudDownload();
    void GetNewCloudID();
    void VerifyCloudID(std::string_view ID);

    void SendArenaData();
    void GetArenaData();
    void SendReport();
    void EnterLeaderboard();
    void DownloadLeader();
    void DownloadLeaderTime();
    void UploadCloudData();
    void DownloadCloudData();
    void NewCloudID();
    void VerifyID(std::string_view ID);

    // Rewarded ads: online/Ads.cpp

    std::unique_ptr<engine::RewardedAd> CreateAndLoadRewardedAd(std::string_view AdType);
    void ShowAd(std::string_view AdType);
    void WaitForAdLoad(std::string_view AdType);
    void HandleDeathEarnedReward();
    void HandleClearEarnedReward();
    void HandleProdEarnedReward();

    // The outside

    engine::Scene& Scene;
    engine::Random& Random;
    engine::Http& Http;
    engine::Ads& Ads;
    engine::Host& Host;
    engine::Storage& Files;
    const Config Settings;

    // What the scene provides

    const engine::Registry& HeroObj = Scene.GetRegistry("HeroObj");
    const engine::Registry& EnemyObj = Scene.GetRegistry("EnemyObj");
    const engine::Registry& InteractObj = Scene.GetRegistry("InteractObj");
    const engine::Registry& AreaObj = Scene.GetRegistry("AreaObj");
    /// Holds the one projectile, as number 1.
    const engine::Registry& ProjectileObj = Scene.GetRegistry("ProjectileObj");
    const engine::Registry& UIObj = Scene.GetRegistry("UIObj");
    const engine::Registry& DialogObj = Scene.GetRegistry("DialogObj");
    const engine::Registry& BuffBarObj = Scene.GetRegistry("BuffBarObj");
    const engine::Registry& InventoryObj = Scene.GetRegistry("InventoryObj");
    const engine::Registry& QuestsObj = Scene.GetRegistry("QuestsObj");
    const engine::Registry& CharScrObj = Scene.GetRegistry("CharScrObj");
    const engine::Registry& MapObj = Scene.GetRegistry("MapObj");
    const engine::Registry& TownObj = Scene.GetRegistry("TownObj");
    const engine::Registry& PartyObj = Scene.GetRegistry("PartyObj");
    const engine::Registry& SacObj = Scene.GetRegistry("SacObj");
    const engine::Registry& SmithObj = Scene.GetRegistry("SmithObj");
    const engine::Registry& BankObj = Scene.GetRegistry("BankObj");
    const engine::Registry& ArenaObj = Scene.GetRegistry("ArenaObj");
    const engine::Registry& JournalObj = Scene.GetRegistry("JournalObj");
    const engine::Registry& CharZoomObj = Scene.GetRegistry("CharZoomObj");

    /// Named by picture number.
    const engine::SpriteSet& GroundTiles = Scene.Library().Set("GroundTiles");
    const engine::SpriteSet& DamageTypeIcons = Scene.Library().Set("DamageTypeIcons");
    const engine::SpriteSet& BuffIcons = Scene.Library().Set("BuffIcons");
    const engine::SpriteSet& ItemSprite = Scene.Library().Set("ItemSprite");
    const engine::SpriteSet& MapSprite = Scene.Library().Set("MapSprite");
    const engine::SpriteSet& StorySprite = Scene.Library().Set("StorySprite");
    const engine::SpriteSet& TutorialSprite = Scene.Library().Set("TutorialSprite");
    const engine::ByName<engine::AnimatorController>& AnimatorObj = Scene.Library().Animators;
    const std::vector<std::string>& BackgroundMusic = Scene.Library().Tunes;
    const std::vector<std::string>& SoundEffects = Scene.Library().Sounds;

    engine::MusicPlayer GameMusic;
    engine::SoundPlayer GameSound;

    // Records

    Ref<GameData100> AccountData;
    /// The element of the account's zone that the party is in.
    Ref<AreaData> CurrentArea;
    Ref<AllCharData> CurrentChars;
    Ref<ArenaData> ArenaChars;

    // Subsystems

    std::unique_ptr<MoveSystem> MoveSys;
    std::unique_ptr<ItemSystem> ItemSys;
    std::unique_ptr<CombatSystem> CombatSys;
    std::unique_ptr<SaveSystem> SaveSys;
    std::unique_ptr<AreaSystem> AreaSys;
    std::unique_ptr<AISystem> AISys;
    std::unique_ptr<PathSystem> PathSys;
    std::unique_ptr<UtilSystem> UtilSys;
    std::unique_ptr<UISystem> UISys;
    std::unique_ptr<QuestSystem> QuestSys;
    std::unique_ptr<StoryAreaData> StoryAreaInfo;
    std::unique_ptr<TownSystem> TownSys;

    // Turns and input

    Activation CurrentActivation;
    /// Above 0 during the party's opening turn in an area, in which it can neither attack nor cast.
    int FirstTurn = 2;
    /// The input lock.
    bool BlockMovement = false;
    /// A figure is walking; set from the first step of a walk to its arrival.
    bool isMoving = false;
    /// An active skill is waiting for its target.
    bool SpecialMove = false;
    bool isEnemyTurn = false;
    bool isProjectileMoving = false;
    bool AutoActive = false;
    double SheithMulti = 0;

    // Screens

    /// Played, and emptied, by the next sound event of a figure.
    std::string CurrentAnimationSound;
    /// The battle slot on the side panel: a hero's, or in info mode and on their turn a monster's.
    int SelectedHeroIndex = 1;
    int SlideNum = 1;
    bool InfoMode = false;
    /// A level to launch in place of the next return to town.
    std::string ForceLoad;

    // Files

    std::string DataPath;
    std::string DataPath051;
    std::string ArenaPath;
    std::string CloudPath;
    /// The menu's backup, then the weekly ones from the newest to the oldest.
    std::array<std::string, 4> BackupPath;
    std::string CurBackupPath;

    // Online

    /// The server's time as it last told it; empty when it could not be reached.
    std::string CollectTime;
    std::string Leaderboard;
    std::string LeaderboardTime;
    std::string ReportName;
    bool CloudDownNow = false;
    bool JustViewLeader = false;

    std::unique_ptr<engine::RewardedAd> CurrentRewardedAd;
    bool DeathEarned = false;
    bool ClearEarned = false;
    bool ProdEarned = false;

    // Hidden menus

    bool Superspeed = false;
    bool UltraInferno = false;
    int Cheats = 0;
    int Backup = 0;
    int Bypass = 0;

    // Tile colours. A tile's colour is the only record of what a tap on it does.

    static constexpr engine::Color32 ActiveColor{190, 255, 190, 255};
    static constexpr engine::Color32 EnemyActiveColor{255, 215, 215, 255};
    static constexpr engine::Color32 EnemyColor{255, 170, 0, 255};
    static constexpr engine::Color32 HeroColor{170, 255, 255, 255};
    static constexpr engine::Color32 BlockedColor{255, 160, 160, 255};
    static constexpr engine::Color32 InteractColor{255, 225, 30, 255};
    static constexpr engine::Color32 OrigColor{255, 255, 255, 255};

    // Colours of controls and costs

    /// Of the special button while targeting, and of the info button in info mode.
    static constexpr engine::Color32 ModeOnColor{0, 170, 0, 255};
    static constexpr engine::Color32 DisabledColor{55, 55, 55, 55};
    static constexpr engine::Color32 InvDisabledColor{255, 255, 255, 100};
    static constexpr engine::Color32 CraftDisabledColor{200, 200, 200, 128};
    static constexpr engine::Color32 CraftSelectedColor{0, 200, 200, 128};
    static constexpr engine::Color32 InvSelectedColor{0, 200, 200, 200};
    static constexpr engine::Color32 HaveMaterialColor{0, 140, 0, 255};
    static constexpr engine::Color32 NeedMaterialColor{140, 0, 0, 255};

    // Pace: speeds in units a second, times in seconds

    static constexpr float moveSpeed = 360;
    static constexpr float ProjectileMoveSpeed = 720;
    /// How near its target a figure counts as arrived.
    static constexpr double MaxVariance = 20;
    /// A stage of an attack lasts this many times its clip.
    static constexpr int AnimationFrames = 3;
    /// The share of a fight step that passes before the projectile leaves.
    static constexpr float ProjFireTimeSeconds = 0.33333334F;
    static constexpr int EndTurnTime = 3;
    static constexpr int InteractTime = 3;
    static constexpr int AIThinkTime = 1;

    // Sizes

    static constexpr int ScreenTileWidth = 6;
    static constexpr int ScreenTileHeight = 8;
    static constexpr int MapTileWidth = 9;
    static constexpr int MapTileHeight = 9;
    static constexpr int MaxMoveRange = 3;
    static constexpr int ItemsPerBag = 24;
    static constexpr int MaxBags = 5;
    static constexpr int MaxBank = 5;
    static constexpr int MaxLevel = LevelCap;
    static constexpr int MaxSockets = 6;
    static constexpr int QuestsPerScreen = 10;
    /// In characters: as long as the naming dialog lets a player make one. Longer ones from the server are shortened.
    static constexpr std::size_t LongestAccountName = 16;

    // The server's endpoints, under Settings.ServerAddress

    static constexpr std::string_view TimeAddress = "/Time.php";
    static constexpr std::string_view SendArenaAddress = "/SendPlayerData.php";
    static constexpr std::string_view GetArenaAddress = "/GetPlayerData.php";
    static constexpr std::string_view ReportAddress = "/SendReport.php";
    static constexpr std::string_view GetLeaderAddress = "/GetLeader.php";
    static constexpr std::string_view SendLeaderAddress = "/SendLeader.php";
    static constexpr std::string_view LeaderTimeAddress = "/GetLeaderTime.php";
    static constexpr std::string_view CloudUploadAddress = "/CloudUpload.php";
    static constexpr std::string_view CloudDownloadAddress = "/CloudDownload.php";
    static constexpr std::string_view NewCloudIDAddress = "/GetNewCloudID.php";
    static constexpr std::string_view VerifyCloudIDAddress = "/VerifyCloudID.php";
};

} // namespace ombrekin

#pragma once

#include "core/Subsystem.h"
#include "core/records/Ref.h"
#include "engine/Color.h"
#include "world/ZoneBuilder.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ombrekin {

struct CharacterData;
struct DropData;
struct QuestData;

/// The rule book: the story, the characters and their skills, loot, quests and the world's zones.
class StoryAreaData : public Subsystem, public ZoneBuilder {
public:
    using ZoneBuilder::ZoneBuilder;

    // Story and tutorial pages: core/Story.cpp

    void ShowStory(int Progress, bool Moveable);
    void ShowTutorial(int Progress, bool Moveable);
    void CloseStory();
    void CloseTutorial();

    int StoryPanel = 1;
    int TutorialPanel = 1;

    // The guided tutorial: core/Tutorial.cpp and core/ForcedSteps.cpp

    static constexpr int LastTutorialStage = 6;

    /// Plays the next beat of the current stage.
    void RunTutorial();
    void ForceTutorial(int Progress);
    void ForcedComplete();

    int StartedTutorial = 0;
    int ForcedProgress = 0;
    bool AllowMovement = true;

    // Naming: core/Naming.cpp

    void ShowHeroName(int HeroNum, bool FirstHero, bool MissingName);
    void SetHeroName();
    void SetAccountName();
    void FinishAccountName();

    int NamingHero = 0;

    // Bonuses for new players: core/NewPlayerBonus.cpp

    bool CheckNewBonus();
    bool IsNewPlayer();
    int GetRandomNewBonus(bool Left);
    static std::string GetNewPlayerBonuses(int Bonus);
    void LastNewBonus();

    // The character catalogue: rules/Characters.cpp

    Ref<CharacterData> SetBaseChar(std::string_view CharacterName, int EnemyLevel);
    static engine::Color32 GetCharColor(std::string_view ColorName);

    // New heroes: rules/NewHero.cpp

    Ref<CharacterData> GetCharacter(std::string_view Class, std::string_view Exclude);
    std::string GetRandomClass(int Override, std::string_view Exclude);
    void SetBaseStats(CharacterData& Character);

    // Derived stats: rules/HeroStats.cpp

    static int GetGrowthFromStat(int Stat);
    static int GetMultiplier(int Level, bool Enemy);
    static int GetShardValue(std::string_view ShardName, int Efficiency);
    void UpdateStats(CharacterData& Character);

    // The skill catalogue: rules/SkillQueries.cpp

    static std::string GetSkillInfo(std::string_view SkillName, bool Type);
    std::string GetSkill(std::string_view Class, bool AvoidLegend, int Specific);
    std::string GetBuffDescription(std::string_view BuffName) const;
    std::string GetRandomDebuff();
    static bool IsExecuteSkill(std::string_view SkillName);
    static bool IsBuffSkill(std::string_view SkillName);
    static bool IsHealSkill(std::string_view SkillName);
    static bool IsDebuffSkill(std::string_view SkillName);
    static std::string GetBuffNameFromSkillName(std::string_view SkillName);
    static std::string SkillToIcon(std::string_view SkillName);
    static int SpecialMP(std::string_view SkillName);
    std::string GetActiveSkillRange(std::string_view SkillName, bool GetSide) const;
    static std::string SkillElement(std::string_view SkillName);

    // What skills and statuses do to stats: rules/SkillStats.cpp

    void UpdateSkillStats(CharacterData& Character, bool IsEnemy);
    double SkillTeamwork(std::string_view Strong, bool IsEnemy) const;

    // Experience: rules/Experience.cpp

    static int ExpToLevel(int Level);
    int MonsterExp(int Level, bool OverrideDif) const;
    double GroupExpMulti() const;
    void AddExp(int Experience, bool QuestEXP);
    static int GetAct(const CharacterData& Character);

    /// By battle slot: a level-up that has not been announced yet.
    std::array<bool, 5> HeroesLevel{};

    // Kill rewards: rules/KillRewards.cpp

    void MonsterDeath(CharacterData& Monster, int MonsterNum);
    static int DropRateBonus(int CurrentDropRate);
    int GetCurrencyDropByLevel(int Level);
    void InitializeDropData();
    static bool IsCurrency(std::string_view Name);

    std::vector<Ref<DropData>> DropInfo;

    // Loot tables: rules/LootTables.cpp

    static int GetMonsterLocation(std::string_view MonsterName, std::string_view Type);
    static std::string GetDrop(int Act, int Map, int Monster24, std::string_view Type, int EnemyLevel);
    static std::string SpecifyItem(std::string_view Type, int Grade);
    static int LevelToItemGrade(int Level, int Lower);

    // The quest catalogue and bounties: rules/Quests.cpp

    static Ref<QuestData> UpdateQuestInfo(int QuestNum, bool Account, int Progress);
    Ref<QuestData> GetBounty();
    void CheckMonsterQuest(std::string_view QuestName, std::string_view MonsterSpecific);

    // The journal: rules/JournalScreen.cpp and rules/JournalEntry.cpp

    void UpdateJournalUI(bool ResetList, bool ResetPosition);
    void UpdateEntryUI(int SelectionNum);
    void DisplayJournalInfo(std::string_view Name, int SelectedNum);
    static int ResToStars(int Resistance);

    std::vector<std::string> JournalEntries;
    int JournalIndex = 0;
    bool JournalMonster = false;

    // Zones, rifts and who lives in them: world/WorldQueries.cpp

    /// Without `ChangeZone` it only loads the recipe. A number that is no zone launches nothing.
    void LoadZone(int ZoneID, bool ChangeZone);
    void LoadRift(int MonsterLevel);
    static int GetZoneNumber(std::string_view LevelName);
    static int GetWorldStartingProgress(int WorldNum, bool SideProgress);
    static std::string GetMonsterNameByLevel(int Act, int Map, int LevelNum, int WhichMonster);
    static std::string GetSideMonsterName(int AreaNum, int MonsterNum);
    std::string RandomEnemy(int Override, bool CheckForJournal);

    // Enemies: world/Enemies.cpp

    void LoadEnemies();
    /// A new monster at full life and mana.
    Ref<CharacterData> UpdateEnemyStats(std::string_view EnemyName, int EnemyLevel, int OverrideDif);
    /// Recomputes the stats of one that is already fighting.
    void UpdateEnemyStats(std::string_view EnemyName, int EnemyLevel, int OverrideDif, CharacterData& CurFightChar);
    void SkillPhoenix(bool Enemies);

    // The world map: world/WorldMap.cpp

    void SetWorld();

    // Projectiles: battle/Projectile.cpp

    static std::string_view GetProjectileSound(std::string_view ProjectileName);

    // Chests: items/Chests.cpp

    void GetInteractLoot();

    // The barber's choices: town/Barber.cpp

    std::string CharacterPortraits(int PortraitNum);
    static std::string CharacterColors(int ColorNum);
    std::string SpecificEnemy(std::string_view EnemyType);
};

} // namespace ombrekin

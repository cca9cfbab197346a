#pragma once

#include "core/Subsystem.h"
#include "core/records/CharacterData.h"
#include "core/records/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace ombrekin {

/// Attacks and active skills.
class CombatSystem : public Subsystem {
public:
    // The exchange of blows: battle/Fight.cpp and battle/Aftermath.cpp

    /// With `CauseDamage` the two fight. Otherwise the exchange is only foreseen: with `FakeCombat` into the forecast's
    /// fields, and without it into the fight score that is returned.
    float ProcessFight(int AttackerPos, int DefenderPos, bool CauseDamage, bool FakeCombat);
    void UpdateSkillsAndBuffs(const CharacterData& Attacker, const CharacterData& Defender);
    static double UpdateStrongSkills(const CharacterData& Attacker, const CharacterData& Defender, bool AttackerMulti);
    static double UpdateDamageSkills(const CharacterData& Character, bool Defender);
    static double UpdateDefenseSkills(const CharacterData& Attacker, const CharacterData& Defender, bool AttackerMulti);
    static double UpdateAfterCombatGem(std::string_view GemName, const CharacterData& Attacker,
                                       const CharacterData& Defender, bool AttackerGem);
    void SkillHealingWave(int CharPos, int SkillDamage);

    // As they were when the latest exchange or skill began.
    std::vector<std::string> AttackerSkills;
    std::vector<std::string> DefenderSkills;
    std::vector<std::string> AttackerBuffs;
    std::vector<std::string> DefenderBuffs;

    // An attack from start to end: battle/Attack.cpp

    void StartFight(int AttackerPos, int DefenderPos);
    void AfterRetaliate(int AttackerPos, int DefenderPos, int AttackerNewLifeTotal, int DefenderNewLifeTotal);
    void CompleteAttack(int AttackerPos, int DefenderPos, int AttackerNewLifeTotal, int DefenderNewLifeTotal,
                        bool SpecialAttack);
    void DelayedDeathAnimation(int Position);
    /// Grants at once the kills of the monsters that are still falling, for a party that leaves in mid-fight.
    void ClaimPendingKills();

    /// The length of a stage in which nothing is played.
    static constexpr float PauseSeconds = 0.1F;

    // Its follow-ups

    void PerformFollowUp();
    void ProcessFollowUp();
    void CompleteFollowUp();

    bool FollowAtk1 = false;
    bool FollowAtk2 = false;
    bool FollowDef = false;
    int FollowAtk1Damage = 0;
    int FollowAtk2Damage = 0;
    int FollowDefDamage = 0;
    bool FollowAtkCrit = false;
    bool FollowDefCrit = false;
    Ref<CharacterData> FollowUpAttacker = Fresh<CharacterData>();
    Ref<CharacterData> FollowUpDefender = Fresh<CharacterData>();
    /// The one being played: "Atk1", "Def" or "Atk2".
    std::string WhichFollowUp;

    // Active skills: battle/Casting.cpp

    void SpecialSkill(int TargetAreaNum, bool Execute);
    void SpecialCancel();

    bool SpecialStarted = false;

    // The party's wipe: battle/ReturnToTown.cpp

    void DeathPenalty();
};

} // namespace ombrekin

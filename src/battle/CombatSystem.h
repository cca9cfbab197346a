#pragma once

#include "core/Subsystem.h"
#include "core/records/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace ombrekin {

struct CharacterData;

/// Attacks and active skills.
class CombatSystem : public Subsystem {
public:
    // The exchange of blows: battle/Exchange.cpp

    float ProcessFight(int AttackerPos, int DefenderPos, bool CauseDamage, bool FakeCombat);
    void UpdateSkillsAndBuffs(const CharacterData& Attacker, const CharacterData& Defender);
    double UpdateStrongSkills(const CharacterData& Attacker, const CharacterData& Defender, bool AttackerMulti);
    double UpdateDamageSkills(const CharacterData& Character, bool Defender);
    double UpdateDefenseSkills(const CharacterData& Attacker, const CharacterData& Defender, bool AttackerMulti);
    double UpdateAfterCombatGem(std::string_view GemName, const CharacterData& Attacker, const CharacterData& Defender,
                                bool AttackerGem);
    void SkillHealingWave(int CharPos, int SkillDamage);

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

    // Follow-ups: battle/FollowUps.cpp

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
    Ref<CharacterData> FollowUpAttacker;
    Ref<CharacterData> FollowUpDefender;
    std::string WhichFollowUp;

    // Active skills: battle/ActiveSkills.cpp

    void SpecialSkill(int TargetAreaNum, bool Execute);
    void SpecialCancel();

    bool SpecialStarted = false;

    // The party's wipe: battle/Wipe.cpp

    void DeathPenalty();
};

} // namespace ombrekin

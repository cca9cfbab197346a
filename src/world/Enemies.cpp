/*
 * Fills the enemy slots of the current area with monsters scaled to their level and the
 * difficulty. LoadEnemies goes through the slots, and both forms of UpdateEnemyStats get their
 * monster from ScaledMonster: one hands out a complete monster, the other refreshes the derived
 * stats of a fighter that exists already. In both, UpdateSkillStats has to follow the scaling.
 */
#include "core/Board.h"
#include "core/Combatant.h"
#include "core/GameSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "world/Scaling.h"

namespace ombrekin {
namespace {

// An override of 0 means the account's own difficulty. The override reaches the stats only: which
// skills are withheld goes by the account's difficulty in either case.
Ref<CharacterData> ScaledMonster(GameSystem& game, std::string_view name, int level, int overrideDifficulty) {
    const int accountDifficulty = game.AccountData->Difficulty;
    Ref<CharacterData> monster = game.StoryAreaInfo->SetBaseChar(name, level);
    ScaleMonster(*monster, level, overrideDifficulty != 0 ? overrideDifficulty : accountDifficulty, game.Random);
    WithholdSkills(*monster, accountDifficulty);
    return monster;
}

} // namespace

void StoryAreaData::LoadEnemies() {
    const AreaData& area = *GameState->CurrentArea;
    for (int slot = 1; slot <= EnemySlots; ++slot) {
        Ref<CharacterData>& enemy = GameState->CurrentChars->Enemy[slot];
        if (area.EnemyName[slot].empty()) {
            enemy = Fresh<CharacterData>();
        } else {
            enemy = UpdateEnemyStats(area.EnemyName[slot], area.EnemyLevel[slot], 0);
            if (!GameState->AccountData->InRift)
                GameState->UtilSys->AddJournal(enemy->Name, true, "");
        }
        enemy->StartPosition = area.EnemyStartTile[slot];
        enemy->FacingRight = board::InLeftHalf(enemy->StartPosition);
    }
    SkillPhoenix(true);
}

Ref<CharacterData> StoryAreaData::UpdateEnemyStats(std::string_view EnemyName, int EnemyLevel, int OverrideDif) {
    Ref<CharacterData> monster = ScaledMonster(*GameState, EnemyName, EnemyLevel, OverrideDif);
    UpdateSkillStats(*monster, true);
    // Filled last, so that the current values start out equal to the maxima as the skill pass left
    // them.
    monster->CurHP = monster->MaxHP;
    monster->CurMP = monster->MaxMP;
    return monster;
}

void StoryAreaData::UpdateEnemyStats(std::string_view EnemyName, int EnemyLevel, int OverrideDif,
                                     CharacterData& CurFightChar) {
    // The scaled monster is a temporary. The copy leaves the fighter's level, skills and current
    // HP and MP alone.
    CopyDerivedStats(*ScaledMonster(*GameState, EnemyName, EnemyLevel, OverrideDif), CurFightChar);
    UpdateSkillStats(CurFightChar, true);
}

void StoryAreaData::SkillPhoenix(bool Enemies) {
    for (const Ref<CharacterData>& fighter : GameState->UtilSys->Fighters(Enemies ? "Enemy" : "Hero")) {
        if (HasSkillEquipped(*fighter, "Phoenix Blessing"))
            AddStatus(fighter->Buffs, "Resurrect");
    }
}

void UtilSystem::RemoveSkill(CharacterData& Character, int SkillNum) {
    ForgetSkill(Character, SkillNum);
}

} // namespace ombrekin

/*
 * Turns kills and quest rewards into hero levels. A monster's worth follows from its level and
 * from where the party is, KillExperience scales it by the party's skills, and
 * StoryAreaData::AddExp pays the result to every hero in the party and carries out the level-ups.
 * The sums saturate, so a huge level or reward stops at a limit instead of wrapping to a negative
 * number.
 */
#include "rules/Experience.h"

#include "core/Combatant.h"
#include "core/GameSystem.h"
#include "core/Party.h"
#include "core/StoryAreaData.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "engine/Saturate.h"
#include "rules/SkillStats.h"
#include "rules/Table.h"

#include <algorithm>
#include <array>

namespace ombrekin {
namespace {

using engine::SatAdd;
using engine::SatMul;

constexpr double ExperiencePlusMultiplier = 1.5;
constexpr std::array LastZoneOfAct{25, 45, 69, 90};

/// Requirements and rewards both step up at level 20, and every ten levels from there.
int LevelTier(int level) {
    // Division alone would give 0 below level 10 and wipe out every product that uses the tier.
    // Level 19 gives 1, level 20 gives 2 and level 35 gives 3.
    return std::max(1, level / 10);
}

/// Returns whether the hero now has enough for its next level.
bool GainExperience(CharacterData& hero, int amount) {
    const int required = LevelRequirement(hero.Level);
    hero.Experience = SatAdd(hero.Experience, amount);
    // At the cap the total is held one short of the requirement, so the test below fails and the
    // hero stays at that level.
    if (hero.Level >= LevelCap)
        hero.Experience = std::min(hero.Experience, required - 1);
    return hero.Experience >= required;
}

} // namespace

int LevelRequirement(int level) {
    // Level 1 needs (7 + 50) x 1 = 57, level 19 needs 2577, and level 20 needs 2850 x 2 = 5700
    // because the tier doubles there.
    return SatMul(SatAdd(SatMul(7, SatMul(level, level)), 50), LevelTier(level));
}

int MonsterWorth(int monsterLevel, const GameData100& account) {
    return SatMul(account.InRift ? account.Difficulty / 4 + 1 : 2, LevelTier(monsterLevel));
}

double GroupExperienceBonus(const GameData100& account) {
    const auto party = PartyOf(account);
    // The search runs backwards, so when several heroes have the skill equipped the last of them
    // decides the bonus; the bonuses do not add up.
    const auto holder = std::find_if(party.rbegin(), party.rend(),
                                     [](const auto& hero) { return HasSkillEquipped(*hero, "Group Experience"); });
    return holder == party.rend() ? 0 : TeamworkShare((*holder)->Strong[0], party);
}

int KillExperience(int monsterLevel, const GameData100& account) {
    const double multiplier = PartyHasSkill(account, "Experience Plus") ? ExperiencePlusMultiplier : 1;
    // The bonus is added to the multiplier, not multiplied with it. A level 20 monster outside a
    // rift is worth 4, so "Experience Plus" and a bonus of 0.5 give 2.0 x 4 = 8.
    return engine::ToInt((multiplier + GroupExperienceBonus(account)) * MonsterWorth(monsterLevel, account));
}

int ActOfProgress(int progress) {
    // Progress 25 is still act 1 and 26 is act 2; anything past 90 is act 5.
    return 1 + CountBelow(LastZoneOfAct, progress);
}

void StoryAreaData::AddExp(int Experience, bool QuestEXP) {
    bool announced = false;
    for (int slot = 1; slot <= PartySlots; ++slot) {
        CharacterData& hero = GameState->UtilSys->BattleHero(slot);
        if (hero.IsBlank() || !GainExperience(hero, Experience))
            continue;

        // Only a quest's reward carries over into the next level.
        hero.Experience = QuestEXP ? hero.Experience - LevelRequirement(hero.Level) : 0;
        // The subtraction above needs the old level's requirement, so the level rises after it.
        // The stats must then be rebuilt before health and mana are filled up to the new maximum.
        ++hero.Level;
        UpdateStats(hero);
        hero.CurHP = hero.MaxHP;
        hero.CurMP = hero.MaxMP;
        HeroesLevel[slot] = true;

        if (hero.Experience > LevelRequirement(hero.Level)) {
            // One pass raises a hero by one level at most. A quest worth 1000 takes a fresh level
            // 1 hero to level 2 with 943 left, more than the 78 needed there, so a pass that adds
            // nothing raises it again. The innermost pass does the announcing, which is why this
            // one then skips it.
            AddExp(0, true);
            announced = true;
        }
    }
    if (!announced)
        GameState->UISys->CheckLevelUp();
}

int StoryAreaData::ExpToLevel(int Level) {
    return LevelRequirement(Level);
}

int StoryAreaData::MonsterExp(int Level, bool OverrideDif) const {
    return OverrideDif ? LevelTier(Level) : MonsterWorth(Level, *GameState->AccountData);
}

double StoryAreaData::GroupExpMulti() const {
    return GroupExperienceBonus(*GameState->AccountData);
}

int StoryAreaData::GetAct(const CharacterData& Character) {
    return ActOfProgress(Character.Progress);
}

} // namespace ombrekin

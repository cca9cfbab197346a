/*
 * Plays one activation for the character whose turn it is. AIAction first considers the active
 * skill, then sorts the tiles by their painted colour and contents, and ends by tapping a tile to
 * strike or to move, or by ending the turn. The board must therefore be painted before it runs.
 * Targets are compared by a fixed weight where a status or the apprentice rule sets one, and
 * otherwise by the score of CombatSystem::ProcessFight.
 */
#include "battle/AISystem.h"

#include "battle/CombatSystem.h"
#include "battle/PathSystem.h"
#include "battle/TileColors.h"
#include "core/Combatant.h"
#include "core/GameSystem.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "core/records/GameData100.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "rules/ActiveSkills.h"
#include "rules/Statuses.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace ombrekin {
namespace {

/// One activation in this many tries the active skill.
constexpr int SkillOdds = 7;
/// Seconds for which the targets of a skill show before it is cast.
constexpr float AimingTime = 1;
constexpr int LastApprenticeLevel = 24;

// Tiny but above 0, because BestScoring passes over a score of 0. A shunned target can still be
// chosen when no other scores higher.
constexpr float ShunnedWeight = 0.000001F;
constexpr float ProvokingWeight = 9999;
/// Leaves the choice to the fight score.
constexpr float NeutralWeight = 1;

bool WantsStatus(const std::vector<std::string>& statuses, std::string_view status, engine::Random& random) {
    // The roll comes second, so a status that the target already has costs no throw of the dice.
    return !HasStatus(statuses, status) && RollForAnotherStatus(UtilSystem::AmountOfBuffs(statuses), random);
}

bool IsWorthCasting(const ActiveSkill& skill, const CharacterData& caster, const CharacterData& target,
                    engine::Random& random) {
    // The kind settles buffs, debuffs and heals. Skills of the kind Other go on to the checks by
    // name, and those without a check there count as worth casting.
    switch (skill.Kind) {
    case SkillKind::Buff: return WantsStatus(target.Buffs, skill.Status, random);
    case SkillKind::Debuff: return WantsStatus(target.Debuffs, skill.Status, random);
    case SkillKind::Heal: return target.CurHP != target.MaxHP;
    case SkillKind::Other: break;
    }
    if (skill.Name == "Revitalization")
        return !target.Debuffs[1].empty();
    // Compares addresses, so it asks whether the two are the same record, not whether they look
    // alike.
    if (skill.Name == "Invigorate")
        return &target != &caster && target.TurnOver;
    return true;
}

/// What the painted board offers the acting character.
struct Options {
    std::vector<int> Reach;
    std::vector<int> Targets;
    std::vector<int> DistantFoes;
};

Options ReadBoard(const GameSystem& game) {
    const std::string_view foes = OpposingSide(game.CurrentChars->ActiveSide);
    Options options;
    for (int tile = 1; tile <= board::LastTile; ++tile) {
        const engine::Color32 color = TileColor(game, tile);
        // The order of the tests sorts the foes: one on a tile in its side's unit colour is a
        // target now, and one found on a tile of another colour is listed as distant.
        if (IsReachColor(color))
            options.Reach.push_back(tile);
        else if (color == UnitColor(foes))
            options.Targets.push_back(tile);
        else if (game.UtilSys->ContentOf(tile) == UnitContent(foes))
            options.DistantFoes.push_back(tile);
    }
    return options;
}

/// The first tile with the highest score, or `fallback` when none scores above 0.
int BestScoring(const std::vector<int>& tiles, int fallback, const auto& scoreOf) {
    // The comparison is strict, so the earliest of equal scores stays. Scores of 0, 12 and 12 on
    // tiles 4, 9 and 17 give 9, and scores of 0 throughout give the fallback.
    int best = fallback;
    float bestScore = 0;
    for (const int tile : tiles) {
        if (const float score = scoreOf(tile); score > bestScore) {
            best = tile;
            bestScore = score;
        }
    }
    return best;
}

void Tap(GameSystem& game, int tile) {
    game.OnAreaClick(engine::Numbered("Area", tile));
}

} // namespace

void AISystem::AIThink() {
    GameState->WaitForTime("AI", GameSystem::AIThinkTime);
}

void AISystem::AIAction() {
    // The player has stopped the auto battle and taken the board over.
    if (GameState->InfoMode || GameState->SpecialMove)
        return;
    if (TryToCast())
        return;

    const Options options = ReadBoard(*GameState);
    if (!options.Targets.empty())
        Attack(options.Targets);
    else if (options.DistantFoes.empty() || options.Reach.empty())
        GameState->WaitForTime("EndTurn", GameSystem::EndTurnTime);
    else
        Approach(options.DistantFoes, options.Reach);
}

float AISystem::PrioritySkill(int DefPos) const {
    const Ref<CharacterData> target = GameState->UtilSys->GetCharByPos(DefPos);
    // The order ranks the rules. Hide beats Provoke, so a character with both is shunned, and
    // Provoke beats the sparing of apprentices.
    if (HasStatus(*target, "Hide"))
        return ShunnedWeight;
    if (HasStatus(*target, "Provoke"))
        return ProvokingWeight;
    return PriorityApprentice(DefPos) ? ShunnedWeight : NeutralWeight;
}

bool AISystem::PriorityApprentice(int DefPos) const {
    const Ref<CharacterData> target = GameState->UtilSys->GetCharByPos(DefPos);
    return target->Level <= LastApprenticeLevel && !GameState->AccountData->InArena &&
           HasSkillEquipped(*target, "Apprentice");
}

void AISystem::StartAutoBattle() {
    GameState->AutoActive = true;
    GameState->UtilSys->GetDialogObjByName("AutoScreen").Show();
}

void AISystem::StopAutoBattle() {
    GameState->AutoActive = false;
    GameState->UtilSys->GetDialogObjByName("AutoScreen").Hide();
}

bool AISystem::TryToCast() {
    GameSystem& game = *GameState;
    const Ref<CharacterData> caster = game.UtilSys->ActingChar();
    // Thrown before the other conditions are looked at, so an activation that gets this far uses
    // one throw even when no skill is equipped.
    const bool inTheMood = game.Random.Between(1, SkillOdds) == 1;
    if (!inTheMood || game.FirstTurn > 0 || caster->SkillInSlot(ActiveSkillSlot).empty())
        return false;

    const ActiveSkill& skill = ActiveSkillOf(caster->SkillInSlot(ActiveSkillSlot));
    const std::string_view side = skill.TargetSide(game.CurrentChars->ActiveSide);
    const int target = game.PathSys->SkillTargetPos(caster->Position, skill.Range, side, false);
    // Tile 0 means that no target was found and must be ruled out first, since the next two checks
    // look up the character on the tile. IsWorthCasting stands last because it may throw dice.
    if (target == 0 || PriorityApprentice(target) ||
        !IsWorthCasting(skill, *caster, *game.UtilSys->GetCharByPos(target), game.Random))
        return false;

    // An executed skill takes effect at once. For the others the target search is repeated with
    // its last argument true, and the cast is left to a timer that carries the target tile.
    if (skill.Use == SkillUse::Executed) {
        game.CombatSys->SpecialSkill(0, false);
    } else {
        game.PathSys->SkillTargetPos(caster->Position, skill.Range, side, true);
        game.WaitForTime("AISpecial", AimingTime, target);
    }
    return true;
}

void AISystem::Attack(const std::vector<int>& targets) {
    Tap(*GameState, BestScoring(targets, targets.front(), [this](int tile) {
        const float weight = PrioritySkill(tile);
        // The exact comparison of floats holds because PrioritySkill returns one of three
        // constants and calculates nothing. With a hidden target, a plain one whose fight scores
        // 60 and a provoking one, the scores are 0.000001, 60 and 9999, and the last is tapped.
        return weight == NeutralWeight ? FightScore(tile) : weight;
    }));
}

void AISystem::Approach(const std::vector<int>& foes, const std::vector<int>& reach) {
    // With no foe worth fighting it makes for the top right corner.
    const int goal = BestScoring(foes, board::Width, [this](int tile) { return FightScore(tile); });
    // Of tiles equally near the goal the first is taken, which is the lowest number, as ReadBoard
    // lists them in ascending order.
    Tap(*GameState, std::ranges::min(reach, {}, [goal](int tile) { return board::Distance(tile, goal); }));
}

float AISystem::FightScore(int target) const {
    // The fight is reckoned from where the character stands now, also for a distant foe that it
    // has yet to approach.
    return GameState->CombatSys->ProcessFight(GameState->UtilSys->ActingChar()->Position, target, false, false);
}

} // namespace ombrekin

#include "battle/Casting.h"

#include "battle/CombatSystem.h"
#include "battle/PathSystem.h"
#include "core/Combatant.h"
#include "core/GameSystem.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"

#include <algorithm>

namespace ombrekin {
namespace {

/// Long enough for every victim to fall and be removed.
constexpr float SkillSeconds = 5;

void OfferTargets(GameSystem& game, const CharacterData& caster, const ActiveSkill& skill) {
    game.PathSys->SkillTargetPos(caster.Position, skill.Range, skill.TargetSide(game.CurrentChars->ActiveSide), true);
    game.BlockMovement = false;
}

void PayFor(const ActiveSkill& skill, CharacterData& caster) {
    caster.CurMP = std::max(0, caster.CurMP - skill.Cost);
    if (skill.Status != "Charged")
        RemoveStatus(caster.Buffs, "Charged");
}

} // namespace

std::vector<Ref<CharacterData>> Cast::TargetSide() const {
    return Game.UtilSys->Fighters(Skill.TargetSide(Game.CurrentChars->ActiveSide));
}

void CombatSystem::SpecialSkill(int TargetAreaNum, bool /*Execute*/) {
    GameSystem& game = *GameState;
    if (!game.CurrentActivation.IsChoosing())
        return;
    const Ref<CharacterData> caster = game.UtilSys->ActingChar();
    const ActiveSkill& skill = ActiveSkillOf(caster->SkillInSlot(ActiveSkillSlot));
    if (skill.Use == SkillUse::Targeted && !game.SpecialMove) {
        OfferTargets(game, *caster, skill);
        return;
    }

    game.CurrentActivation.BeginAction();
    game.BlockMovement = true;
    SpecialStarted = true;
    game.UtilSys->GetUIElementByName("SpecialButton").SetColor(GameSystem::OrigColor);
    // Asked for before the effect, so that it is left behind with this activation if the party escapes.
    game.WaitForTime("SpecialFinal", SkillSeconds);

    const Ref<CharacterData> target = game.UtilSys->GetCharByPos(TargetAreaNum);
    UpdateSkillsAndBuffs(*caster, *target);
    const Cast cast{game, skill, *caster, *target};
    CastDamageSkill(cast);
    CastSupportSkill(cast);
    PayFor(skill, *caster);

    // After an escape the next area's panel is already up, showing the mana as it was before the price.
    if (game.CurrentActivation.IsChoosing())
        game.UISys->LoadUI();
}

void CombatSystem::SpecialCancel() {
    GameSystem& game = *GameState;
    game.PathSys->EndTargeting();
    game.PathSys->LightActingChar();
    game.BlockMovement = false;
    game.UtilSys->PlaySound("Click");
}

} // namespace ombrekin

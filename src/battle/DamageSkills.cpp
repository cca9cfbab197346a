#include "battle/Casting.h"

#include "battle/Afflictions.h"
#include "battle/Exchange.h"
#include "battle/FightShow.h"
#include "battle/MoveSystem.h"
#include "battle/SkillDamage.h"
#include "core/Board.h"
#include "core/Combatant.h"
#include "core/GameSystem.h"
#include "core/UtilSystem.h"
#include "rules/Table.h"

namespace ombrekin {
namespace {

// In seconds after the cast
constexpr float FallDelay = 1;
constexpr float StepBackDelay = 1;

/// To the side away from the target, or along the column when they share one.
void StepBack(const Cast& cast) {
    const Coords target = board::CoordsOf(cast.Target.Position);
    Coords place = board::CoordsOf(cast.Caster.Position);
    if (place.x != target.x)
        place.x += place.x < target.x ? -1 : 1;
    else
        place.y += place.y < target.y ? -1 : 1;

    if (board::Contains(place) && !cast.Game.UtilSys->TileBlocked(board::NumberAt(place)))
        cast.Game.WaitForTime("Kite", StepBackDelay, cast.Caster.Position, board::NumberAt(place));
}

void SpendAllMana(const Cast& cast) {
    cast.Caster.CurMP = 0;
}

void StunCaster(const Cast& cast) {
    AddStatus(cast.Caster.Debuffs, "Stun");
}

void Entangle(const Cast& cast) {
    if (!ResistsDebuff(cast.Game, cast.Target))
        GiveDebuff(cast.Game, cast.Target, "Poison");
}

// The ailments that spells leave are kept among the buffs, where "Revitalization" does not reach them.

void Envenom(const Cast& cast) {
    if (!ResistsDebuff(cast.Game, cast.Target))
        GiveBuff(cast.Game, cast.Target, "Poison");
}

void Ignite(const Cast& cast) {
    if (!ResistsDebuff(cast.Game, cast.Target))
        GiveBuff(cast.Game, cast.Target, "Burn");
}

/// In place of a multiple: the caster's move range.
constexpr int BySpeed = 0;

/// Its range and its element are in the rule book.
struct DamageSkill {
    std::string_view Name;
    /// Of the caster's power.
    int Multiple;
    std::string_view Sound;
    /// The overlay of a skill that sweeps the board, or the projectile of one that is aimed.
    std::string_view Effect{};
    /// Happens even when the hit was dodged or has killed.
    void (*Afterwards)(const Cast&) = nullptr;
};

constexpr DamageSkill DamageSkills[] = {
    {"Inferno", 1, "Inferno Explode", "Inferno"},
    {"Poison Cloud", 1, "Blizzard", "Poison Fog"},
    {"Blizzard", 1, "Blizzard", "Blizzard"},
    {"Whirlwind", 2, "Inferno Explode", "Whirlwind"},
    {"Bash", 3, "Incinerate"},
    {"Slam", 2, "Incinerate"},
    {"Kite", 1, "Incinerate", "Arrow", StepBack},
    {"Ultimate Strike", 3, "Incinerate", "Slam", SpendAllMana},
    {"Swift Strike", BySpeed, "Incinerate", "Slam"},
    {"Backstab", 3, "Incinerate", "Slam", StunCaster},
    {"Entangle", 1, "Whoa", "Charge", Entangle},
    {"Poison Strike", 2, "Whoa", "Poison Strike", Envenom},
    {"Lightning Bolt", 2, "Spark", "Zap"},
    {"Ice Spike", 2, "Blizzard", "Ice Spike"},
    {"Fireball", 2, "Fireball Fire", "Meteor", Ignite},
};

/// Uses up the caster's "Restraint".
SkillForce GatherForce(const Cast& cast, const DamageSkill& skill) {
    const double restraint = HasStatus(cast.Caster, "Restraint") ? cast.Game.SheithMulti : 0;
    RemoveStatus(cast.Caster.Buffs, "Restraint");
    return {skill.Multiple == BySpeed ? cast.Caster.MoveRange : skill.Multiple, restraint};
}

void ScheduleDeath(GameSystem& game, const CharacterData& victim) {
    game.WaitForTime("Death", FallDelay, victim.Position);
    game.WaitForFight("CompleteAttack", victim.Position, 0, 0, 0, FallDelay + StageLength(game, victim), 0,
                      /*SpecialAttack=*/true);
}

void Hit(const Cast& cast, CharacterData& victim, SkillForce force) {
    const bool dodged = HasSkillEquipped(victim, "Dodge Skills") && RollUnder(victim.Dodge, cast.Game.Random);
    const int damage = dodged ? 0 : SkillDamageTo(victim, cast.Caster, cast.Skill, force);
    LoseLife(victim, damage);
    ShowDamage(cast.Game, victim, damage);
    if (victim.CurHP == 0)
        ScheduleDeath(cast.Game, victim);
}

void ShowOverlay(const Cast& cast, const DamageSkill& skill) {
    GameSystem& game = cast.Game;
    game.CurrentAnimationSound = skill.Sound;
    engine::SceneObject& overlay = game.UtilSys->GetUIElementByName("Special");
    overlay.Show();
    overlay.GetAnimator().SetController(game.UtilSys->GetAnimByName(skill.Effect));
    game.WaitForTime("SpecialAnimEnd", overlay.GetAnimator().CurrentClipLength());
}

void Sweep(const Cast& cast, const DamageSkill& skill, SkillForce force) {
    ShowOverlay(cast, skill);
    for (const Ref<CharacterData>& opponent : cast.TargetSide()) {
        if (board::Distance(cast.Caster.Position, opponent->Position) <= cast.Skill.Range)
            Hit(cast, *opponent, force);
    }
}

void Aim(const Cast& cast, const DamageSkill& skill, SkillForce force) {
    // The projectile chooses a sound of its own, so it leaves first and the skill's sound is the one that stays.
    if (!skill.Effect.empty())
        cast.Game.MoveSys->MoveProjectile(skill.Effect, cast.Caster.Position, cast.Target.Position);
    PlayAttack(cast.Game, cast.Caster, skill.Sound);
    Hit(cast, cast.Target, force);
}

} // namespace

void CastDamageSkill(const Cast& cast) {
    const DamageSkill* skill = FindByName(DamageSkills, cast.Skill.Name);
    if (!skill)
        return;
    const SkillForce force = GatherForce(cast, *skill);
    if (cast.Skill.Use == SkillUse::Executed)
        Sweep(cast, *skill, force);
    else
        Aim(cast, *skill, force);
    if (skill->Afterwards)
        skill->Afterwards(cast);
}

} // namespace ombrekin

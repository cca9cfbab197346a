/*
 * Carries out the skills that strengthen, weaken, heal or move characters. CastSupportSkill finds
 * the skill by name in a table that pairs it with a sound and an effect, plays the cast and then
 * runs the effect. Each effect takes the same Cast and changes the caster, the target or the
 * target's side in place. Effects that edit a status list directly call UpdateStats afterwards.
 */
#include "battle/Casting.h"

#include "battle/Afflictions.h"
#include "battle/AreaSystem.h"
#include "battle/CombatSystem.h"
#include "battle/Exchange.h"
#include "battle/FightShow.h"
#include "battle/MoveSystem.h"
#include "battle/SkillDamage.h"
#include "core/Combatant.h"
#include "core/GameSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/AreaData.h"
#include "engine/Saturate.h"
#include "rules/Table.h"

#include <algorithm>
#include <span>

namespace ombrekin {
namespace {

/// "Heal" gives this many times the caster's power.
constexpr int HealMultiple = 2;
/// "Focus" gives back one part in this many of the full mana.
constexpr int FocusDivisor = 10;

// What "Combined Enhance" and "Combined Decay" can draw on. The order decides which statuses a full list keeps.
constexpr std::string_view EnhanceSkills[] = {"Enhance Attack",   "Enhance HP",      "Enhance Dodge",
                                              "Enhance Critical", "Enhance Defense", "Enhance Spellpower",
                                              "Regeneration"};
constexpr std::string_view DecaySkills[] = {"Examine",        "Decay Attack",  "Decay HP",         "Decay Dodge",
                                            "Decay Critical", "Decay Defense", "Decay Spellpower", "Decay Healing"};

/// Adds the skill's own status or, for a combined skill, that of each of the `family` which the caster has equipped.
void AddSkillStatuses(const Cast& cast, std::span<const std::string_view> family, std::vector<std::string>& statuses) {
    // A status of the skill's own settles the matter, and the family is not looked at. A combined
    // skill has none and goes on to the loop.
    if (!cast.Skill.Status.empty()) {
        AddStatus(statuses, cast.Skill.Status);
        return;
    }
    // A caster with "Enhance Attack" and "Regeneration" equipped gives both through one "Combined
    // Enhance", in the order of the family. With no member equipped nothing is added.
    for (const std::string_view member : family) {
        if (HasSkillEquipped(cast.Caster, member))
            AddStatus(statuses, ActiveSkillOf(member).Status);
    }
}

/// The target, or its whole side if the caster has `areaSkill` equipped.
std::vector<Ref<CharacterData>> Reached(const Cast& cast, std::string_view areaSkill) {
    std::vector<Ref<CharacterData>> reached = cast.TargetSide();
    // The target is told from the others by address, so two monsters with the same name are not
    // mixed up.
    if (!HasSkillEquipped(cast.Caster, areaSkill))
        std::erase_if(reached, [&cast](const Ref<CharacterData>& one) { return one.get() != &cast.Target; });
    return reached;
}

void Enhance(const Cast& cast) {
    for (const Ref<CharacterData>& ally : Reached(cast, "Enhance Area")) {
        AddSkillStatuses(cast, EnhanceSkills, ally->Buffs);
        // Has to follow the change to the list, so that the stats are worked out from the new
        // statuses.
        cast.Game.StoryAreaInfo->UpdateStats(*ally);
    }
}

void Decay(const Cast& cast) {
    for (const Ref<CharacterData>& opponent : Reached(cast, "Decay Area")) {
        // Asked for each opponent in turn, so one that resists does not shield the rest of its
        // side.
        if (ResistsDebuff(cast.Game, *opponent))
            continue;
        AddSkillStatuses(cast, DecaySkills, opponent->Debuffs);
        cast.Game.StoryAreaInfo->UpdateStats(*opponent);
    }
}

void TakeStance(const Cast& cast) {
    // The status goes to the caster, whatever the target of the cast is.
    GiveBuff(cast.Game, cast.Caster, cast.Skill.Status);
}

/// Puts the weapon away, or draws it again with the bonus that has built up meanwhile.
void Sheith(const Cast& cast) {
    // Read before the lists change, because both calls below depend on it. The first cast sets the
    // bonus to 0, drops a leftover "Restraint" and gives "Sheith". The second trades "Sheith" for
    // "Restraint" and leaves the bonus standing.
    const bool drawing = HasStatus(cast.Caster, "Sheith");
    if (!drawing)
        cast.Game.SheithMulti = 0;
    RemoveStatus(cast.Caster.Buffs, drawing ? "Sheith" : "Restraint");
    GiveBuff(cast.Game, cast.Caster, drawing ? "Restraint" : "Sheith");
}

void Mend(GameSystem& game, CharacterData& patient, int amount) {
    // Single and group healing both come through here, so the one check stops either of them.
    if (HasStatus(patient, "Prevent Heal")) {
        ShowWord(game, patient, "Resisted");
        return;
    }
    GainLife(patient, amount);
    ShowHealing(game, patient, amount);
}

void Heal(const Cast& cast) {
    // A caster with 30 damage and 10 skill damage has a power of 40, which heals 80 here and 40
    // for each ally in GroupHeal.
    Mend(cast.Game, cast.Target, engine::SatMul(HealMultiple, SkillPower(cast.Caster)));
}

void GroupHeal(const Cast& cast) {
    for (const Ref<CharacterData>& ally : cast.TargetSide())
        Mend(cast.Game, *ally, SkillPower(cast.Caster));
}

void Revitalize(const Cast& cast) {
    // A fresh list is assigned instead of clearing the old one, because the slots are read by
    // number and have to exist even when empty.
    cast.Target.Debuffs = UtilSystem::ResetBuffs();
    cast.Game.StoryAreaInfo->UpdateStats(cast.Target);
}

void Invigorate(const Cast& cast) {
    // Puts the target back among those that CharWithTurnsLeft lists, so it can act again in this
    // turn.
    cast.Target.TurnOver = false;
}

void Focus(const Cast& cast) {
    CharacterData& caster = cast.Caster;
    // The division drops the remainder: with a maximum of 45 the gain is 4, and from 43 the cap
    // stops it at 45. A maximum below 10 gains nothing.
    caster.CurMP = std::min(caster.MaxMP, engine::SatAdd(caster.CurMP, caster.MaxMP / FocusDivisor));
    ShowWord(cast.Game, caster, "Replenish");
}

void Jump(GameSystem& game, engine::SceneObject& figure, CharacterData& character, int tile) {
    // An instant Move places the figure but returns before it records a position, so the line
    // after it has to do that. Without it the figure and the record would disagree about the tile.
    game.MoveSys->Move(figure, character.Position, tile, /*OnPath=*/false, /*instant=*/true, /*FacingRight=*/false);
    character.Position = tile;
}

void Backflip(const Cast& cast) {
    const UtilSystem& util = *cast.Game.UtilSys;
    // Tile 0 means that there is nowhere to land, and the target stays where it is.
    if (const int tile = util.GetRandomFlipTile())
        Jump(cast.Game, util.GetLinkedObjectByPos(cast.Target.Position, true), cast.Target, tile);
}

void Swap(const Cast& cast) {
    // Both tiles are noted first, since each jump overwrites a Position.
    const int casterTile = cast.Caster.Position;
    const int targetTile = cast.Target.Position;
    if (casterTile == targetTile)
        return;
    const UtilSystem& util = *cast.Game.UtilSys;
    // The target jumps first, while its tile still identifies its figure. After that both
    // characters are recorded on the caster's tile, so the caster's figure is looked up as the
    // acting one and not by position.
    Jump(cast.Game, util.GetLinkedObjectByPos(targetTile, true), cast.Target, casterTile);
    Jump(cast.Game, util.ActingFigure(), cast.Caster, targetTile);
}

bool CanEscapeFrom(const AreaData& area) {
    return !area.IsBossArea() && area.AnyTile([](const AreaTile& tile) { return !tile.ExitInfo->IsBlank(); });
}

void Escape(const Cast& cast) {
    GameSystem& game = cast.Game;
    game.CombatSys->SpecialStarted = false;
    // CastSupportSkill has already made sure that the area has an exit to choose from.
    game.AreaSys->TakeExit(game.UtilSys->GetRandomExitTile());
}

/// Its range and its status are in the rule book.
struct SupportSkill {
    // The key of the lookup, so it has to agree with the name of the active skill.
    std::string_view Name;
    std::string_view Sound;
    void (*Effect)(const Cast&);
};

// A skill without an entry here does nothing when it reaches CastSupportSkill. Skills that share
// an effect differ by the status that comes with the cast.
constexpr SupportSkill SupportSkills[] = {
    {"Enhance Attack", "Enchant", Enhance},
    {"Enhance HP", "Enchant", Enhance},
    {"Enhance Dodge", "Enchant", Enhance},
    {"Enhance Critical", "Enchant", Enhance},
    {"Enhance Defense", "Enchant", Enhance},
    {"Enhance Spellpower", "Enchant", Enhance},
    {"Regeneration", "Heal", Enhance},
    {"Combined Enhance", "Enchant", Enhance},
    {"Examine", "Enchant", Decay},
    {"Decay Attack", "Whoa", Decay},
    {"Decay HP", "Whoa", Decay},
    {"Decay Dodge", "Whoa", Decay},
    {"Decay Critical", "Whoa", Decay},
    {"Decay Defense", "Whoa", Decay},
    {"Decay Spellpower", "Whoa", Decay},
    {"Decay Healing", "Whoa", Decay},
    {"Combined Decay", "Whoa", Decay},
    {"Heal", "Heal", Heal},
    {"Group Heal", "Heal", GroupHeal},
    {"Revitalization", "Heal", Revitalize},
    {"Invigorate", "Heal", Invigorate},
    {"Focus", "Enchant", Focus},
    {"Charge Up", "Enchant", TakeStance},
    {"Hide", "Enchant", TakeStance},
    {"Block", "Enchant", TakeStance},
    {"Provoke", "Enchant", TakeStance},
    {"Sheith", "Enchant", Sheith},
    {"Backflip", "Bang", Backflip},
    {"Swap", "Bang", Swap},
    {"Escape", "Bang", Escape},
};

} // namespace

void CastSupportSkill(const Cast& cast) {
    const SupportSkill* skill = FindByName(SupportSkills, cast.Skill.Name);
    if (!skill)
        return;
    // Checked before the cast is played, so that a refused escape gives only the error sound and
    // no attack.
    if (skill->Effect == Escape && !CanEscapeFrom(*cast.Game.CurrentArea)) {
        cast.Game.UtilSys->PlaySound("Error");
        return;
    }
    PlayAttack(cast.Game, cast.Caster, skill->Sound);
    skill->Effect(cast);
}

} // namespace ombrekin

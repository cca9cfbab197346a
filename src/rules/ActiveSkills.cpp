/*
 * Holds the constant table of skills that characters use in battle, and answers lookups by name.
 * Callers get references and views into static data, so they own nothing and the results stay
 * valid for the whole run. A lookup that fails still yields a usable skill, which spares callers a
 * null check. The side that a skill aims at is stored relative to its user and becomes "Hero" or
 * "Enemy" only when TargetSide is asked.
 */
#include "rules/ActiveSkills.h"

#include "rules/Table.h"

namespace ombrekin {
namespace {

using enum SkillKind;
using enum SkillSide;
using enum SkillUse;

// Fields follow the order of ActiveSkill's members: name, cost, range, side, use, kind, status,
// element. A row may stop early and leave the rest at their defaults, but one with an element and
// no status needs the empty string in between, as Fireball has.
constexpr ActiveSkill Catalogue[] = {
    {"Poison Cloud", 100, WholeBoard, Opposing, Executed, Other, "", "Poison"},
    {"Blizzard", 100, WholeBoard, Opposing, Executed, Other, "", "Ice"},
    {"Inferno", 100, WholeBoard, Opposing, Executed, Other, "", "Fire"},
    {"Group Heal", 50, WholeBoard, Own, Executed, Heal},
    {"Swap", 50, 3, Own, Targeted, Other},
    {"Whirlwind", 50, 1, Opposing, Executed, Other},
    {"Bash", 50, 1, Opposing, Targeted, Other},
    {"Poison Strike", 50, 2, Opposing, Targeted, Other, "", "Poison"},
    {"Lightning Bolt", 50, 2, Opposing, Targeted, Other, "", "Lightning"},
    {"Ice Spike", 50, 2, Opposing, Targeted, Other, "", "Ice"},
    {"Fireball", 50, 2, Opposing, Targeted, Other, "", "Fire"},
    {"Ultimate Strike", 200, 2, Opposing, Targeted, Other},
    {"Kite", 50, 2, Opposing, Targeted, Other},
    {"Entangle", 50, 2, Opposing, Targeted, Other},
    {"Backstab", 50, 2, Opposing, Targeted, Other},
    {"Slam", 50, 2, Opposing, Targeted, Other},
    {"Swift Strike", 50, 2, Opposing, Targeted, Other},
    {"Combined Decay", 50, 2, Opposing, Targeted, Debuff},
    {"Examine", 50, 2, Opposing, Targeted, Debuff, "Identified"},
    {"Decay Attack", 50, 2, Opposing, Targeted, Debuff, "Attack Down"},
    {"Decay HP", 50, 2, Opposing, Targeted, Debuff, "Max HP Down"},
    {"Decay Dodge", 50, 2, Opposing, Targeted, Debuff, "Dodge Down"},
    {"Decay Critical", 50, 2, Opposing, Targeted, Debuff, "Critical Down"},
    {"Decay Defense", 50, 2, Opposing, Targeted, Debuff, "Defense Down"},
    {"Decay Spellpower", 50, 2, Opposing, Targeted, Debuff, "Spellpower Down"},
    {"Decay Healing", 50, 2, Opposing, Targeted, Debuff, "Prevent Heal"},
    {"Focus", 0, 0, None, Executed, Other},
    {"Charge Up", 50, 0, None, Executed, Buff, "Charged"},
    {"Block", 50, 0, None, Executed, Buff, "Block"},
    {"Provoke", 50, 0, None, Executed, Buff, "Provoke"},
    {"Escape", 50, 0, None, Executed, Other},
    {"Hide", 50, 0, None, Executed, Buff, "Hide"},
    {"Sheith", 50, 0, None, Executed, Buff, "Sheith"},
    {"Heal", 50, 1, Own, Targeted, Heal},
    {"Regeneration", 50, 1, Own, Targeted, Buff, "Regen"},
    {"Revitalization", 50, 1, Own, Targeted, Other},
    {"Enhance Attack", 50, 1, Own, Targeted, Buff, "Attack Up"},
    {"Enhance HP", 50, 1, Own, Targeted, Buff, "Max HP Up"},
    {"Enhance Dodge", 50, 1, Own, Targeted, Buff, "Dodge Up"},
    {"Enhance Critical", 50, 1, Own, Targeted, Buff, "Critical Up"},
    {"Enhance Defense", 50, 1, Own, Targeted, Buff, "Defense Up"},
    {"Enhance Spellpower", 50, 1, Own, Targeted, Buff, "Spellpower Up"},
    {"Invigorate", 50, 1, Own, Targeted, Other},
    {"Backflip", 50, 1, Own, Targeted, Other},
    {"Combined Enhance", 50, 1, Own, Targeted, Buff},
};

// Static, so that ActiveSkillOf can return a reference to it. Its side is None, so TargetSide
// gives an empty view for it.
constexpr ActiveSkill NoSkill;

} // namespace

std::string_view ActiveSkill::TargetSide(std::string_view userSide) const {
    if (Side == None)
        return {};
    // Compares two yes-or-no answers: is the user a hero, and is the skill for its own side? When
    // they agree, the target is "Hero". An enemy with an opposing skill gives false == false, so
    // "Hero"; an enemy with an own-side skill gives "Enemy". Any user side other than "Hero"
    // counts as an enemy.
    return (userSide == "Hero") == (Side == Own) ? "Hero" : "Enemy";
}

std::span<const ActiveSkill> ActiveSkills() {
    return Catalogue;
}

const ActiveSkill& ActiveSkillOf(std::string_view skillName) {
    const ActiveSkill* skill = FindByName(Catalogue, skillName);
    return skill ? *skill : NoSkill;
}

} // namespace ombrekin

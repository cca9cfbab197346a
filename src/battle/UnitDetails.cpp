/*
 * Fills and switches the pop-ups that explain the side panel's unit: its resistances, its damage
 * types and its skills. The first two share SwitchPopUp, which is given the function that fills
 * the dialog, while skills go through ShowSkillDescription. The unit comes from PanelUnit at the
 * moment of opening, so the content fits whomever the panel is about then.
 */
#include "battle/EffectiveBehaviour.h"
#include "battle/ResistanceInfoBehaviour.h"
#include "battle/SkillInfoBehaviour.h"

#include "battle/SidePanel.h"
#include "core/GameSystem.h"
#include "core/UtilSystem.h"
#include "core/records/CharacterData.h"
#include "rules/Skills.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace ombrekin {
namespace {

void FillResistances(const GameSystem& game, const CharacterData& unit) {
    const engine::Registry& dialogs = game.DialogObj;
    dialogs.Find("ResistanceTitleText").SetText(unit.Name + "'s Resistances");
    // The figures are whole percentages, the same scale on which ElementalDamage divides by 100.
    dialogs.Find("FireValue").SetText(fmt::format("{}%", unit.FireResistance));
    dialogs.Find("IceValue").SetText(fmt::format("{}%", unit.IceResistance));
    dialogs.Find("LightningValue").SetText(fmt::format("{}%", unit.LightningResistance));
    dialogs.Find("PoisonValue").SetText(fmt::format("{}%", unit.PoisonResistance));
}

void FillDamageTypes(const GameSystem& game, const CharacterData& unit) {
    const engine::Registry& dialogs = game.DialogObj;
    const auto medal = [&](const std::string& type) {
        // A type called "Slash" would look up the icon "Slash 1". An empty type gives no sprite,
        // which also takes away the one left by the unit shown before.
        return type.empty() ? nullptr : game.UtilSys->GetDamageTypeIconByName(type + " 1");
    };
    dialogs.Find("DamageTypeTitleText").SetText(unit.Name + "'s Damage Types");
    dialogs.Find("WeaponText").SetText("Using Weapon Type: " + unit.DamageType);
    // Only the first entry of Strong and of Weak is shown. Both need at least one entry, though it
    // may be empty.
    dialogs.Find("StrongText").SetText("You Deal 50% Extra Damage to: " + unit.Strong[0]);
    dialogs.Find("WeakText").SetText("You Recieve 50% Extra Damage From: " + unit.Weak[0]);
    dialogs.Find("WeaponIcon").SetSprite(medal(unit.DamageType));
    dialogs.Find("StrongIcon").SetSprite(medal(unit.Strong[0]));
    dialogs.Find("WeakIcon").SetSprite(medal(unit.Weak[0]));
}

/// While input is locked a pop-up can be closed but not opened.
void SwitchPopUp(const GameSystem& game, std::string_view name, bool open,
                 void (*fill)(const GameSystem&, const CharacterData&)) {
    // Closing passes under the lock as well, because a pop-up may still be open when input gets
    // locked.
    if (!open || !game.BlockMovement) {
        if (open) {
            // The content is written only on opening, and before the dialog becomes visible.
            fill(game, PanelUnit(game));
            game.TownObj.Find("CharacterZoom").Hide();
        }
        game.DialogObj.Find(name).SetActive(open);
        game.UtilSys->PlaySound("Click");
    }
    if (game.BlockMovement)
        game.UtilSys->PlaySound("Error");
}

/// The panel numbers its skills from 0, the active one.
std::string_view PanelSkill(const CharacterData& unit, int number) {
    switch (number) {
    case 0: return unit.SkillInSlot(ActiveSkillSlot);
    // The two passive places hold indexes into LearnedSkills, so another skill can be put on the
    // panel without reordering what the unit has learned.
    case 1: return unit.LearnedSkills[unit.ShowSkill1];
    case 2: return unit.LearnedSkills[unit.ShowSkill2];
    // An unknown number yields an empty name.
    default: return {};
    }
}

} // namespace

void ShowSkillDescription(const GameSystem& game, std::string_view skill) {
    const std::string_view category = SkillCategoryName(SkillCategoryOf(skill));
    // The title takes two lines, with the category above the name of the skill.
    game.DialogObj.Find("SkillDescTitle").SetText(fmt::format("{} Skill:\n{}", category, skill));
    game.DialogObj.Find("SkillDescText").SetText(SkillDescription(skill));
    game.DialogObj.Find("SkillDesc").Show();
}

void ResistanceInfoBehaviour::ResistanceInfo(bool Active) {
    // The dialog's name and its fill function belong together: the function writes to objects
    // inside the dialog that is switched.
    SwitchPopUp(*GameState, "Resistances", Active, FillResistances);
}

void EffectiveBehaviour::EffectiveInfo(bool Active) {
    SwitchPopUp(*GameState, "Effective", Active, FillDamageTypes);
}

void SkillInfoBehaviour::SkillInfo(int SkillNum) {
    // The lock is checked before the text is replaced, so a refused request leaves a description
    // that is already open untouched.
    if (GameState->BlockMovement)
        return Refuse();
    ShowSkillDescription(*GameState, PanelSkill(PanelUnit(*GameState), SkillNum));
    Click();
}

void SkillInfoBehaviour::CloseSkillInfo() {
    // Does not ask for the lock, so that a description can be put away at any time.
    GameState->DialogObj.Find("SkillDesc").Hide();
    Click();
}

} // namespace ombrekin

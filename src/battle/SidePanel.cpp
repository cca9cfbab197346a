/*
 * Fills the battle's side panel with one unit's numbers, skills and portrait, and sets which
 * buttons can be pressed. LoadUI is the entry point: it ends a won arena match, asks PanelUnit
 * whose turn it is to be shown, then has EnableButtons and ShowUnit draw from that record. The
 * zoomed view has no data of its own; UpdateCharZoom copies what the panel shows at that moment.
 */
#include "battle/SidePanel.h"

#include "battle/AreaSystem.h"
#include "battle/PathSystem.h"
#include "core/GameSystem.h"
#include "core/SettingsBehaviour.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "core/records/GameData100.h"
#include "rules/ActiveSkills.h"
#include "rules/Skills.h"
#include "town/TownSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace ombrekin {
namespace {

constexpr int FullResistance = 100;
/// What the developer menu's "Ultra Inferno" keeps the leader's mana at.
constexpr int UltraInfernoMana = 1000;

// Info mode turns the panel to the monsters even on the heroes' turn. PanelUnit and EnableButtons
// both ask here, so the unit shown and the buttons offered agree.
bool MonstersInFocus(const GameSystem& game) {
    return game.InfoMode || !game.UtilSys->HeroesActing();
}

bool CanUseSpecial(const GameSystem& game, const CharacterData& unit) {
    const std::string& name = unit.SkillInSlot(ActiveSkillSlot);
    const ActiveSkill& skill = ActiveSkillOf(name);
    // In info mode the unit is a monster, whose mana and reach say nothing about the hero who would cast.
    if (game.InfoMode || name.empty() || unit.CurMP < skill.Cost || game.FirstTurn > 0)
        return false;
    const std::string_view side = skill.TargetSide(game.CurrentChars->ActiveSide);
    // Passing false only asks for a target: nothing is lit and targeting mode does not start. A
    // result of 0 means that no target is in reach.
    return game.PathSys->SkillTargetPos(unit.Position, skill.Range, side, false) != 0;
}

void EnableButtons(const GameSystem& game, const CharacterData& unit) {
    UISystem& ui = *game.UISys;
    const bool heroInFocus = !MonstersInFocus(game);
    const bool monstersLeft = game.UtilSys->EnemiesLeft();
    // With exactly one character left to act there is nobody to pass control to, so the button is
    // off.
    ui.UpdateUI("NextTurnButton", heroInFocus && game.UtilSys->CharWithTurnsLeft().size() != 1);
    ui.UpdateUI("DangerButton", heroInFocus && monstersLeft);
    // Unlike the two buttons above, this one does not depend on who is in focus, so it still works
    // in info mode, where it is the way out.
    ui.UpdateUI("InfoButton", monstersLeft);
    ui.UpdateUI("PortalButton", true);
    ui.UpdateUI("SpecialButton", game.UltraInferno || CanUseSpecial(game, unit));
}

void FillGauge(engine::SceneObject& gauge, int amount, int full) {
    // A maximum of 0 gives an empty gauge instead of a division by zero. 45 of 60 fills 0.75; a
    // resistance of 120 against FullResistance is cut to 1, and a negative one to 0.
    const float share = full > 0 ? static_cast<float>(amount) / static_cast<float>(full) : 0;
    gauge.GetImage().FillAmount = std::clamp(share, 0.0F, 1.0F);
}

void ShowNumbers(const engine::Registry& panel, const CharacterData& unit) {
    panel.Find("CharacterName").SetText(unit.Name);
    panel.Find("DamageText").SetText(std::to_string(unit.Damage));
    panel.Find("DefenseText").SetText(std::to_string(unit.Defense));
    panel.Find("HPText").SetText(fmt::format("{}/{}", unit.CurHP, unit.MaxHP));
    panel.Find("MPText").SetText(fmt::format("{}/{}", unit.CurMP, unit.MaxMP));
    FillGauge(panel.Find("HPSlider"), unit.CurHP, unit.MaxHP);
    FillGauge(panel.Find("MPSlider"), unit.CurMP, unit.MaxMP);
    FillGauge(panel.Find("FireSlider"), unit.FireResistance, FullResistance);
    FillGauge(panel.Find("IceSlider"), unit.IceResistance, FullResistance);
    FillGauge(panel.Find("LightningSlider"), unit.LightningResistance, FullResistance);
    FillGauge(panel.Find("PoisonSlider"), unit.PoisonResistance, FullResistance);
}

void ShowSkill(const GameSystem& game, std::string_view chipName, const std::string& skill) {
    engine::SceneObject& chip = game.UIObj.Find(chipName);
    // The chip is hidden for an empty slot, and its old icon and text stay on it unseen until a
    // skill is shown again.
    chip.SetActive(!skill.empty());
    if (skill.empty())
        return;
    chip.SetSprite(game.UtilSys->GetDamageTypeIconByName(SkillButtonSprite(SkillCategoryOf(skill))));
    chip.SetText(skill);
}

void ShowUnit(const GameSystem& game, const CharacterData& unit) {
    const UtilSystem& util = *game.UtilSys;
    const engine::Registry& panel = game.UIObj;
    ShowNumbers(panel, unit);
    panel.Find("DamageType").SetSprite(util.GetDamageTypeIconByName(unit.DamageType));
    panel.Find("StrongIcon").SetSprite(util.GetDamageTypeIconByName(unit.Strong[0]));
    panel.Find("WeakIcon").SetSprite(util.GetDamageTypeIconByName(unit.Weak[0]));
    ShowSkill(game, "ActiveSkill", unit.SkillInSlot(ActiveSkillSlot));
    ShowSkill(game, "ShowSkill1", unit.LearnedSkills[unit.ShowSkill1]);
    ShowSkill(game, "ShowSkill2", unit.LearnedSkills[unit.ShowSkill2]);

    engine::SceneObject& portrait = panel.Find("CharacterPortrait");
    util.ShowPortrait(portrait, unit);
    portrait.Position = panel.Find("CharacterPortraitLoc").Position;
}

} // namespace

// Gives the monster at SelectedHeroIndex while monsters are in focus, and otherwise the shown
// hero. Index 0 and a blank record also fall back on the hero, so callers always get a unit. The
// reference is to the live record, which LoadUI writes to.
CharacterData& PanelUnit(const GameSystem& game) {
    if (MonstersInFocus(game) && game.SelectedHeroIndex != 0) {
        CharacterData& monster = *game.CurrentChars->Enemy[game.SelectedHeroIndex];
        if (!monster.IsBlank())
            return monster;
    }
    return game.UtilSys->ShownHero();
}

void UISystem::LoadUI() {
    GameSystem& game = *GameState;
    GameData100& account = *game.AccountData;
    // Has to come before PanelUnit: EnterTown selects the leader and restores the roster, and the
    // unit drawn below should be the one chosen after that.
    if (account.InArena && !game.UtilSys->EnemiesLeft()) {
        game.TownSys->ArenaWin(false);
        game.AreaSys->EnterTown(false);
    }

    CharacterData& unit = PanelUnit(game);
    EnableButtons(game, unit);
    // Life and mana can exceed a maximum that has dropped, for instance 80 life with a maximum of
    // 60. Cutting them in the record before ShowUnit makes the text read 60/60 and keeps the
    // change.
    unit.CurHP = std::min(unit.CurHP, unit.MaxHP);
    unit.CurMP = std::min(unit.CurMP, unit.MaxMP);
    ShowUnit(game, unit);
    if (game.UltraInferno)
        account.Hero[account.PartyIndex[LeaderSlot]]->CurMP = UltraInfernoMana;
}

// The name decides what `Active` means. An element with "Button" in its name stays visible and is
// merely made usable or not, while others are shown or hidden. A new element's name therefore has
// to fit the behaviour wanted.
void UISystem::UpdateUI(std::string_view UIElementName, bool Active) {
    engine::SceneObject& element = GameState->UIObj.Find(UIElementName);
    if (UIElementName.find("Button") != std::string_view::npos)
        element.SetInteractable(Active);
    else
        element.SetActive(Active);
}

// Reads from the panel's own elements rather than from a character, so the two views match, and
// the panel must have been loaded first. An element listed here has to exist under the same name
// in both registries.
void UISystem::UpdateCharZoom() {
    const engine::Registry& panel = GameState->UIObj;
    const engine::Registry& zoom = GameState->CharZoomObj;
    zoom.Find("TitleName").SetText("Character: " + panel.Find("CharacterName").Text());
    for (const char* icon : {"WeakIcon", "StrongIcon", "DamageType"})
        zoom.Find(icon).SetSprite(panel.Find(icon).GetImage().Picture);
    for (const char* gauge : {"HPSlider", "MPSlider", "FireSlider", "IceSlider", "LightningSlider", "PoisonSlider"})
        zoom.Find(gauge).GetImage().FillAmount = panel.Find(gauge).GetImage().FillAmount;
    for (const char* number : {"DamageText", "DefenseText", "HPText", "MPText"})
        zoom.Find(number).SetText(panel.Find(number).Text());
    zoom.Find("CharacterPortrait").GetAnimator() = panel.Find("CharacterPortrait").GetAnimator();
}

void SettingsBehaviour::OpenCharZoom() {
    // Copied on opening, before the view is shown, so it does not appear with the previous
    // character's figures.
    GameState->UISys->UpdateCharZoom();
    GameState->TownObj.Find("CharacterZoom").Show();
    Click();
}

void SettingsBehaviour::CloseCharZoom() {
    GameState->TownObj.Find("CharacterZoom").Hide();
    Click();
}

} // namespace ombrekin

/*
 * Fills the character screen from one character, either a hero or, in InfoMode, an enemy that can
 * be looked at but not changed. UpdateCharacterScreen does all the drawing, and reads its state
 * afresh from GameState and from Show. The button handlers change that state first and then call
 * it, so what is on the screen follows the state. The helpers each draw one part, and the order in
 * which they run matters where a later line overrides an earlier one.
 */
#include "core/GameSystem.h"
#include "core/SaveSystem.h"
#include "core/StoryAreaData.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "engine/Saturate.h"
#include "engine/Text.h"
#include "items/CharScreenBehaviour.h"
#include "items/Loadout.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace ombrekin {
namespace {

constexpr engine::Color32 PickingColor{0, 170, 0, 255};

// Label is the name of the screen object that gets the text, so it must match the scene; Caption
// is what the player reads. They can differ: "HP" is shown as "Max HP:  ". Stat points to the
// member to print, so a new line in the table needs no further code.
struct StatLine {
    std::string_view Label;
    std::string_view Caption;
    int CharacterData::*Stat;
};

constexpr auto StatLines = std::to_array<StatLine>({
    {"Strength", "Strength:  ", &CharacterData::STR},
    {"Dexterity", "Dexterity:  ", &CharacterData::DEX},
    {"Constitution", "Constitution:  ", &CharacterData::CON},
    {"Intelligence", "Intelligence:  ", &CharacterData::INT},
    {"Wisdom", "Wisdom:  ", &CharacterData::WIS},
    {"Inherit", "Inherit:  ", &CharacterData::Merge},
    {"Growth", "Growth:  ", &CharacterData::BaseGrowth},
    {"HP", "Max HP:  ", &CharacterData::MaxHP},
    {"MP", "Max MP:  ", &CharacterData::MaxMP},
    {"Damage", "Damage:  ", &CharacterData::Damage},
    {"Skill Damage", "Skill Damage:  ", &CharacterData::SkillDamage},
    {"Defense", "Defense:  ", &CharacterData::Defense},
    {"Dodge", "Dodge:  ", &CharacterData::Dodge},
    {"Critical", "Critical:  ", &CharacterData::Crit},
});

void DrawLevel(const engine::Registry& screen, const CharacterData& character) {
    const int needed = StoryAreaData::ExpToLevel(character.Level);
    // With nothing needed the share is 0, which avoids a division by zero.
    const float share = needed > 0 ? static_cast<float>(character.Experience) / static_cast<float>(needed) : 0;
    screen.Find("LevelValue").SetText(fmt::format("Level: {}", character.Level));
    screen.Find("LevelExp").SetText(fmt::format("Experience: {}/{}", character.Experience, needed));
    screen.Find("LevelPercentage").SetText(fmt::format("({}%)", engine::ToInt(share * 100)));
    // Only the bar is clamped: 250 of 200 reads "(125%)" and fills the bar to 1.
    screen.Find("LevelBar").GetImage().FillAmount = std::clamp(share, 0.0F, 1.0F);
}

bool IsOnSidePanel(const CharacterData& character, const std::string& skill) {
    const auto& learned = character.LearnedSkills;
    // ShowSkill1 and ShowSkill2 are indexes into the learned skills. Without the first test an
    // empty slot would match an empty entry there.
    return !skill.empty() && (skill == learned[character.ShowSkill1] || skill == learned[character.ShowSkill2]);
}

/// Looking at a monster, or picking what the side panel shows, only a slot with a skill in it can be tapped.
void DrawSkillSlots(const engine::Registry& screen, const CharacterData& character, bool viewOnly, bool picking) {
    for (int slot = 1; slot <= SkillSlots; ++slot) {
        const std::string name = engine::Numbered("Skill", slot);
        const std::string& skill = character.SkillInSlot(slot);
        // False for every slot when only viewing, so the Vacancy mark then stays hidden as well.
        const bool open = !viewOnly && IsSlotOpen(character, slot);
        engine::SceneObject& button = screen.Find(name);
        button.SetText(skill);
        button.SetInteractable(viewOnly || picking ? !skill.empty() : open);
        // An empty slot shows the lock while it is closed and the vacancy mark once it is open. A
        // filled slot shows neither, and nor does any slot of an enemy.
        button.Child("Lock").SetActive(skill.empty() && !open && !viewOnly);
        button.Child("Vacancy").SetActive(skill.empty() && open);
        // The active skill's slot is left out, so no "Chosen" object is looked up for it.
        if (slot != ActiveSkillSlot)
            screen.Find(name + "Chosen").SetActive(IsOnSidePanel(character, skill));
    }
}

void DrawMatchUp(engine::SceneObject& button, const std::vector<std::string>& damageTypes, bool locked) {
    // The button shows the first type, so the list must not be empty. A tap is of use only if
    // there are more: "Fire", "Ice" and "" count as 2 and enable it, while "Fire" and two empty
    // ones count as 1 and don't.
    const auto known = std::ssize(damageTypes) - std::ranges::count(damageTypes, "");
    button.SetText(damageTypes.front());
    button.SetInteractable(!locked && known > 1);
}

/// There is a choice when more skills could be on the side panel than are.
bool CanChooseShownSkills(const CharacterData& hero) {
    const int shown = (hero.ShowSkill1 != 0 ? 1 : 0) + (hero.ShowSkill2 != 0 ? 1 : 0);
    // Two passives with one shown leave a choice; two with both shown leave none.
    return UtilSystem::NumOfPassives(hero) > shown;
}

} // namespace

void UISystem::UpdateCharacterScreen() {
    const engine::Registry& screen = GameState->CharScrObj;
    const bool viewOnly = GameState->InfoMode;
    // In InfoMode SelectedHeroIndex counts enemies rather than heroes, and at() throws if it is
    // out of range.
    const CharacterData& character =
        viewOnly ? *GameState->CurrentChars->Enemy.at(GameState->SelectedHeroIndex) : GameState->UtilSys->ShownHero();

    screen.Find("CharName").SetText(character.Name + "'s Skills");
    GameState->UtilSys->ShowPortrait(screen.Find("Portrait"), character);
    for (const char* arrow : {"NextChar", "PreviousChar"})
        screen.Find(arrow).SetInteractable(!viewOnly && GameState->UtilSys->NumHeroesAlive() != 1);
    DrawLevel(screen, character);
    // While the player picks the skills for the side panel, a tap on an empty slot or a match-up would pick nothing.
    const bool picking = Show != PickingNone;
    DrawSkillSlots(screen, character, viewOnly, picking);
    DrawMatchUp(screen.Find("StrongButton"), character.Strong, viewOnly || picking);
    DrawMatchUp(screen.Find("WeakButton"), character.Weak, viewOnly || picking);
    for (const auto& [label, caption, stat] : StatLines)
        screen.Find(label).SetText(fmt::format("{}{}", caption, character.*stat));

    engine::SceneObject& display = screen.Find("DisplaySkills");
    display.SetInteractable(!viewOnly && CanChooseShownSkills(character));
    // Set on every redraw, so the button gets its usual colour back when picking ends.
    display.SetColor(picking ? PickingColor : GameSystem::OrigColor);
    screen.Find("DisplayHint").SetActive(picking);
    // Has to follow DrawSkillSlots, which enables this button again whenever the slot holds a
    // skill.
    if (picking)
        screen.Find("Skill1").SetInteractable(false);
}

void CharScreenBehaviour::CharacterScreen() {
    if (GameState->BlockMovement)
        return Refuse();
    // Reset before the redraw, which reads Show; otherwise the screen could open still in picking
    // mode.
    GameState->UISys->Show = PickingNone;
    GameState->UISys->UpdateCharacterScreen();
    GameState->CharScrObj.Find("CharacterScreen").Show();
    GameState->TownObj.Find("CharacterZoom").Hide();
    Click();
}

void CharScreenBehaviour::NextChar(bool Forward) {
    // The selection moves first, as the redraw looks up the hero to show.
    GameState->UtilSys->SetSelectedHeroIndex(Forward);
    GameState->UISys->UpdateCharacterScreen();
    Click();
}

void CharScreenBehaviour::CloseCharScr() {
    // Browsing with NextChar has moved the index, so it returns to the active hero before the save
    // and the UI reload. In InfoMode it is left alone, since it then stands for an enemy.
    if (!GameState->InfoMode)
        GameState->SelectedHeroIndex = GameState->CurrentChars->ActiveChar;
    GameState->SaveSys->SaveGame();
    GameState->UISys->LoadUI();
    GameState->CharScrObj.Find("CharacterScreen").Hide();
    Click();
}

void CharScreenBehaviour::OpenStats() {
    // No redraw is needed: UpdateCharacterScreen writes the stat lines each time, whether or not
    // this menu is open.
    GameState->CharScrObj.Find("StatsMenu").Show();
    Click();
}

void CharScreenBehaviour::CloseStats() {
    GameState->CharScrObj.Find("StatsMenu").Hide();
    Click();
}

} // namespace ombrekin

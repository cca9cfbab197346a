/*
 * Draws the chooser in which the player picks a skill, or a damage type, for one slot. Its state
 * lives in UISystem: the slot, the page and the picked name. The row and page buttons change the
 * pick or the page and then call UpdateSkillSelect, which redraws everything from that state.
 * Nothing is equipped here. Slots above SkillSlots stand for the strong and weak damage types.
 */
#include "battle/SidePanel.h"
#include "core/GameSystem.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "engine/Text.h"
#include "items/CharScreenBehaviour.h"
#include "items/Loadout.h"
#include "rules/ActiveSkills.h"

#include <fmt/format.h>

namespace ombrekin {
namespace {

// The rows are found as numbered SelectSkill buttons, so a larger page needs more of them on the
// screen.
constexpr int CandidatesPerPage = 5;

engine::SceneObject& CandidateButton(const GameSystem& game, int row) {
    return game.CharScrObj.Find(engine::Numbered("SelectSkill", row));
}

std::string Title(int slot) {
    // Handled before CategoryOfSlot is asked, as these slots hold no skill. Any such slot other
    // than StrongChoice is treated as the weak one.
    if (slot > SkillSlots)
        return slot == StrongChoice ? "Select Strong Against:" : "Select Weak Against:";
    return fmt::format("Select {} Skill:", SkillCategoryName(CategoryOfSlot(slot)));
}

/// A damage type speaks for itself; a skill comes with its description.
std::string Explain(const std::string& choice, int slot) {
    // An empty choice is returned as it is, so no lone colon appears and no description is looked
    // up for an empty name.
    return slot > SkillSlots || choice.empty() ? choice : fmt::format("{}: {}", choice, SkillDescription(choice));
}

std::string ExplainCurrent(const CharacterData& hero, int slot) {
    // The first entry of the list is shown as the current type, so the list must not be empty.
    if (slot > SkillSlots)
        return (slot == StrongChoice ? hero.Strong : hero.Weak).front();
    const std::string& skill = hero.SkillInSlot(slot);
    // The cost is looked up only when the active slot holds a skill.
    if (slot == ActiveSkillSlot && !skill.empty())
        return fmt::format("{} MP Cost: {}", Explain(skill, slot), ActiveSkillOf(skill).Cost);
    return Explain(skill, slot);
}

void DrawCandidates(const GameSystem& game, const std::vector<std::string>& candidates, int page,
                    const std::string& pick) {
    game.CharScrObj.Find("NoCandidates").SetActive(candidates.empty());
    game.CharScrObj.Find("SkillUp").SetInteractable(page > 1);
    // Five candidates fill page 1 and 5 > 5 is false, so the button is off; a sixth turns it on.
    game.CharScrObj.Find("SkillDown").SetInteractable(std::ssize(candidates) > page * CandidatesPerPage);
    for (int row = 1; row <= CandidatesPerPage; ++row) {
        // Pages and rows count from 1: row 1 on page 2 gives 1 * 5 + 1 - 1 = 5, the sixth
        // candidate.
        const int index = (page - 1) * CandidatesPerPage + row - 1;
        // Rows past the end get an empty name, which clears the text of the previous page and
        // disables the button.
        const std::string name = index < std::ssize(candidates) ? candidates[index] : "";
        engine::SceneObject& button = CandidateButton(game, row);
        button.SetText(name);
        if (name.empty())
            UtilSystem::Disable(button, GameSystem::DisabledColor);
        else
            UtilSystem::MarkChosen(button, name == pick, GameSystem::InvSelectedColor);
    }
}

} // namespace

void UISystem::UpdateSkillSelect() {
    const int slot = SelectedSkillSlot;
    // In info mode the skill comes from the panel's unit, not from the shown hero, and the chooser
    // itself is not redrawn.
    if (GameState->InfoMode)
        return ShowSkillDescription(*GameState, PanelUnit(*GameState).SkillInSlot(slot));

    const engine::Registry& screen = GameState->CharScrObj;
    const CharacterData& hero = GameState->UtilSys->ShownHero();
    screen.Find("SkillTypeTitle").SetText(Title(slot));
    screen.Find("CurrentDesc").SetText(ExplainCurrent(hero, slot));
    screen.Find("SelectedDesc").SetText(Explain(SelectedSkill, slot));
    // A skill slot can be emptied, but a damage type can only be swapped for another.
    screen.Find("EmptySkill").SetActive(slot <= SkillSlots);
    // OpenSelect clears the pick, so this stays off until a candidate is clicked.
    screen.Find("ChooseSkill").SetInteractable(!SelectedSkill.empty());
    DrawCandidates(*GameState, Candidates(hero, slot), SelectedSkillScreenNum, SelectedSkill);
}

void CharScreenBehaviour::UpdateSelect(int SlotNum) {
    // The pick is read back from the button, so a button's text must be exactly the candidate's
    // name, without any decoration.
    GameState->UISys->SelectedSkill = CandidateButton(*GameState, SlotNum).Text();
    GameState->UISys->UpdateSkillSelect();
    Click();
}

void CharScreenBehaviour::UpSelect() {
    // The page is changed without a check; DrawCandidates keeps it in range by switching off
    // SkillUp on page 1 and SkillDown on the last page.
    --GameState->UISys->SelectedSkillScreenNum;
    GameState->UISys->UpdateSkillSelect();
    Click();
}

void CharScreenBehaviour::DownSelect() {
    // The pick is kept, so it is marked again when the player returns to its page.
    ++GameState->UISys->SelectedSkillScreenNum;
    GameState->UISys->UpdateSkillSelect();
    Click();
}

void CharScreenBehaviour::CloseSelect() {
    GameState->CharScrObj.Find("SelectSkill").Hide();
    Click();
}

} // namespace ombrekin

/*
 * Runs the journal's list of names, five to a page, for either heroes or monsters. The state lies
 * in StoryAreaData: JournalMonster picks the list, JournalEntries holds its names and JournalIndex
 * is the entry in the top row. The button handlers change that state and then call
 * UpdateJournalUI, which redraws everything from it.
 */
#include "core/GameSystem.h"
#include "core/SettingsBehaviour.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "engine/Text.h"
#include "rules/Characters.h"
#include "rules/HeroClasses.h"
#include "rules/Monsters.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace ombrekin {
namespace {

constexpr int NamesPerPage = 5;

// Joins the names of several tables in the order given. The row types may differ as long as each
// has a Name.
std::vector<std::string> NamesIn(const auto&... tables) {
    std::vector<std::string> names;
    const auto append = [&names](const auto& table) {
        for (const auto& row : table)
            names.emplace_back(row.Name);
    };
    (append(tables), ...);
    return names;
}

int PageOf(int index) {
    // Indices 0 to 4 are page 1 and 5 starts page 2.
    return index / NamesPerPage + 1;
}

void ShowRow(const UtilSystem& util, engine::SceneObject& button, std::string_view name) {
    button.SetInteractable(!name.empty());
    button.SetText(name);
    button.Child("Frame").SetActive(!name.empty());
    // A row past the end of the list has no character to build, so it stops once the button is
    // blank and disabled.
    if (name.empty())
        return;
    // A class's weapon is rolled as it is built, and leafing through the journal should not use up the game's luck.
    engine::SeededRandom spareDice(0);
    util.ShowPortrait(button.Child("Figure"), *BuildCharacter(name, 0, spareDice));
}

} // namespace

void StoryAreaData::UpdateJournalUI(bool ResetList, bool ResetPosition) {
    if (ResetPosition)
        JournalIndex = 0;
    // Reads JournalMonster, so that flag must be set before a reset is asked for.
    if (ResetList)
        JournalEntries =
            JournalMonster ? NamesIn(MonsterVariants(), SpecialMonsters(), Bosses()) : NamesIn(HeroClasses());

    const UtilSystem& util = *GameState->UtilSys;
    // The button of the list on show is disabled, leaving the other one to switch with.
    util.GetJournalObjByName("JournalHeroes").SetInteractable(JournalMonster);
    util.GetJournalObjByName("JournalMonsters").SetInteractable(!JournalMonster);

    const auto count = static_cast<int>(JournalEntries.size());
    for (int row = 0; row < NamesPerPage; ++row) {
        const int index = JournalIndex + row;
        engine::SceneObject& button = util.GetJournalObjByName(engine::Numbered("Entry", row + 1));
        ShowRow(util, button, index < count ? JournalEntries[index] : "");
    }
    // The last page comes from the last index, not the count: 10 names give 9 / 5 + 1 = 2 pages,
    // where the count would give 3.
    util.GetJournalObjByName("JournalPage").SetText(fmt::format("{} / {}", PageOf(JournalIndex), PageOf(count - 1)));
    // With 10 names and the index at 5 there is no further page, since 5 + 5 is not below 10.
    // These two settings also keep ChangeJournal in range.
    util.GetJournalObjByName("NextJournal").SetInteractable(JournalIndex + NamesPerPage < count);
    util.GetJournalObjByName("PreviousJournal").SetInteractable(JournalIndex >= NamesPerPage);
}

void SettingsBehaviour::OpenBestiary() {
    GameState->UtilSys->GetDialogObjByName("Journal").Show();
    // The journal opens on the heroes. The click comes from this call, so none is made here.
    UpdateJournalMonster(false);
}

void SettingsBehaviour::CloseBestiary() {
    GameState->UtilSys->GetDialogObjByName("Journal").Hide();
    Click();
}

void SettingsBehaviour::UpdateJournalMonster(bool isMonster) {
    GameState->StoryAreaInfo->JournalMonster = isMonster;
    GameState->StoryAreaInfo->UpdateJournalUI(true, true);
    Click();
}

void SettingsBehaviour::ChangeJournal(bool Forward) {
    // Moves by a whole page without checking the bounds, relying on the disabled buttons at either
    // end.
    GameState->StoryAreaInfo->JournalIndex += Forward ? NamesPerPage : -NamesPerPage;
    GameState->StoryAreaInfo->UpdateJournalUI(false, false);
    Click();
}

} // namespace ombrekin

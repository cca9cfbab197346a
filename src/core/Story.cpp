/*
 * Shows the numbered pages of the story and the tutorial, and decides what follows when one is
 * closed. The button handlers call the book, which keeps the page on show in StoryPanel or
 * TutorialPanel; stepping forward or back counts from there. Showing a page also passes its number
 * on as quest progress. Closing leads on: through the opening pages to the naming of a hero during
 * the first load, otherwise to the tutorial until its quest is completed.
 */
#include "core/GameSystem.h"
#include "core/Pages.h"
#include "core/SettingsBehaviour.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "items/QuestSystem.h"

#include <algorithm>
#include <span>
#include <string>

namespace ombrekin {
namespace {

/// The pages that a new game shows before the first hero is named.
constexpr int OpeningPages = 3;

/// Blank for a number outside the book.
Page PageOf(std::span<const Page> book, int number) {
    // Pages count from 1, so page 1 is book[0].
    return number >= 1 && number <= std::ssize(book) ? book[number - 1] : Page{};
}

/// `dialog` is "Story" or "Tutorial".
void ShowPageButtons(const UtilSystem& util, const std::string& dialog, bool browsing, int page, int lastPage) {
    // When the player is being led and not browsing, both arrows are hidden and the exit button is
    // the only way on.
    util.GetDialogObjByName("Previous" + dialog).SetActive(browsing && page != 1);
    util.GetDialogObjByName("Next" + dialog).SetActive(browsing && page != lastPage);
    util.GetDialogObjByName(dialog + "Exit").SetText(browsing ? "Close" : "Continue");
}

void ContinueTutorial(GameSystem& game) {
    if (!game.QuestSys->GetQuestCompleted("Tutorial"))
        game.StoryAreaInfo->RunTutorial();
}

} // namespace

void StoryAreaData::ShowStory(int Progress, bool Moveable) {
    // Set before furthest is worked out below, so that a page reached just now counts towards it.
    GameState->QuestSys->SetQuestProgress("Story", Progress);
    StoryPanel = Progress;
    // Browsing ends at the recorded progress or at the last page, whichever comes first: progress
    // 7 in a book of 5 pages gives 5.
    const int furthest = std::min<int>(GameState->QuestSys->GetQuestProgress("Story"), std::size(StoryPages));
    const Page page = PageOf(StoryPages, Progress);

    const UtilSystem& util = *GameState->UtilSys;
    ShowPageButtons(util, "Story", Moveable, Progress, furthest);
    util.GetDialogObjByName("StoryTitle").SetText(page.Title);
    util.GetDialogObjByName("StoryDesc").SetText(page.Text);
    util.GetDialogObjByName("StoryImage").SetSprite(util.GetStorySpriteByName(page.Picture));
    util.GetDialogObjByName("Story").Show();
}

void StoryAreaData::ShowTutorial(int Progress, bool Moveable) {
    TutorialPanel = Progress;
    GameState->QuestSys->SetQuestProgress("Tutorial", Progress);
    const Page page = PageOf(TutorialPages, Progress);

    const UtilSystem& util = *GameState->UtilSys;
    // Unlike the story, the tutorial can be browsed to its last page whatever the progress.
    ShowPageButtons(util, "Tutorial", Moveable, Progress, std::size(TutorialPages));
    util.GetDialogObjByName("TutorialTitle").SetText(page.Title);
    util.GetDialogObjByName("TutorialHint").SetText(page.Text);
    util.GetDialogObjByName("TutorialImage").SetSprite(util.GetTutorialSpriteByName(page.Picture));
    util.GetDialogObjByName("Tutorial").Show();
}

void StoryAreaData::CloseStory() {
    // Hidden first, because the next opening page is shown in this same dialog.
    GameState->UtilSys->GetDialogObjByName("Story").Hide();
    // While FirstLoad is set, closing page 1 shows 2, closing 2 shows 3, and closing 3 asks for
    // the hero's name.
    if (!GameState->AccountData->FirstLoad)
        ContinueTutorial(*GameState);
    else if (StoryPanel < OpeningPages)
        ShowStory(StoryPanel + 1, false);
    else
        ShowHeroName(1, true, false);
}

void StoryAreaData::CloseTutorial() {
    GameState->UtilSys->GetDialogObjByName("Tutorial").Hide();
    ContinueTutorial(*GameState);
}

void SettingsBehaviour::OpenStory() {
    GameState->StoryAreaInfo->ShowStory(1, true);
    Click();
}

void SettingsBehaviour::ChangeStory(bool Forward) {
    StoryAreaData& book = *GameState->StoryAreaInfo;
    // No range check happens here: the hidden arrows on page 1 and on the furthest page keep the
    // step within the book.
    book.ShowStory(book.StoryPanel + (Forward ? 1 : -1), true);
    Click();
}

void SettingsBehaviour::CloseStory() {
    GameState->StoryAreaInfo->CloseStory();
    Click();
}

void SettingsBehaviour::OpenTutorial() {
    GameState->StoryAreaInfo->ShowTutorial(1, true);
    Click();
}

void SettingsBehaviour::ChangeTutorial(bool Forward) {
    StoryAreaData& book = *GameState->StoryAreaInfo;
    book.ShowTutorial(book.TutorialPanel + (Forward ? 1 : -1), true);
    Click();
}

void SettingsBehaviour::CloseTutorial() {
    GameState->StoryAreaInfo->CloseTutorial();
    Click();
}

} // namespace ombrekin

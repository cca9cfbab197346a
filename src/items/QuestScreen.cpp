/*
 * Draws the quest page and answers its buttons. Opening the page or changing the hero, tab or act
 * leads to UpdateQuests, which offers waiting rewards, redraws the tabs and then fills the rows
 * from one list. The weekly quests have no list of their own: their tab shows a later stretch of
 * the account's list.
 */
#include "core/GameSystem.h"
#include "core/StoryAreaData.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "core/records/GameData100.h"
#include "engine/Text.h"
#include "items/QuestBehaviour.h"
#include "items/QuestLists.h"
#include "items/QuestSystem.h"
#include "rules/Quests.h"

namespace ombrekin {
namespace {

// Each of these names is both the Type that UpdateQuests compares and the name of the tab's object
// on the screen. Other files pass "Character" as a literal, so a new name has to be changed there
// as well.
constexpr std::string_view HeroTab = "Character";
constexpr std::string_view AccountTab = "Account";
constexpr std::string_view WeeklyTab = "Weekly";
// The division drops a remainder, so quests beyond the last full act would have no button.
constexpr int ActCount = HeroQuestCount / HeroQuestsPerAct;

void DrawTabs(const GameSystem& game, std::string_view shownTab, int shownAct) {
    const engine::Registry& screen = game.QuestsObj;
    for (const std::string_view tab : {HeroTab, AccountTab, WeeklyTab})
        UtilSystem::MarkChosen(screen.Find(tab), tab == shownTab, GameSystem::InvSelectedColor);

    const bool ofHero = shownTab == HeroTab;
    const CharacterData& hero = game.UtilSys->ShownHero();
    screen.Find("CharQuestsTitle").SetText(hero.Name + "'s Quests");
    screen.Find("CharQuestsTitle").SetActive(ofHero);
    for (const char* arrow : {"LeftArrow", "RightArrow"}) {
        screen.Find(arrow).SetActive(ofHero);
        screen.Find(arrow).SetInteractable(game.UtilSys->NumHeroesAlive() != 1);
    }
    screen.Find("AccountQuestsTitle").SetActive(shownTab == AccountTab);
    screen.Find("WeeklyQuestsTitle").SetActive(shownTab == WeeklyTab);

    for (int act = 1; act <= ActCount; ++act) {
        engine::SceneObject& button = screen.Find(engine::Numbered("Act", act));
        // The shown act stays marked even if the hero has not reached it. On the other two tabs
        // every act button is disabled.
        if (ofHero && (act == shownAct || act <= StoryAreaData::GetAct(hero)))
            UtilSystem::MarkChosen(button, act == shownAct, GameSystem::InvSelectedColor);
        else
            UtilSystem::Disable(button, GameSystem::CraftDisabledColor);
    }
}

void DrawRows(const GameSystem& game, const QuestList& quests, int firstPosition) {
    for (int row = 1; row <= GameSystem::QuestsPerScreen; ++row) {
        // Rows count from 1 and the list from 0, so row 1 shows firstPosition itself. at() throws
        // if a page would run past the end of the list.
        const QuestData& quest = *quests.at(firstPosition + row - 1);
        // Both columns of a completed quest are struck through.
        const auto write = [&](std::string_view column, const std::string& text) {
            game.QuestsObj.Find(engine::Numbered(column, row))
                .SetText(quest.Complete ? UtilSystem::StrikeThrough(text) : text);
        };
        write("Quest", quest.Description);
        write("Reward", quest.Reward);
        game.QuestsObj.Find(engine::Numbered("QuestIcon", row))
            .SetSprite(game.QuestSys->GetSpriteFromReward(quest.Reward));
        game.QuestsObj.Find(engine::Numbered("QuestDone", row)).SetActive(quest.Complete);
    }
}

} // namespace

void QuestSystem::UpdateQuests(std::string_view Type, int Act, bool UpdateTextOnly) {
    int firstPosition = Type == WeeklyTab ? FirstWeeklyQuestSlot : 0;
    if (!UpdateTextOnly) {
        // Runs before the rows are drawn, and may open the reward dialog or the message about full
        // bags. Drawing goes on in either case.
        CheckCompletedQuests(true);
        GameState->GetTime("GetWeeklyDate");
        DrawTabs(*GameState, Type, Act);
        // Act 1 starts at position 0 and act 3 after two acts' worth of quests. An act outside the
        // range leaves the start at 0.
        if (Type == HeroTab && Act >= 1 && Act <= ActCount)
            firstPosition = (Act - 1) * HeroQuestsPerAct;
    }
    // Any Type other than the hero's tab reads the account's list, and so the weekly tab differs
    // only in its first position.
    const QuestList& quests =
        Type == HeroTab ? GameState->UtilSys->ShownHero().HeroQuests : GameState->AccountData->AccountQuests;
    DrawRows(*GameState, quests, firstPosition);
}

void QuestBehaviour::Quests() {
    if (GameState->BlockMovement)
        return Refuse();
    GameState->UISys->LeaveInfoMode();
    GameState->QuestsObj.Find("Quests").Show();
    ChangeAct(1);
}

void QuestBehaviour::NextChar(bool Forward) {
    // The hero has to change first, because the page is drawn for the shown hero. Going back to
    // act 1 keeps the page from staying on an act that the new hero has not reached.
    GameState->UtilSys->SetSelectedHeroIndex(Forward);
    ChangeAct(1);
}

void QuestBehaviour::ChangeQuest(std::string_view Title) {
    // Title is handed on as the Type, so the button has to send one of the three tab names
    // exactly.
    GameState->QuestSys->UpdateQuests(Title, 1, false);
    Click();
}

void QuestBehaviour::ChangeAct(int Act) {
    GameState->QuestSys->UpdateQuests(HeroTab, Act, false);
    Click();
}

void QuestBehaviour::CloseQuests() {
    // NextChar moves the selection while the page is open; closing puts it back on the active
    // character.
    GameState->SelectedHeroIndex = GameState->CurrentChars->ActiveChar;
    GameState->QuestsObj.Find("Quests").Hide();
    Click();
}

void QuestBehaviour::AcceptReward() {
    GameState->QuestSys->QuestReward();
    Click();
}

} // namespace ombrekin

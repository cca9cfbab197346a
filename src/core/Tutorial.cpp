/*
 * Plays the tutorial one beat at a time. Each RunTutorial call picks a beat by the quest's
 * progress and StartedTutorial, the count within that stage, and Play moves the count on before
 * showing it. The last stage has no beats but a closing of its own.
 */
#include "battle/AreaSystem.h"
#include "core/GameSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "items/QuestSystem.h"
#include "world/Zones.h"

namespace ombrekin {
namespace {

enum class Shows { StoryPage, TutorialPage, ForcedStep };

// Stage and SubStep are the key. Number is a story page, a tutorial page or a forced step,
// depending on What.
struct Beat {
    int Stage;
    int SubStep;
    Shows What;
    int Number;
};

// The stage is the progress of the quest "Tutorial", which each tutorial page raises to its own number.
constexpr Beat Beats[] = {
    {1, 0, Shows::StoryPage, 4},    {1, 1, Shows::TutorialPage, 1}, {1, 2, Shows::ForcedStep, 1},
    {1, 3, Shows::TutorialPage, 2}, {2, 0, Shows::ForcedStep, 2},   {2, 1, Shows::TutorialPage, 3},
    {3, 0, Shows::ForcedStep, 10},  {3, 1, Shows::TutorialPage, 4}, {4, 0, Shows::ForcedStep, 18},
    {4, 1, Shows::StoryPage, 5},    {4, 2, Shows::ForcedStep, 20},  {4, 3, Shows::TutorialPage, 5},
    {5, 0, Shows::ForcedStep, 21},  {5, 1, Shows::ForcedStep, 23},  {5, 2, Shows::TutorialPage, 6},
};

constexpr int ClosingStoryPage = 6;

void Play(StoryAreaData& book, const Beat& beat) {
    // Page 1 in stage 1 doesn't raise the stage, so the count goes from 1 to 2. Page 2 in {1, 3}
    // does, so the count returns to 0 and {2, 0} comes next.
    const bool endsStage = beat.What == Shows::TutorialPage && beat.Number > beat.Stage;
    book.StartedTutorial = endsStage ? 0 : beat.SubStep + 1;
    switch (beat.What) {
    case Shows::StoryPage: book.ShowStory(beat.Number, false); break;
    case Shows::TutorialPage: book.ShowTutorial(beat.Number, false); break;
    case Shows::ForcedStep: book.ForceTutorial(beat.Number); break;
    }
}

} // namespace

void StoryAreaData::RunTutorial() {
    AllowMovement = true;
    GameState->UtilSys->GetDialogObjByName("ForceScreen").Hide();
    GameState->AccountData->FirstLoad = false;

    const int stage = GameState->QuestSys->GetQuestProgress("Tutorial");
    if (stage == LastTutorialStage) {
        ++StartedTutorial;
        ShowStory(ClosingStoryPage, false);
        LoadZone(TutorialZone, true);
        GameState->AreaSys->ChangeArea();
        GameState->QuestSys->CheckCompletedQuests(true);
        return;
    }
    // If no beat matches, nothing is shown, though movement has been allowed and the force screen
    // hidden above.
    for (const Beat& beat : Beats) {
        if (beat.Stage == stage && beat.SubStep == StartedTutorial) {
            Play(*this, beat);
            return;
        }
    }
}

} // namespace ombrekin

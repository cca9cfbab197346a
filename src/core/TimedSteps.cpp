/*
 * Runs a named step of the game after a delay. WaitForTime looks the name up in Steps, binds the
 * game and two numbers to it, guards it by the activation if the table says so, and hands it to
 * the scene's timer. GetTime first asks the server for its time, stores the answer in CollectTime
 * and then goes through WaitForTime with no delay. A new step therefore needs just a row in the
 * table.
 */
#include "battle/AISystem.h"
#include "battle/AreaSystem.h"
#include "battle/CombatSystem.h"
#include "battle/MoveSystem.h"
#include "battle/PathSystem.h"
#include "core/GameSystem.h"
#include "core/StoryAreaData.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/CharacterData.h"
#include "engine/Text.h"
#include "items/ItemSystem.h"
#include "items/QuestSystem.h"
#include "town/TownSystem.h"

#include <fmt/format.h>

#include <algorithm>

namespace ombrekin {
namespace {

/// What a step is given when its delay is over.
struct Due {
    // Held by reference while the timer runs, so the game must outlive every step that is still
    // waiting.
    GameSystem& Game;
    int Input;
    int Input2;
};

void EndTurn(Due due) {
    if (due.Game.PathSys->CheckEndTurn())
        due.Game.AreaSys->ChangeActiveChar(true);
}

// Both flags are cleared before the turn passes on, so that ChangeActiveChar doesn't run with the
// special still marked as under way.
void FinishSkill(Due due) {
    due.Game.SpecialMove = false;
    due.Game.CombatSys->SpecialStarted = false;
    due.Game.AreaSys->ChangeActiveChar(true);
}

// Input is the tile left and Input2 the tile reached. Figure and record are both looked up by the
// old tile, so Position is written last; after that, a search at Input would no longer find this
// character.
void JumpBack(Due due) {
    const UtilSystem& util = *due.Game.UtilSys;
    due.Game.MoveSys->Move(util.GetLinkedObjectByPos(due.Input, true), due.Input, due.Input2, false, true, false);
    util.GetCharByPos(due.Input)->Position = due.Input2;
}

void Focus(GameSystem& game, std::string_view input) {
    game.Scene.Focused = &game.UtilSys->GetDialogObjByName(input);
}

/// What must still hold when the delay is over; see Activation.
enum class Runs { Always, InSameActivation, WhileChoosing };

// Run is a plain function pointer, so the lambdas in the table can't capture anything. All they
// need has to come through Due.
struct Step {
    std::string_view Action;
    Runs When;
    void (*Run)(Due);
};

// The search stops at the first match, so each name may stand here only once.
constexpr Step Steps[] = {
    {"LoadScreen", Runs::Always, [](Due due) { due.Game.UtilSys->GetUIElementByName("LoadScreen").Hide(); }},
    {"Tutorial", Runs::Always, [](Due due) { due.Game.StoryAreaInfo->RunTutorial(); }},
    {"ForceTutorial", Runs::Always, [](Due due) { due.Game.StoryAreaInfo->ForceTutorial(due.Input); }},
    {"Name", Runs::Always, [](Due due) { Focus(due.Game, "NameInput"); }},
    {"Account", Runs::Always, [](Due due) { Focus(due.Game, "AccountInput"); }},

    // In battle
    {"Interact", Runs::InSameActivation, [](Due due) { due.Game.ItemSys->ProcessInteract(due.Input); }},
    {"EndTurn", Runs::WhileChoosing, EndTurn},
    {"AI", Runs::WhileChoosing, [](Due due) { due.Game.AISys->AIAction(); }},
    {"AISpecial", Runs::InSameActivation, [](Due due) { due.Game.OnAreaClick(engine::Numbered("Area", due.Input)); }},
    {"SpecialAnimEnd", Runs::Always, [](Due due) { due.Game.UtilSys->GetUIElementByName("Special").Hide(); }},
    {"SpecialFinal", Runs::InSameActivation, FinishSkill},
    {"Death", Runs::InSameActivation, [](Due due) { due.Game.CombatSys->DelayedDeathAnimation(due.Input); }},
    {"Kite", Runs::InSameActivation, JumpBack},

    // Once the server has told its time
    {"GetTime", Runs::Always, [](Due due) { due.Game.TownSys->FinishCollect(); }},
    {"GetAccountTime", Runs::Always, [](Due due) { due.Game.StoryAreaInfo->FinishAccountName(); }},
    {"GetArenaDate", Runs::Always, [](Due due) { due.Game.TownSys->UpdateArenaDate(); }},
    {"GetWeeklyDate", Runs::Always, [](Due due) { due.Game.QuestSys->UpdateWeeklyDate(); }},
    {"GetTreasureDate", Runs::Always, [](Due due) { due.Game.ItemSys->UpdateTreasureDate(); }},
    {"CloudTime", Runs::Always, [](Due due) { due.Game.UISys->ContinueCloudDownload(); }},
    {"EmergencyRestore", Runs::Always, [](Due due) { due.Game.UISys->ContinueEmergencyRestore(); }},
};

} // namespace

void GameSystem::WaitForTime(std::string_view Action, float Seconds, int Input, int Input2) {
    const auto* const step = std::ranges::find(Steps, Action, &Step::Action);
    if (step == std::end(Steps)) {
        // A misspelt step would leave the board waiting for ever.
        Scene.Fault(fmt::format("no timed step is named \"{}\"", Action));
        return;
    }

    // Keeping the bare pointer is fine because Steps has static storage. Due is copied, as this
    // call will have returned when the timer fires.
    Activation::Step run = [step, due = Due{*this, Input, Input2}] { step->Run(due); };
    // The guard is put on now, when the step is requested, and not when the delay ends. Steps
    // marked Always go to the timer unguarded.
    if (step->When == Runs::InSameActivation)
        run = CurrentActivation.WhileRunning(std::move(run));
    else if (step->When == Runs::WhileChoosing)
        run = CurrentActivation.WhileChoosing(std::move(run));
    Scene.Time().After(Seconds, std::move(run));
}

void GameSystem::GetTime(std::string_view Action) {
    // The name is copied into a string because the view may no longer be valid when the reply
    // arrives.
    Http.Send({.Url = Settings.ServerAddress + std::string(TimeAddress)},
              [this, action = std::string(Action)](const engine::HttpReply& reply) {
                  // A reply that arrives but can't be read as a date counts as a failure too, and
                  // CollectTime is then emptied rather than left at an older time.
                  const bool told = reply.Succeeded() && engine::ParseDateTime(reply.Body);
                  CollectTime = told ? reply.Body : "";
                  // The step follows a failed request as well, so it must cope with an empty
                  // CollectTime. An empty action only refreshes the time.
                  if (!action.empty())
                      WaitForTime(action, 0);
              });
}

} // namespace ombrekin

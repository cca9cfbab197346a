/*
 * Runs the two naming dialogs, one for a hero and one for the account. ShowHeroName remembers the
 * hero and opens its dialog, and SetHeroName later checks the typed text and stores it for that
 * hero. An account name takes two steps, since it needs the time from the server: SetAccountName
 * asks for it, and FinishAccountName applies the name if CollectTime holds one. The
 * SettingsBehaviour handlers pass taps on to these methods.
 */
#include "battle/AreaSystem.h"
#include "core/GameSystem.h"
#include "core/SaveSystem.h"
#include "core/SettingsBehaviour.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "items/QuestSystem.h"
#include "town/TownSystem.h"

#include <fmt/format.h>
#include <utility>

namespace ombrekin {
namespace {

constexpr float FocusDelay = 0.25F;
constexpr std::chrono::hours RenameWait{22};
/// The roster slot of the tutorial's free recruit.
constexpr int SecondHero = 2;

// A missing name outranks the first-hero greeting: with both flags set and class "Barbarian" the
// title is "You Need to Name Your Barbarian".
std::string NamingTitle(std::string_view heroClass, bool firstHero, bool missingName) {
    if (missingName)
        return fmt::format("You Need to Name Your {}", heroClass);
    if (firstHero)
        return "Welcome Adventurer\nYour First Hero is a Barbarian";
    return fmt::format("You have Recruited a New Hero from the {} Class", heroClass);
}

void ContinueTutorialWith(GameSystem& game, const std::string& name) {
    // The account takes the name of a hero named while the second one has none. SetHeroName stores
    // the name before calling this, so when the second hero is named its field is filled and the
    // account name stays.
    if (game.AccountData->Hero[SecondHero]->Name.empty())
        game.AccountData->AccountName = name;
    game.AreaSys->LeaveArea(1, "Right");
    game.StoryAreaInfo->RunTutorial();
}

} // namespace

void StoryAreaData::ShowHeroName(int HeroNum, bool FirstHero, bool MissingName) {
    NamingHero = HeroNum;
    CharacterData& hero = *GameState->AccountData->Hero[HeroNum];
    // A recruit comes named after its class. Without that name it is asked for again after a restart.
    hero.Name.clear();
    const UtilSystem& util = *GameState->UtilSys;
    util.GetDialogObjByName("NameTitle").SetText(NamingTitle(hero.ImageName, FirstHero, MissingName));
    util.ShowPortrait(util.GetDialogObjByName("NamePortrait"), hero);
    util.GetDialogObjByName("NameHero").Show();
    GameState->WaitForTime("Name", FocusDelay);
}

void StoryAreaData::SetHeroName() {
    const UtilSystem& util = *GameState->UtilSys;
    const std::string name = util.GetDialogObjByName("NameValue").Text();
    // An empty or refused name leaves the dialog open and the record untouched.
    if (name.empty())
        return;
    if (!util.OriginalName(name)) {
        util.ShowMessage("Invalid Name");
        util.PlaySound("Error");
        return;
    }

    GameState->AccountData->Hero[NamingHero]->Name = name;
    if (GameState->QuestSys->GetQuestCompleted("Tutorial"))
        GameState->SaveSys->SaveGame();
    else
        ContinueTutorialWith(*GameState, name);

    util.GetDialogObjByName("NameInput").SetText("");
    util.GetDialogObjByName("NameHero").Hide();
    util.CheckHeroNames();
}

void StoryAreaData::SetAccountName() {
    if (!GameState->UtilSys->GetDialogObjByName("AccountValue").Text().empty())
        GameState->GetTime("GetAccountTime");
}

void StoryAreaData::FinishAccountName() {
    const UtilSystem& util = *GameState->UtilSys;
    // This refers to the label's own text, so the exchange below also empties the field. Without a
    // server time the function returns before that, and the typed name is kept.
    std::string& typed = util.GetDialogObjByName("AccountValue").GetLabel().Text;
    // A second tap, or a key, may have emptied the field while the server was being asked.
    if (typed.empty())
        return;
    util.GetDialogObjByName("NameAccount").Hide();
    if (GameState->CollectTime.empty()) {
        util.ShowMessage("Cannot Connect to the Server. You Must be Online to Change Your Account Name");
        return;
    }

    GameData100& account = *GameState->AccountData;
    std::string name = std::exchange(typed, {});
    if (const auto left = util.WaitLeft(account.AccountReset, RenameWait)) {
        util.ShowMessage(UtilSystem::MustWaitText(*left, "Changing Your Account Name Again."));
        return;
    }
    // The wait for the next change counts from the server's time, not the device's clock.
    account.AccountReset = GameState->CollectTime;
    account.AccountName = std::move(name);
    GameState->TownSys->UpdateArenaUI();
    GameState->SaveSys->SaveGame();
}

void SettingsBehaviour::NameHero() {
    GameState->StoryAreaInfo->SetHeroName();
    Click();
}

void SettingsBehaviour::ShowAccountName() {
    GameState->UtilSys->GetDialogObjByName("NameAccount").Show();
    GameState->WaitForTime("Account", FocusDelay);
    Click();
}

void SettingsBehaviour::SetAccountName() {
    GameState->StoryAreaInfo->SetAccountName();
    Click();
}

void SettingsBehaviour::CloseAccountName() {
    GameState->UtilSys->GetDialogObjByName("AccountInput").SetText("");
    GameState->UtilSys->GetDialogObjByName("NameAccount").Hide();
    Click();
}

} // namespace ombrekin

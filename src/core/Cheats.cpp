/*
 * Carries out the hidden developer menu's commands and counts the taps that open it or skip the
 * tutorial. Commands act at once on the live game state, the account or the party in battle, and
 * finish with a sound. The two modes and the tap counts last until UtilSystem::ResetCheats; what
 * was written to the account or its heroes is not undone by that.
 */
#include "core/GameSystem.h"
#include "core/Party.h"
#include "core/SettingsBehaviour.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "items/ItemSystem.h"
#include "items/QuestSystem.h"
#include "town/TownSystem.h"

#include <fmt/format.h>

namespace ombrekin {
namespace {

// The message in CurrencyCheat spells this amount out, so the two have to change together.
constexpr int CheatAmount = 99999;
constexpr int CheatProgress = 150;
constexpr int CheatRift = 41;
constexpr int InfernoDamage = 99999999;

/// Flips a switch and says so.
void Toggle(GameSystem& game, bool& mode, std::string_view name) {
    mode = !mode;
    game.UtilSys->ShowMessage(fmt::format("{} {}", name, mode ? "Enabled" : "Disabled"));
}

} // namespace

// A hidden spot sounds like any dead part of the screen, even on the tap that works.

void SettingsBehaviour::EnableCheats() {
    // The count goes up before it is compared. If SecretTapNum were 5, taps one to five would only
    // make the sound and the sixth would open the menu.
    if (++GameState->Cheats > GameState->Settings.SecretTapNum)
        GameState->UtilSys->GetDialogObjByName(GameState->Settings.SecretMenu).Show();
    Refuse();
}

void SettingsBehaviour::BypassTutorial() {
    if (++GameState->Bypass > GameState->Settings.SecretTapNum) {
        GameState->UtilSys->GetDialogObjByName("ForceScreen").Hide();
        // The progress has to be set before the check, which could not otherwise find the tutorial
        // at its last stage.
        GameState->QuestSys->SetQuestProgress("Tutorial", StoryAreaData::LastTutorialStage);
        GameState->QuestSys->CheckCompletedQuests(true);
    }
    Refuse();
}

void SettingsBehaviour::CloseDevMenu() {
    GameState->UtilSys->GetDialogObjByName("DevMenu").Hide();
    Click();
}

void SettingsBehaviour::Superspeed() {
    Toggle(*GameState, GameState->Superspeed, "Superspeed");
    Click();
}

void SettingsBehaviour::UltraInferno() {
    Toggle(*GameState, GameState->UltraInferno, "Ultra Inferno Mode");
    // Only switching on writes to the leader; switching off clears the flag and leaves the record
    // alone.
    if (GameState->UltraInferno) {
        const GameData100& account = *GameState->AccountData;
        CharacterData& leader = *account.Hero[account.PartyIndex[LeaderSlot]];
        leader.LearnedSkills[1] = "Inferno";
        // Equipped skills are kept as places in `LearnedSkills`, so the 1 refers to the "Inferno"
        // written just above. Both lines must use the same place.
        leader.EquippedSkills[ActiveSkillSlot] = 1;
        leader.SkillDamage = InfernoDamage;
    }
    Click();
}

void SettingsBehaviour::CurrencyCheat() {
    for (const std::string_view currency : {"Barber", "Gold", "Iron", "Stone", "Wood", "GemDust", "Sand"})
        GameState->ItemSys->AddCurrency(currency, CheatAmount);
    // Once after the loop is enough, as the bar then shows all the new amounts.
    GameState->TownSys->UpdateCurrencyBar(false);
    GameState->UtilSys->ShowMessage("Added 99999 of Each Currency");
    Click();
}

void SettingsBehaviour::AddProgress() {
    GameData100& account = *GameState->AccountData;
    // Progress is stored for each hero as well as for the account, so both are raised. Heroes
    // outside the party keep theirs.
    for (const Ref<CharacterData>& hero : PartyOf(account))
        hero->Progress = CheatProgress;
    account.Progress = CheatProgress;
    account.MaxRift = CheatRift;
    GameState->UtilSys->ShowMessage("Increased Progress");
    Click();
}

void SettingsBehaviour::MaxLevel() {
    // Fighters leaves out blank slots, so fallen heroes and those outside the party keep their
    // level.
    for (const Ref<CharacterData>& hero : GameState->UtilSys->Fighters("Hero")) {
        hero->Level = GameSystem::MaxLevel;
        // Follows the new level, so that the stats are worked out from it and not from the old
        // one.
        GameState->StoryAreaInfo->UpdateStats(*hero);
    }
    GameState->UtilSys->ShowMessage("All Party Members are Level 40");
    Click();
}

void SettingsBehaviour::ShowDrop() {
    const UtilSystem& util = *GameState->UtilSys;
    // Read once and applied to both elements, so they end up alike even if only one was showing
    // before.
    const bool show = !util.GetUIElementByName("DropRate").IsActive();
    util.GetUIElementByName("DropRate").SetActive(show);
    util.GetUIElementByName("DropRateItems").SetActive(show);
    Click();
}

} // namespace ombrekin

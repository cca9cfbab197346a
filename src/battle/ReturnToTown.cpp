/*
 * Brings the party home from a battle, whether by clearing a level, dying or taking the portal.
 * These ways meet in EnterTown, which breaks off the battle, selects the leader, settles rift and
 * arena, heals the roster and then either launches the level named in ForceLoad or saves and loads
 * the town. DeathPenalty and PortalGo do their own settling first, because the battle is gone once
 * EnterTown has begun.
 */
#include "battle/AreaSystem.h"

#include "battle/AISystem.h"
#include "battle/CombatSystem.h"
#include "battle/PortalBehaviour.h"
#include "core/GameSystem.h"
#include "core/SaveSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "core/records/GameData100.h"
#include "town/TownSystem.h"

#include <utility>

namespace ombrekin {
namespace {

void Cleanse(CharacterData& hero) {
    hero.Buffs = UtilSystem::ResetBuffs();
    hero.Debuffs = UtilSystem::ResetBuffs();
}

void RestoreRoster(const GameSystem& game) {
    // The fighters on the board and the roster in the account are gone through separately. The
    // fighters lose their buffs and get their stats updated; the roster is also filled up to full
    // life and mana.
    for (const Ref<CharacterData>& hero : game.UtilSys->Fighters("Hero")) {
        Cleanse(*hero);
        game.StoryAreaInfo->UpdateStats(*hero);
    }
    for (int index = 1; index <= RosterSlots; ++index) {
        CharacterData& hero = *game.AccountData->Hero[index];
        Cleanse(hero);
        hero.CurHP = hero.MaxHP;
        hero.CurMP = hero.MaxMP;
    }
}

/// The town's screens show the selected character of the acting side, so that has to be a hero.
void SelectLeader(GameSystem& game) {
    game.isEnemyTurn = false;
    game.CurrentChars->ActiveSide = "Hero";
    game.CurrentChars->ActiveChar = LeaderSlot;
    game.SelectedHeroIndex = LeaderSlot;
}

} // namespace

void AreaSystem::EnterTown(bool BeatRift) {
    GameSystem& game = *GameState;
    GameData100& account = *game.AccountData;
    BreakOffBattle();
    SelectLeader(game);

    game.TownSys->UpdateCurrencyBar(false);
    game.ReclaimMemory();
    // Runs while InRift still has its old value; the flag is cleared just after.
    game.TownSys->NextRift(BeatRift);
    account.InRift = false;
    game.SheithMulti = 0;
    // A won match has already cleared InArena, so any other way home is a loss.
    if (account.InArena)
        game.TownSys->ArenaWin(true);
    account.CurrentAreaNumber = ExitTarget::Town;
    RestoreRoster(game);

    if (!game.ForceLoad.empty()) {
        // The name is taken out before the launch, so the next return home does not start the same
        // level again. This way skips the save and the town's loading below.
        game.TownSys->LaunchZone(std::exchange(game.ForceLoad, {}), false);
        return;
    }
    if (game.GameMusic.Track() != "Town")
        SetBackgroundMusic("Town");
    game.SaveSys->SaveGame();
    game.TownSys->LoadTown();
    game.UtilSys->ReloadParty();
    game.UtilSys->ShowGrid(false);
    game.AISys->StopAutoBattle();
}

void CombatSystem::DeathPenalty() {
    GameState->AutoActive = false;
    GameData100& account = *GameState->AccountData;
    // Reads the cost and resets it to 0 in one step, with the message shown if it was 0 already.
    // In the arena the first test fails, so DeathCost is left as it was.
    if (!account.InArena && std::exchange(account.DeathCost, 0) == 0)
        GameState->UtilSys->ShowMessage("You Have Died! You will Respawn in Town without any Penalty");
    GameState->AreaSys->EnterTown(false);
}

void PortalBehaviour::Portal() {
    if (GameState->BlockMovement) {
        Refuse();
        return;
    }
    GameState->UtilSys->GetDialogObjByName("TeleportCheck").Show();
    Click();
}

void PortalBehaviour::PortalGo() {
    // The battle goes on under the confirmation.
    GameState->CombatSys->ClaimPendingKills();
    GameState->AreaSys->EnterTown(false);
    PortalCancel();
}

void PortalBehaviour::PortalCancel() {
    GameState->UtilSys->GetDialogObjByName("TeleportCheck").Hide();
    Click();
}

} // namespace ombrekin

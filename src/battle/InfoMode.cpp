/*
 * Runs info mode, in which the player inspects monsters on the board and sees a forecast of a
 * fight with the selected one. Info toggles the mode: BeginInfoMode raises the flag and has
 * SetInfoMode paint the board, while LeaveInfoMode goes back to the acting hero. The InfoMode flag
 * and SelectedHeroIndex are shared with the side panel, which picks the unit it shows from them.
 * FakeAttack fills the forecast, and CloseFakeAttack leaves the mode altogether.
 */
#include "battle/InfoMode.h"

#include "battle/CombatSystem.h"
#include "battle/InfoBehaviour.h"
#include "battle/PathSystem.h"
#include "battle/TileColors.h"
#include "core/GameSystem.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"

#include <fmt/format.h>

#include <string>
#include <utility>

namespace ombrekin {
namespace {

void BeginInfoMode(GameSystem& game) {
    game.PathSys->EndTargeting();
    // The flag has to be up before SetInfoMode runs, because its LoadUI looks at InfoMode to
    // decide whether the panel shows a monster.
    game.InfoMode = true;
    game.UIObj.Find("InfoButton").SetColor(GameSystem::ModeOnColor);
    game.UIObj.Find("InfoMenu").Show();
    game.UISys->SetInfoMode(0);
}

void ReturnToActingHero(GameSystem& game) {
    // The mode has to end first, or LoadUI below would still look for a monster in the panel, now
    // at the hero's index.
    EndInfoMode(game);
    game.SelectedHeroIndex = game.CurrentChars->ActiveChar;
    game.PathSys->LightActingChar();
    game.UISys->LoadUI();
}

/// One half of the forecast. `role` is "Attacker" or "Defender".
void ShowOutlook(const GameSystem& game, const std::string& role, const CharacterData& fighter,
                 const CharacterData& opponent, int damageDealt, int lifeLeft) {
    const engine::Registry& forecast = game.UIObj;
    game.UtilSys->ShowPortrait(forecast.Find(role + "Portrait"), fighter);
    forecast.Find(role + "Text").SetText(fighter.Name);
    forecast.Find(role + "Damage").SetText(fmt::format("Damage to {}:", opponent.Name));
    forecast.Find(role + "DamageValue").SetText(std::to_string(damageDealt));
    forecast.Find(role + "LifeRemain").SetText(fighter.Name + "'s Life After Combat:");
    forecast.Find(role + "LifeRemainValue").SetText(std::to_string(lifeLeft));
}

} // namespace

void EndInfoMode(GameSystem& game) {
    // Clearing and testing the flag in one step makes a second call do nothing, so callers need
    // not check the mode themselves.
    if (!std::exchange(game.InfoMode, false))
        return;
    game.UIObj.Find("InfoButton").SetColor(GameSystem::OrigColor);
    game.UIObj.Find("InfoMenu").Hide();
    game.UIObj.Find("FakeAttack").Hide();
}

void UISystem::SetInfoMode(int Selected) {
    GameSystem& game = *GameState;
    const UtilSystem& util = *game.UtilSys;
    util.ResetTilesColor();
    for (const Ref<CharacterData>& monster : util.Fighters("Enemy"))
        TileColor(game, monster->Position) = GameSystem::EnemyColor;
    TileColor(game, util.ActingChar()->Position) = GameSystem::HeroColor;

    // Zero means that no monster has been picked yet: the panel then falls back on the first
    // enemy, but no tile gets the active colour.
    game.SelectedHeroIndex = Selected != 0 ? Selected : util.FirstEnemy();
    if (Selected != 0) {
        TileColor(game, game.CurrentChars->Enemy[Selected]->Position) = GameSystem::EnemyActiveColor;
        UpdateBuffBar();
    }
    LoadUI();
}

void UISystem::FakeAttack() {
    const GameSystem& game = *GameState;
    // The hero comes from ActiveChar, since SelectedHeroIndex holds the monster's index here.
    const CharacterData& hero = game.UtilSys->BattleHero(game.CurrentChars->ActiveChar);
    const CharacterData& monster = *game.CurrentChars->Enemy[game.SelectedHeroIndex];
    game.CombatSys->ProcessFight(hero.Position, monster.Position, false, true);
    ShowOutlook(game, "Attacker", hero, monster, AttackerFinalDamage, AttackerNewLifeTotal);
    ShowOutlook(game, "Defender", monster, hero, DefenderFinalDamage, DefenderNewLifeTotal);
    // Unchanged life means that nothing strikes back: a hero with 40 life who would still have 40
    // afterwards gets the hint.
    UpdateUI("NoRetaliation", AttackerNewLifeTotal == hero.CurHP);
    UpdateUI("FakeAttack", true);
}

void UISystem::LeaveInfoMode() {
    if (GameState->InfoMode) {
        ReturnToActingHero(*GameState);
        UpdateBuffBar();
    }
}

void InfoBehaviour::Info() {
    // This is tested before BlockMovement, so the mode can be left even while movement is blocked.
    if (GameState->InfoMode) {
        GameState->UISys->LeaveInfoMode();
    } else if (GameState->BlockMovement) {
        return Refuse();
    } else {
        BeginInfoMode(*GameState);
    }
    Click();
}

void InfoBehaviour::CloseFakeAttack() {
    ReturnToActingHero(*GameState);
    Click();
}

} // namespace ombrekin

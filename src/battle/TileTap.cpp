/*
 * Turns a tap on a tile into a walk, an attack, an exit or the aim of a skill. OnAreaClick reads
 * the tile's colour, sounds any refusal and hands over to one helper, so the board has to be
 * coloured correctly beforehand. An empty AreaInput means the player tapped the selected object,
 * while other callers name the tile.
 */
#include "core/GameSystem.h"

#include "battle/AreaSystem.h"
#include "battle/CombatSystem.h"
#include "battle/MoveSystem.h"
#include "battle/TileColors.h"
#include "core/Combatant.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "core/records/AreaData.h"

#include <string_view>

namespace ombrekin {
namespace {

void SoundRefusals(const GameSystem& game, engine::Color32 color, bool byPlayer) {
    const bool offersNothing = color == GameSystem::OrigColor || color == GameSystem::BlockedColor;
    // Targeting locks movement as well, so SpecialMove is left out here to keep a tap on a target
    // from sounding like an error.
    const bool partyIsBusy = game.BlockMovement && !game.isEnemyTurn && !game.SpecialMove;
    const bool outOfTurn = byPlayer && game.isEnemyTurn;
    // The sounds add up: a player who taps an unlit tile on the monsters' turn sets off two.
    // Nothing is stopped here, that is up to the caller.
    for (const bool refused : {offersNothing, partyIsBusy, outOfTurn}) {
        if (refused)
            game.UtilSys->PlaySound("Error");
    }
}

void TapSkillTarget(GameSystem& game, int tile) {
    game.CombatSys->SpecialSkill(tile, true);
    game.BlockMovement = true;
}

void TapReach(GameSystem& game, int tile) {
    const UtilSystem& util = *game.UtilSys;
    // In info mode the tap makes nobody walk.
    if (game.InfoMode) {
        util.PlaySound("Click");
        game.UISys->FakeAttack();
    } else {
        game.MoveSys->Move(util.ActingFigure(), util.ActingChar()->Position, tile, false, false, false);
    }
}

void TapChestOrExit(GameSystem& game, int tile) {
    const UtilSystem& util = *game.UtilSys;
    // An exit can be taken from afar once no enemy is left. Until then, and for a chest at any
    // time, the character walks up first and MoveSystem acts on the tile when it arrives.
    const bool exitsAreOpen = !util.EnemiesLeft() || game.Superspeed;
    if (exitsAreOpen && util.ContentOf(tile) != TileContent::Interact)
        game.AreaSys->TakeExit(tile);
    else
        game.MoveSys->MoveAdj(util.ActingChar()->Position, tile, MeleeRange);
}

void TapFoe(GameSystem& game, int tile) {
    const UtilSystem& util = *game.UtilSys;
    if (game.InfoMode) {
        game.SelectedHeroIndex = util.GetNumOfCharOnTile(tile);
        game.UISys->SetInfoMode(game.SelectedHeroIndex);
        util.PlaySound("Click");
    } else {
        const Ref<CharacterData> attacker = util.ActingChar();
        // Only the approach starts here. The fight follows in MoveSystem::ActOn, once the attacker
        // is within range.
        game.MoveSys->MoveAdj(attacker->Position, tile, attacker->AttackRange);
    }
}

} // namespace

void GameSystem::OnAreaClick(std::string_view AreaInput) {
    const bool byPlayer = AreaInput.empty();
    const int tile = UtilSystem::NameToNum(byPlayer ? Scene.Selected->Name : AreaInput);
    const engine::Color32 color = TileColor(*this, tile);

    SoundRefusals(*this, color, byPlayer);
    // Only the player is held back by the lock. It is set throughout the monsters' turn, when
    // calls that name their tile must still get through.
    if (byPlayer && BlockMovement)
        return;

    // Targeting comes first and accepts units of either side, since a skill may be meant for an
    // ally. Outside it, a unit of the acting side does not react to a tap.
    if (SpecialMove) {
        if (color == EnemyColor || color == HeroColor)
            TapSkillTarget(*this, tile);
    } else if (IsReachColor(color)) {
        TapReach(*this, tile);
    } else if (color == InteractColor) {
        TapChestOrExit(*this, tile);
    } else if (color == UnitColor(OpposingSide(CurrentChars->ActiveSide))) {
        TapFoe(*this, tile);
    }
}

} // namespace ombrekin

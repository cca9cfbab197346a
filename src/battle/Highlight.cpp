/*
 * Paints the board with what a character can reach, and then treats the colours as the record of
 * what may be chosen. SetActiveTiles paints the reach in passes, recolours it for the side and the
 * turn, paints the exits, and finally counts the lit tiles to see whether the turn is over. Later
 * steps find tiles by their exact colour, so the order of the steps is part of the logic. The
 * acting side starts from a clean board, while another side's reach is painted over what is
 * already there.
 */
#include "battle/PathSystem.h"

#include "battle/AISystem.h"
#include "battle/TileColors.h"
#include "core/Combatant.h"
#include "core/GameSystem.h"
#include "core/Party.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "core/records/AreaData.h"

#include <algorithm>
#include <string_view>

namespace ombrekin {
namespace {

constexpr bool IsUnit(TileContent content) {
    return content == TileContent::Hero || content == TileContent::Enemy;
}

// Exits and usable things share one colour, so a test for InteractColor covers both. An empty tile
// gets ActiveColor, which later passes read as a tile to stand on.
constexpr engine::Color32 ContentColor(TileContent content) {
    switch (content) {
    case TileContent::Blocked: return GameSystem::BlockedColor;
    case TileContent::Interact:
    case TileContent::Exit: return GameSystem::InteractColor;
    case TileContent::Hero: return GameSystem::HeroColor;
    case TileContent::Enemy: return GameSystem::EnemyColor;
    case TileContent::Nothing: break;
    }
    return GameSystem::ActiveColor;
}

/// Lights what one character can reach. Each pass overrides those before it.
struct ReachPainter {
    const GameSystem& Game;
    int Position;
    int MoveRange;
    int AttackRange;

    // The walking range must come first, because HasReachAt searches for the ActiveColor tiles
    // that it leaves. Targets without a firing tile are unlit last, or an earlier pass would light
    // them again.
    void Paint() const {
        LightWalkingRange();
        if (AttackRange == ShootingRange)
            LightTargetsInSight();
        LightWhatTheReachTouches();
        if (AttackRange == ShootingRange)
            UnlightTargetsTooClose();
    }

    void LightWalkingRange() const {
        const PathSystem& paths = *Game.PathSys;
        for (const int tile : PathSystem::TilesWithin(Position, MoveRange)) {
            // A free tile needs a path onto it. An occupied one cannot be entered, so a path to a
            // tile beside it is enough.
            const bool isFree = ContentOf(tile) == TileContent::Nothing;
            if (Exists(isFree ? paths.GetPath(Position, tile) : paths.GetPathAdj(Position, tile, MeleeRange, false)))
                Light(tile);
        }
    }

    // Covers shots from where the character stands. Its own tile has a unit's colour and not
    // ActiveColor, so HasReachAt would not count it.
    void LightTargetsInSight() const {
        for (const int offset : board::Ring(ShootingRange)) {
            if (PathSystem::CanReachPos(Position, offset, ShootingRange) && IsUnit(ContentOf(Position + offset)))
                Light(Position + offset);
        }
    }

    void LightWhatTheReachTouches() const {
        // A character with any other range lights no units in this pass, but still lights exits
        // and usable things.
        const bool canAttack = AttackRange == MeleeRange || AttackRange == ShootingRange;
        for (int tile = 1; tile <= board::LastTile; ++tile) {
            const TileContent content = ContentOf(tile);
            // Things are used from the next tile whatever the attack range, so a shooter also has
            // to walk up to them.
            const bool usable = ContentColor(content) == GameSystem::InteractColor && HasReachAt(tile, MeleeRange);
            if (usable || (IsUnit(content) && canAttack && HasReachAt(tile, AttackRange)))
                Light(tile);
        }
    }

    /// A shooter needs a tile to fire from, exactly two steps from the target.
    void UnlightTargetsTooClose() const {
        for (const int tile : PathSystem::TilesWithin(Position, MoveRange)) {
            // The walking pass lit units that have a reachable tile beside them, which does not
            // prove that there is one to fire from.
            if (IsUnit(ContentOf(tile)) && !Exists(Game.PathSys->GetPathAdj(Position, tile, ShootingRange, false)))
                TileColor(Game, tile) = GameSystem::OrigColor;
        }
    }

    bool HasReachAt(int tile, int distance) const {
        return std::ranges::any_of(board::Ring(distance), [&](int offset) {
            // The range test comes first, so the colour is not looked up for an offset that it
            // refuses.
            return PathSystem::CanReachPos(tile, offset, distance) &&
                   TileColor(Game, tile + offset) == GameSystem::ActiveColor;
        });
    }

    TileContent ContentOf(int tile) const { return Game.UtilSys->ContentOf(tile); }
    void Light(int tile) const { TileColor(Game, tile) = ContentColor(ContentOf(tile)); }
};

void Recolor(const GameSystem& game, engine::Color32 from, engine::Color32 to) {
    for (int tile = 1; tile <= board::LastTile; ++tile) {
        if (engine::Color32& color = TileColor(game, tile); color == from)
            color = to;
    }
}

/// Allies are never targets, so of the acting side only the acting character stays lit.
void MarkActingCharacter(const GameSystem& game) {
    const engine::Color32 ownColor = UnitColor(game.CurrentChars->ActiveSide);
    Recolor(game, ownColor, GameSystem::OrigColor);
    // The first recolouring also unlit the acting character, so its tile is lit again here, unless
    // its position is off the board.
    if (const int tile = game.UtilSys->ActingChar()->Position; board::Contains(tile))
        TileColor(game, tile) = ownColor;
}

// Once the area is cleared every visible exit lights up, however far away. Before that, a boss
// area unlights its exits, and elsewhere they keep the colour that the reach gave them.
void PaintExits(const GameSystem& game, bool areaIsCleared) {
    const bool barredByBoss = game.CurrentArea->IsBossArea();
    const bool seesHiddenExits = PartyHasSkill(*game.AccountData, "Detect Hidden");
    for (int tile = 1; tile <= board::LastTile; ++tile) {
        // Tested first, so that a hidden exit looks blocked even in a cleared area.
        if (game.CurrentArea->Area[tile]->ExitInfo->Hidden && !seesHiddenExits)
            TileColor(game, tile) = GameSystem::BlockedColor;
        else if ((areaIsCleared || barredByBoss) && game.UtilSys->ContentOf(tile) == TileContent::Exit)
            TileColor(game, tile) = areaIsCleared ? GameSystem::InteractColor : GameSystem::OrigColor;
    }
}

} // namespace

void PathSystem::SetActiveTiles(int position, int MoveRange, int AttackRange, std::string_view Side) {
    GameSystem& game = *GameState;
    const bool forActingSide = Side == game.CurrentChars->ActiveSide;
    if (forActingSide)
        game.UtilSys->ResetTilesColor();

    ReachPainter{game, position, MoveRange, AttackRange}.Paint();
    // Must wait until the painter is done, because its passes look for ActiveColor. Exits unlit
    // here can be lit again by PaintExits.
    if (Side == "Enemy") {
        Recolor(game, GameSystem::ActiveColor, GameSystem::EnemyActiveColor);
        Recolor(game, GameSystem::InteractColor, GameSystem::OrigColor);
    }
    if (forActingSide)
        MarkActingCharacter(game);
    // Unlit enemies are no targets, and CheckEndTurn does not count them as choices either.
    if (game.FirstTurn > 0)
        Recolor(game, GameSystem::EnemyColor, GameSystem::OrigColor);

    // Superspeed counts as cleared even while enemies are left.
    const bool areaIsCleared = !game.UtilSys->EnemiesLeft() || game.Superspeed;
    if (areaIsCleared)
        game.AISys->StopAutoBattle();
    PaintExits(game, areaIsCleared);

    // Comes last because CheckEndTurn counts the final colours. Blocking movement also keeps
    // RefreshMovementTiles from repainting during the wait.
    if (forActingSide && CheckEndTurn()) {
        game.BlockMovement = true;
        game.WaitForTime("EndTurn", GameSystem::EndTurnTime);
    }
}

void PathSystem::LightActingChar() {
    const Ref<CharacterData> acting = GameState->UtilSys->ActingChar();
    SetActiveTiles(acting->Position, acting->MoveRange, acting->AttackRange, GameState->CurrentChars->ActiveSide);
}

void PathSystem::RefreshMovementTiles() {
    // A screen may stay open while the battle moves on under it, and then the board is not the player's to repaint.
    if (GameState->CurrentActivation.IsChoosing() && !GameState->BlockMovement)
        LightActingChar();
}

bool PathSystem::CheckEndTurn() const {
    int choices = 0;
    for (int tile = 1; tile <= board::LastTile; ++tile) {
        const engine::Color32 color = TileColor(*GameState, tile);
        // Exits and usable things are no choices, so a character that can reach nothing else ends
        // its turn. Its own tile and one free tile make 2, and the turn goes on.
        if (color != GameSystem::OrigColor && color != GameSystem::BlockedColor && color != GameSystem::InteractColor)
            ++choices;
    }
    // One of them is the character's own tile.
    return choices < 2;
}

// Exits and blocked tiles lose their colours too, so a new painting has to follow before the
// colours are read as choices.
void UtilSystem::ResetTilesColor() const {
    // Targets are known only by their colours, so targeting cannot survive a repaint.
    GameState->PathSys->EndTargeting();
    for (int tile = 1; tile <= board::LastTile; ++tile)
        TileColor(*GameState, tile) = GameSystem::OrigColor;
}

} // namespace ombrekin

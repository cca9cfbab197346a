/*
 * Turns fight events into floating text, sounds and clips on the figure that stands on a
 * character's tile. The figure is looked up again by position on every call, so the character's
 * Position must match the board at that moment. The functions that start a clip hand back its
 * stage length, which callers use to time the next stage.
 */
#include "battle/FightShow.h"

#include "battle/FloatingText.h"
#include "core/Combatant.h"
#include "core/GameSystem.h"
#include "core/UtilSystem.h"
#include "core/records/CharacterData.h"

#include <string>

namespace ombrekin {
namespace {

engine::SceneObject& FigureOf(const GameSystem& game, const CharacterData& character) {
    return game.UtilSys->GetLinkedObjectByPos(character.Position, true);
}

// The trigger is set before the length is read, so that the stage is paced by the clip just asked
// for.
float Play(const GameSystem& game, const CharacterData& character, std::string_view clip) {
    FigureOf(game, character).GetAnimator().SetTrigger(clip);
    return StageLength(game, character);
}

} // namespace

void ShowWord(GameSystem& game, const CharacterData& character, std::string_view word) {
    FloatingTextController::CreateFloatingText(game.Scene, word, FigureOf(game, character));
}

// Zero damage is passed on as the dodge flag, so a blow that was reduced to 0 looks the same as
// one that was dodged.
void ShowDamage(GameSystem& game, const CharacterData& victim, int damage, bool critical) {
    FloatingTextController::CreateFloatingText(game.Scene, std::to_string(damage), FigureOf(game, victim), damage == 0,
                                               critical);
}

// The heal flag is what keeps the amount from being written as a loss with a minus sign.
void ShowHealing(GameSystem& game, const CharacterData& patient, int amount) {
    FloatingTextController::CreateFloatingText(game.Scene, std::to_string(amount), FigureOf(game, patient), false,
                                               false, /*Heal=*/true);
}

float StageLength(const GameSystem& game, const CharacterData& character) {
    return FigureOf(game, character).GetAnimator().CurrentClipLength() * GameSystem::AnimationFrames;
}

float PlayAttack(GameSystem& game, const CharacterData& striker, std::string_view sound) {
    game.CurrentAnimationSound = sound;
    return Play(game, striker, "Attack");
}

float PlayFurtherAttack(GameSystem& game, const CharacterData& striker) {
    // For any other range CurrentAnimationSound keeps the value it had.
    if (striker.AttackRange == MeleeRange)
        game.CurrentAnimationSound = striker.AttackSound;
    return Play(game, striker, "Attack");
}

float PlayDeath(GameSystem& game, const CharacterData& fallen) {
    game.CurrentAnimationSound = fallen.DieSound;
    return Play(game, fallen, "Die");
}

} // namespace ombrekin

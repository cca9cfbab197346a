/*
 * Plays the sound named in CurrentAnimationSound once, clearing the name as it is taken; an
 * unknown name plays nothing.
 */
#include "core/SoundBehaviour.h"

#include "core/GameSystem.h"
#include "core/UtilSystem.h"

#include <utility>

namespace ombrekin {

void SoundBehaviour::PlaySoundEffect() {
    const std::string name = std::exchange(GameState->CurrentAnimationSound, {});
    if (const std::string* clip = GameState->UtilSys->GetSoundEffect(name))
        GameState->GameSound.PlayOneShot(*clip);
}

} // namespace ombrekin

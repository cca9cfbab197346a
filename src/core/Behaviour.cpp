/*
 * Plays the two sounds with which controls answer a press.
 */
#include "core/Behaviour.h"

#include "core/GameSystem.h"

namespace ombrekin {

void Behaviour::Click() const {
    GameState->GameSound.PlayOneShot("Click");
}

void Behaviour::Refuse() const {
    GameState->GameSound.PlayOneShot("Error");
}

} // namespace ombrekin

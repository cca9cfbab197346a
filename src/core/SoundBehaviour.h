#pragma once

#include "core/Behaviour.h"

namespace engine {
class Bindings;
}

namespace ombrekin {

/// Answers the sound events of the figures' clips.
class SoundBehaviour : public Behaviour {
public:
    using Behaviour::Behaviour;
    void Bind(engine::Bindings& bindings);

    void PlaySoundEffect();
};

} // namespace ombrekin

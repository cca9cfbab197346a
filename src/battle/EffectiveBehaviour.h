#pragma once

#include "core/Behaviour.h"

namespace engine {
class Bindings;
}

namespace ombrekin {

/// The side panel's pop-up of strengths and weaknesses.
class EffectiveBehaviour : public Behaviour {
public:
    using Behaviour::Behaviour;
    void Bind(engine::Bindings& bindings);

    void EffectiveInfo(bool Active);
};

} // namespace ombrekin

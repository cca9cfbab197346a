#pragma once

#include "core/Behaviour.h"

namespace engine {
class Bindings;
}

namespace ombrekin {

/// The button that shows the danger zone while it is held.
class DangerBehaviour : public Behaviour {
public:
    using Behaviour::Behaviour;
    void Bind(engine::Bindings& bindings);

    void DangerZone(bool Active);
};

} // namespace ombrekin

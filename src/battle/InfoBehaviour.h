#pragma once

#include "core/Behaviour.h"

namespace engine {
class Bindings;
}

namespace ombrekin {

/// Info mode and its attack forecast.
class InfoBehaviour : public Behaviour {
public:
    using Behaviour::Behaviour;
    void Bind(engine::Bindings& bindings);

    void Info();
    void CloseFakeAttack();
};

} // namespace ombrekin

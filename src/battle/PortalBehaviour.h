#pragma once

#include "core/Behaviour.h"

namespace engine {
class Bindings;
}

namespace ombrekin {

/// The town portal and its confirmation.
class PortalBehaviour : public Behaviour {
public:
    using Behaviour::Behaviour;
    void Bind(engine::Bindings& bindings);

    void Portal();
    void PortalGo();
    void PortalCancel();
};

} // namespace ombrekin

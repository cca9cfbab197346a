#pragma once

#include "core/Behaviour.h"

namespace engine {
class Bindings;
}

namespace ombrekin {

/// Opens and closes the list of statuses.
class BuffBehaviour : public Behaviour {
public:
    using Behaviour::Behaviour;
    void Bind(engine::Bindings& bindings);

    void OpenBuffMenu();
    void CloseBuffMenu();
};

} // namespace ombrekin

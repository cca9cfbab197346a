#pragma once

#include "core/Behaviour.h"

namespace engine {
class Bindings;
}

namespace ombrekin {

/// The side panel's pop-up of resistances.
class ResistanceInfoBehaviour : public Behaviour {
public:
    using Behaviour::Behaviour;
    void Bind(engine::Bindings& bindings);

    void ResistanceInfo(bool Active);
};

} // namespace ombrekin

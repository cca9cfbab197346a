#pragma once

#include "core/Behaviour.h"

namespace engine {
class Bindings;
}

namespace ombrekin {

/// Opens and closes the zone map.
class MapBehaviour : public Behaviour {
public:
    using Behaviour::Behaviour;
    void Bind(engine::Bindings& bindings);

    void Map();
    void CloseMap();
};

} // namespace ombrekin

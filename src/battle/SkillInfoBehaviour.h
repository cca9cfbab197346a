#pragma once

#include "core/Behaviour.h"

namespace engine {
class Bindings;
}

namespace ombrekin {

/// The side panel's pop-up that describes a skill.
class SkillInfoBehaviour : public Behaviour {
public:
    using Behaviour::Behaviour;
    void Bind(engine::Bindings& bindings);

    void SkillInfo(int SkillNum);
    void CloseSkillInfo();
};

} // namespace ombrekin

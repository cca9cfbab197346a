#pragma once

#include "core/Subsystem.h"

namespace ombrekin {

/// Acts for the monsters, and for the heroes in auto battle.
class AISystem : public Subsystem {
public:
    void AIThink();
    void AIAction();
    float PrioritySkill(int DefPos) const;
    bool PriorityApprentice(int DefPos) const;
};

} // namespace ombrekin

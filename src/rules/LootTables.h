#pragma once

#include "rules/Monsters.h"

namespace ombrekin {

/// What the variant that lives there drops. Its level grades the items; at level 0 its roster does.
DropNames DropsAt(MonsterLocation location, int monsterLevel);

} // namespace ombrekin

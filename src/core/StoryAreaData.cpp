/*
 * Starts ZoneData and Level off with fresh records at construction.
 */
#include "core/StoryAreaData.h"

#include "core/records/AreaData.h"
#include "core/records/CreateZoneData.h"

namespace ombrekin {

StoryAreaData::StoryAreaData() : ZoneData(Fresh<CreateZoneData>()), Level(Fresh<AreaData>()) {}

} // namespace ombrekin

/*
 * Answers questions about a zone number from the tables of zones, worlds and monsters: its number
 * by name, whether it can be launched, its recipe and its monsters. WorldOf and SideAreaOf place
 * the number first; a number past the last world counts as a hidden side area and has no world to
 * read from.
 */
#include "world/Campaign.h"

#include "rules/Table.h"
#include "world/Rosters.h"
#include "world/Worlds.h"
#include "world/Zones.h"

namespace ombrekin {
namespace {

constexpr int BossLevelBonus = 3;
/// The ground of Sky City, and of the hidden side areas, which lie in no world and are numbered after it.
constexpr std::string_view OutlyingTileSet = "Forest";
constexpr int LastOpenSideArea = 21;

/// The world whose page shows the zone; null for a hidden side area.
const WorldEntry* WorldOf(int zoneNumber) {
    for (const WorldEntry& world : Worlds) {
        // The first match wins, so this relies on the worlds standing in ascending order of their
        // zones.
        if (zoneNumber <= world.SideZone(world.SideCount))
            return &world;
    }
    return nullptr;
}

/// 0 for a campaign zone.
int SideAreaOf(int zoneNumber) {
    const WorldEntry* world = WorldOf(zoneNumber);
    if (world == nullptr)
        return LastOpenSideArea + zoneNumber - SkyCityZone;
    const int place = zoneNumber - world->SideZone(0);
    // The second side zone of a world whose `SideOffset` is 3 is side area 5. A place of 0 or less
    // is a campaign zone.
    return place > 0 ? world->SideOffset + place : 0;
}

} // namespace

int ZoneNumberOf(std::string_view levelName) {
    if (const ZoneEntry* zone = FindByName(Zones, levelName))
        return zone->Number;
    if (levelName == "Tutorial")
        return TutorialZone;
    return levelName == "Sky City Completed" ? CampaignComplete : 0;
}

bool CanLaunch(int zoneNumber) {
    // The tutorial is let through without a look in the table.
    return zoneNumber == TutorialZone || FindZone(zoneNumber) != nullptr;
}

CreateZoneData RecipeOf(int zoneNumber) {
    CreateZoneData recipe;
    const ZoneEntry* zone = FindZone(zoneNumber);
    if (zone == nullptr)
        return recipe;
    // The number is compared first because WorldOf gives null for hidden side areas.
    recipe.TileSet = zoneNumber >= SkyCityZone ? OutlyingTileSet : WorldOf(zoneNumber)->TileSet;
    recipe.EntranceOn = NameOf(zone->EntranceOn);
    recipe.ExitOn = NameOf(zone->Main.On);
    recipe.ExitProgress = zone->Main.Progress;
    recipe.Side1ExitOn = NameOf(zone->Side1.On);
    recipe.Side1Progress = zone->Side1.Progress;
    recipe.Side1Hidden = zone->Side1.Hidden;
    recipe.Side2ExitOn = NameOf(zone->Side2.On);
    recipe.Side2Progress = zone->Side2.Progress;
    recipe.Side2Hidden = zone->Side2.Hidden;
    recipe.MonsterLevel = zone->MonsterLevel;
    // Without a boss both fields keep their defaults. With one, monsters of level 10 come with a
    // boss of level 13.
    if (!zone->Boss.empty()) {
        recipe.BossName = zone->Boss;
        recipe.BossLevel = zone->MonsterLevel + BossLevelBonus;
    }
    return recipe;
}

std::array<std::string_view, 3> MonstersOf(int zoneNumber) {
    const WorldEntry* world = WorldOf(zoneNumber);
    const int sideArea = SideAreaOf(zoneNumber);
    const auto kind = [&](int which) {
        // Where `world` is null the side area is not 0, so the branch that reads the world is not
        // taken.
        return sideArea != 0 ? SideMonster(sideArea, which)
                             : RosterMonster(world->Act, world->Map, zoneNumber - world->ZoneOffset, which);
    };
    return {kind(1), kind(2), kind(3)};
}

} // namespace ombrekin

/*
 * Sets up the world map for the world that the account is in: its picture, its title and a button
 * for each zone and side area. SetWorld takes counts and zone numbers from the WorldEntry, and
 * looks and positions from the MapPage at the same index, so Pages has to keep the order of
 * Worlds. PlaceButtons then applies them to the scene objects.
 */
#include "core/GameSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "engine/Text.h"
#include "world/Worlds.h"
#include "world/Zones.h"

#include <span>

namespace ombrekin {
namespace {

/// The positions are the map panel's own, and lie along the road in each picture.
struct MapPage {
    std::string_view Picture;
    std::string_view Title;
    engine::Vec2 TitleAt;
    // The sprite for the buttons of the page, except that of the Sky City zone, which shows a
    // cloud.
    std::string_view Icon;
    // Filled from the front, in the order of the places. Where a world has fewer zones than this,
    // the remaining entries are never read, as their buttons are hidden.
    std::array<engine::Vec2, MaxWorldZones> ZonesAt;
    std::array<engine::Vec2, MaxWorldSideAreas> SideAreasAt;
};

// clang-format off
constexpr std::array<MapPage, Worlds.size()> Pages{{
    {"Swamp", "Act I - The Swamp", {461, -710}, "Tree",
     {{{-403, 595}, {-292, 843}, {26, 843}, {350, 825}, {400, 499},
       {316, 238}, {-124, 38}, {-422, -215}, {-154, -415}, {-49, -663}}},
     {{{-222, 361}, {422, -38}, {240, -490}}}},
    {"Sands", "Act I - The Desert", {-106, 357}, "Cactus",
     {{{-420, -636}, {-68, -614}, {330, -511}, {91, -239}, {-284, -125},
       {34, 102}, {409, 273}, {227, 591}}},
     {{{-432, -364}, {432, -136}, {-352, 602}}}},
    {"Desert", "Act II - The Canyon", {-143, 753}, "Palm",
     {{{409, -636}, {34, -580}, {-364, -443}, {-114, -170}, {295, -68},
       {23, 205}, {-364, 341}, {0, 545}}},
     {{{386, -352}, {-443, 45}, {398, 341}}}},
    {"Infernal", "Act II - Infernal Wastes", {-143, 806}, "Autumn",
     {{{-398, -625}, {0, -534}, {364, -330}, {23, -102}, {-364, 68},
       {-80, 307}, {261, 500}}},
     {{{-386, -273}, {398, 114}}}},
    {"coldmountain", "Act III - Cold Mountains", {-148, 412}, "Xmas",
     {{{-420, -648}, {-45, -636}, {364, -557}, {170, -295}, {-205, -307},
       {-420, -34}, {-45, 11}, {352, 114}, {364, 409}, {68, 625}}},
     {{{443, -182}, {-386, 250}}}},
    {"IcePalace", "Act III - Icy Palace", {442, 244}, "Sparce",
     {{{386, -648}, {11, -636}, {-375, -545}, {-239, -261}, {136, -284},
       {409, -57}, {34, 34}, {-330, 125}, {-273, 409}, {23, 500}}},
     {{{443, -364}, {364, 500}}}},
    {"FireTemple", "Act IV - Fire Temple", {-150, 800}, "Fluffy Tree",
     {{{-398, -648}, {-23, -648}, {364, -568}, {273, -273}, {-91, -295},
       {-409, -114}, {-136, 91}, {250, 45}, {398, 330}, {57, 455}}},
     {}},
    {"Hill", "Act IV - The Plains", {-150, 850}, "Green Tree",
     {{{-386, -636}, {0, -545}, {352, -352}, {23, -148}, {-364, -11},
       {-91, 227}, {295, 295}, {91, 580}}},
     {{{409, -648}, {409, -11}, {-398, 489}}}},
    {"Badlands", "Act V - The Badlands", {350, -750}, "Bush",
     {{{-420, -625}, {-45, -511}, {330, -352}, {0, -136}, {-375, 11},
       {-45, 216}, {352, 273}, {136, 545}}},
     {{{-398, -307}, {409, -45}, {-386, 432}}}},
    {"TheEnd", "Act V - The Abyss", {-150, 850}, "Tall Tree",
     {{{-398, -648}, {-11, -625}, {375, -511}, {114, -261}, {-284, -250},
       {-409, 57}, {-34, 68}, {364, 68}, {182, 364}, {330, 693}}},
     {}},
}};
// clang-format on

/// Shows `count` buttons for the zones that follow `zoneOffset`, and hides the rest.
void PlaceButtons(const UtilSystem& util, std::string_view stem, std::span<const engine::Vec2> positions, int count,
                  int zoneOffset, std::string_view icon) {
    // Runs over all positions and not just up to count, because the same buttons serve every
    // world. After a world with ten zones, one with seven has to hide buttons 8 to 10 again.
    for (int place = 1; place <= std::ssize(positions); ++place) {
        engine::SceneObject& button = util.GetTownObjByName(engine::Numbered(stem, place));
        button.SetActive(place <= count);
        if (place <= count) {
            // The number has to be in the zone catalogue, as the result is dereferenced at once.
            // In the second world, whose offset is 14, place 3 is zone 17.
            const ZoneEntry& zone = *FindZone(zoneOffset + place);
            button.Position = positions[place - 1];
            // The button's children are taken by position: the first carries the icon, the second
            // the name.
            button.Child(0).SetSprite(util.GetMapSpriteByName(zone.Number == SkyCityZone ? "Cloud" : icon));
            button.Child(1).SetText(zone.Name);
        }
    }
}

} // namespace

void StoryAreaData::SetWorld() {
    const int number = GameState->AccountData->WorldNumber;
    const WorldEntry* world = FindWorld(number);
    // With a WorldNumber outside 1 to 10 the map stays as it was.
    if (world == nullptr)
        return;
    const UtilSystem& util = *GameState->UtilSys;
    // FindWorld has let only 1 to 10 through, and Pages is sized by Worlds, so the index is within
    // range.
    const MapPage& page = Pages[number - 1];

    util.GetTownObjByName("WorldMap").SetSprite(util.GetMapSpriteByName(page.Picture));
    engine::SceneObject& title = util.GetTownObjByName("WorldTitle");
    title.Position = page.TitleAt;
    title.SetText(page.Title);

    // Place 0 gives the number just before the first zone, since PlaceButtons counts from 1. For
    // the first world that is 1, so its buttons stand for zones 2 to 11; its side areas start
    // after 11 and are zones 12 to 14.
    PlaceButtons(util, "Level", page.ZonesAt, world->ZoneCount, world->Zone(0), page.Icon);
    PlaceButtons(util, "Side", page.SideAreasAt, world->SideCount, world->SideZone(0), page.Icon);
}

} // namespace ombrekin

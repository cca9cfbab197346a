#include "world/Rosters.h"

#include "rules/Monsters.h"
#include "world/Worlds.h"

#include <algorithm>
#include <cmath>

namespace ombrekin {
namespace {

constexpr int KindsPerZone = 3;
constexpr int FinalBossCount = 2;

} // namespace

std::string_view RosterMonster(int act, int map, int place, int which) {
    const int roster = MonsterLocation{act, map, which}.Roster();
    const WorldEntry* world = FindWorld(roster);
    if (world == nullptr)
        return {};
    // A roster has eight groups. Where ten zones share them, the first two take the same one, as do the last two.
    const int group = world->ZoneCount == MaxWorldZones && place > 1 ? place - 1 : place;
    const int slot = which + std::min(KindsPerZone * (group - 1), RosterSize - KindsPerZone);
    return slot >= 1 && slot <= RosterSize ? NumberedMonster(RosterSize * (roster - 1) + slot) : "";
}

std::string_view SideMonster(int sideArea, int which) {
    // Each side area starts one further along the side monsters, repeated often enough to reach it.
    const int repeats = static_cast<int>(std::ceil((sideArea + 3) / 4.0)) + 1;
    const int index = std::max(sideArea - 1, 0) + which - 1;
    const bool listed = which >= 1 && index < repeats * SideMonsterCount;
    return listed ? SpecialMonsters()[index % SideMonsterCount].Name : "";
}

std::string_view NumberedMonster(int number) {
    if (number < 1 || number > MonsterCount(true))
        return {};
    auto index = static_cast<std::size_t>(number - 1);
    if (index < MonsterVariants().size())
        return MonsterVariants()[index].Name;
    index -= MonsterVariants().size();
    if (index < SpecialMonsters().size())
        return SpecialMonsters()[index].Name;
    return Bosses()[index - SpecialMonsters().size()].Name;
}

int MonsterCount(bool withFinalBosses) {
    const auto all = static_cast<int>(MonsterVariants().size() + SpecialMonsters().size() + Bosses().size());
    return withFinalBosses ? all : all - FinalBossCount;
}

std::string_view DrawMonster(bool withFinalBosses, engine::Random& random) {
    return NumberedMonster(random.Between(1, MonsterCount(withFinalBosses)));
}

} // namespace ombrekin

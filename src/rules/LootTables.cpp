#include "rules/LootTables.h"

#include "core/StoryAreaData.h"
#include "items/Gems.h"
#include "rules/Drops.h"
#include "rules/Equipment.h"

#include <algorithm>
#include <span>

namespace ombrekin {
namespace {

/// One for each drop tier.
constexpr std::array<std::string_view, DropTiers> DropCategories{"Currency", "Armor", "Weapon", "Shard", "Examine"};

} // namespace

DropNames DropsAt(MonsterLocation location, int monsterLevel) {
    const int grade =
        std::clamp(monsterLevel == 0 ? location.Roster() : monsterLevel / LevelsPerGrade + 1, 1, TopGrade);
    const int place = location.Roster() + location.Slot;
    const auto pick = [place](const auto& list) { return list[static_cast<std::size_t>(place) % list.size()]; };
    const std::span kinds{EquipmentKinds};
    return {
        pick(DroppedCurrencies),
        EquipmentName(pick(kinds.subspan(WeaponKindCount)), grade),
        EquipmentName(pick(kinds.first(WeaponKindCount)), grade),
        pick(AllGemKinds()).Name,
        EquipmentName(pick(kinds), std::min(grade + 1, TopGrade)),
    };
}

int StoryAreaData::GetMonsterLocation(std::string_view MonsterName, std::string_view Type) {
    const MonsterLocation location = LocateMonster(MonsterName).value_or(MonsterLocation{});
    if (Type == "Act")
        return location.Act;
    if (Type == "Map")
        return location.Map;
    return Type == "Monster24" ? location.Slot : 0;
}

std::string StoryAreaData::GetDrop(int Act, int Map, int Monster24, std::string_view Type, int EnemyLevel) {
    const auto category = std::ranges::find(DropCategories, Type);
    if (category == DropCategories.end())
        return {};
    return std::string(DropsAt({Act, Map, Monster24}, EnemyLevel)[category - DropCategories.begin()]);
}

std::string StoryAreaData::SpecifyItem(std::string_view Type, int Grade) {
    return std::string(EquipmentName(Type, Grade));
}

int StoryAreaData::LevelToItemGrade(int Level, int Lower) {
    return GradeForHeroLevel(Level, Lower);
}

} // namespace ombrekin

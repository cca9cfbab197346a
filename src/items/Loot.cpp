/*
 * Rolls what the player finds, first a category and then a name from it. RollLootCategory picks
 * the category by hero level, and RollLoot turns it into a name, with equipment left to
 * RollEquipment. RollTreasure skips the categories and picks equipment directly.
 */
#include "items/Loot.h"

#include "core/GameSystem.h"
#include "items/Gems.h"
#include "rules/Equipment.h"

#include <algorithm>
#include <array>

namespace ombrekin {
namespace {

struct LootBand {
    int LowestRoll;
    std::string_view Category;
};

// Must run from the highest roll to the lowest, since the first row reached wins, and must end at
// 1 so that the lowest roll still finds a row.
constexpr auto LootBands = std::to_array<LootBand>({
    {99, "Weapon Enchant Scroll"},
    {96, "Armor Enchant Scroll"},
    {81, "Shard"},
    {41, "Item"},
    {1, "Currency"},
});

constexpr auto LootCurrencies = std::to_array<std::string_view>({"Gold", "Wood", "Stone", "Iron"});
constexpr auto LootKinds = std::to_array<std::string_view>(
    {"Axe", "Sword", "Shield", "Bow", "Staff", "Dagger", "Hammer", "Helm", "Armor", "Pants", "Boots", "Gloves"});

std::string_view RollEquipment(int topGrade, engine::Random& random) {
    constexpr int kinds = LootKinds.size();
    // One roll decides both kind and grade. With 12 kinds, 29 leaves a remainder of 5, the dagger,
    // and 29 / 12 + 1 makes it grade 3.
    const int roll = random.Range(0, kinds * topGrade);
    return EquipmentName(LootKinds.at(roll % kinds), roll / kinds + 1);
}

} // namespace

std::string_view RollLootCategory(int level, engine::Random& random) {
    // Ten levels below the cap, a 95 counts as 85 and gives a shard. Without the floor of 1, low
    // heroes could roll below the last row.
    const int roll = std::max(1, random.Between(1, 100) + level - GameSystem::MaxLevel);
    return std::ranges::find_if(LootBands, [roll](auto band) { return roll >= band.LowestRoll; })->Category;
}

std::string_view RollLoot(std::string_view category, int level, engine::Random& random) {
    if (category == "Gem" || category == "Shard")
        return RandomGemKind(random).Name;
    if (category == "Currency")
        return random.Pick(LootCurrencies);
    if (category == "Item")
        return RollEquipment(GradeForHeroLevel(level, 0), random);
    return {};
}

std::string_view RollTreasure(int level, engine::Random& random) {
    // The grade is fixed by level, with just the kind left to chance, and is held at the top
    // grade.
    return EquipmentName(random.Pick(EquipmentKinds), std::min(GradeForHeroLevel(level, -1), TopGrade));
}

} // namespace ombrekin

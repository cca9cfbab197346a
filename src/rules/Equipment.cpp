/*
 * Translates between equipment kinds with grades and the names of items, and picks the grade that
 * suits a hero's level. One table serves both directions: EquipmentName goes from kind and grade
 * to name, FindEquipment from name back to type and grade. Ring and Necklace are handled apart,
 * since they have no line in the table, and FindEquipment does not know them.
 */
#include "rules/Equipment.h"

#include "core/records/Slots.h"
#include "rules/Table.h"

#include <algorithm>

namespace ombrekin {
namespace {

/// The items of one kind through all grades. Jewellery has no grades, and so no line.
struct EquipmentLine {
    /// One of EquipmentKinds.
    std::string_view Name;
    /// What its items store as their type; only the kind "Armor" differs, whose items are of type "Chest".
    std::string_view ItemType;
    // Grade 1 is at index 0.
    std::array<std::string_view, TopGrade> Grades;
};

constexpr EquipmentLine Lines[] = {
    {"Sword",
     "Sword",
     {"Shortsword", "Longsword", "Gladius", "Falchion", "Scimitar", "Greatsword", "Ancient Sword", "Excalibur"}},
    {"Axe", "Axe", {"Axe", "Hatchet", "Steel Axe", "Battle Axe", "Tomahawk", "Assault Axe", "Viking Axe", "Halberd"}},
    {"Dagger",
     "Dagger",
     {"Knife", "Molten Dagger", "Stiletto", "Dirk", "Silver Dagger", "Poison Dagger", "Main Gauche", "Mythril Knife"}},
    {"Bow",
     "Bow",
     {"Shortbow", "Longbow", "Scout Bow", "Battle Bow", "Hunter Bow", "Greatbow", "Rune Bow", "Elven Bow"}},
    {"Staff",
     "Staff",
     {"Stick", "Cane", "Rod", "Weathered Staff", "Scepter", "Skull Staff", "Rune Staff", "Elder Staff"}},
    {"Hammer", "Hammer", {"Cudgel", "Club", "Troll Club", "Hammer", "Mallet", "Maul", "Sledgehammer", "Mace"}},
    {"Armor",
     "Chest",
     {"Cloth Armor", "Leather Armor", "Chain Armor", "Dark Armor", "Bronze Armor", "Iron Armor", "Full Plate Armor",
      "Crystal Armor"}},
    {"Pants",
     "Pants",
     {"Cloth Pants", "Leather Pants", "Chain Pants", "Dark Pants", "Bronze Pants", "Iron Pants", "Full Plate Pants",
      "Crystal Pants"}},
    {"Helm",
     "Helm",
     {"Cloth Helm", "Leather Helm", "Chain Helm", "Dark Helm", "Bronze Helm", "Iron Helm", "Full Plate Helm",
      "Crystal Helm"}},
    {"Boots",
     "Boots",
     {"Cloth Boots", "Leather Boots", "Chain Boots", "Dark Boots", "Bronze Boots", "Iron Boots", "Full Plate Boots",
      "Crystal Boots"}},
    {"Gloves",
     "Gloves",
     {"Cloth Gloves", "Leather Gloves", "Chain Gloves", "Dark Gloves", "Bronze Gloves", "Iron Gloves",
      "Full Plate Gloves", "Crystal Gloves"}},
    {"Shield",
     "Shield",
     {"Wooden Shield", "Buckler", "Heater Shield", "Round Shield", "Reinforced Shield", "Kite Shield",
      "Tortoise Shield", "Aegis Shield"}},
};

} // namespace

// Takes the kind, not the stored item type: body armour is found as "Armor", while "Chest" gives
// an empty name.
std::string_view EquipmentName(std::string_view kind, int grade) {
    if (kind == "Ring")
        return "Ring";
    if (kind == "Necklace")
        return "Necklace";
    const EquipmentLine* line = FindByName(Lines, kind);
    return line && grade >= 1 && grade <= TopGrade ? line->Grades[grade - 1] : "";
}

// Returns the first match, so an item name must be unique across the lines. A name may equal its
// kind: "Hammer" is the hammer of grade 4, and "Axe" the axe of grade 1.
std::optional<GradedEquipment> FindEquipment(std::string_view itemName) {
    for (const EquipmentLine& line : Lines) {
        for (int grade = 1; grade <= TopGrade; ++grade) {
            if (line.Grades[grade - 1] == itemName)
                return GradedEquipment{line.ItemType, grade};
        }
    }
    return std::nullopt;
}

int GradeForHeroLevel(int level, int lower) {
    // At the cap and up to level 5 the result ignores `lower`.
    if (level == LevelCap)
        return TopGrade;
    if (level <= LevelsPerGrade)
        return 1;
    // Levels 6 to 10 give 2, and 11 to 15 give 3; level 12 with a `lower` of 1 gives 2. The limit
    // applies before the subtraction, so a high level with a `lower` of 1 gets 7. At levels 6 to
    // 10 a `lower` of 2 gives 0, for which EquipmentName has no graded name.
    return std::min((level - 1) / LevelsPerGrade + 1, TopGrade) - lower;
}

} // namespace ombrekin

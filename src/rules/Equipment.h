#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace ombrekin {

inline constexpr int TopGrade = 8;
inline constexpr int LevelsPerGrade = 5;

/// What loot picks from: the weapons first, then armour, then jewellery. The order decides who drops what.
inline constexpr std::array<std::string_view, 14> EquipmentKinds{"Sword",  "Axe",    "Dagger",   "Bow",  "Staff",
                                                                 "Hammer", "Armor",  "Pants",    "Helm", "Boots",
                                                                 "Gloves", "Shield", "Necklace", "Ring"};
inline constexpr std::size_t WeaponKindCount = 6;

struct GradedEquipment {
    std::string_view ItemType;
    int Grade;
};

/// Empty for an unknown kind or grade. Jewellery is named after its kind at any grade.
std::string_view EquipmentName(std::string_view kind, int grade);

/// The type and grade of a weapon or a piece of armour.
std::optional<GradedEquipment> FindEquipment(std::string_view itemName);

/// The grade that suits a hero of `level`, less `lower` where it is neither a beginner nor at the level cap.
/// With a negative `lower` the result can pass TopGrade.
int GradeForHeroLevel(int level, int lower);

} // namespace ombrekin

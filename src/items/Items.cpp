/*
 * Makes items from their names and sorts item types into weapons, armour and jewellery. MakeItem
 * strips the seal from the name, then decides by the plain name which kind of item to build and
 * what to roll for it. The type checks all read the GearTypes table, so a new wearable type needs
 * a row there. GradeOfItem reads the same kinds of name without rolling anything.
 */
#include "items/Items.h"

#include "core/records/ItemData.h"
#include "engine/Text.h"
#include "items/Gems.h"
#include "items/ItemValues.h"
#include "rules/Equipment.h"
#include "rules/Table.h"

#include <algorithm>
#include <array>

namespace ombrekin {
namespace {

using enum GearType::Group;

// The last three columns are bonus, damage type and projectile, and may be left out. Filling in a
// projectile makes a weapon count as not one-handed, as for the bow and the staff.
constexpr auto GearTypes = std::to_array<GearType>({
    {"Axe", Weapon, WeaponSlot, "Damage", "Axe"},
    {"Sword", Weapon, WeaponSlot, "Defense", "Sword"},
    {"Dagger", Weapon, WeaponSlot, "Critical", "Dagger"},
    {"Hammer", Weapon, WeaponSlot, "Health", "Hammer"},
    {"Bow", Weapon, WeaponSlot, "Dodge", "Projectile", "Arrow"},
    {"Staff", Weapon, WeaponSlot, "Spell Damage", "Staff", "Fireball"},
    {"Shield", Armor, OffhandSlot},
    {"Helm", Armor, HelmSlot},
    {"Chest", Armor, ChestSlot},
    {"Pants", Armor, PantsSlot},
    {"Boots", Armor, BootsSlot},
    {"Gloves", Armor, GlovesSlot},
    {"Necklace", Jewellery, NecklaceSlot},
    {"Ring", Jewellery, FirstRingSlot},
});

bool IsOfGroup(std::string_view itemType, GearType::Group group) {
    const GearType* type = FindGearType(itemType);
    return type && type->Category == group;
}

struct SealedName {
    std::string Name;
    int Seal = 0;
};

// Takes the seal's word and the space after it out of the name: "Mythic Dirk" becomes "Dirk" with
// seal 2. A name without a seal comes back unchanged with seal 0.
SealedName SplitSeal(std::string_view name) {
    // The scrolls that bestow a seal are named after it, but bear none.
    if (engine::Contains(name, ScrollItem))
        return {std::string(name)};
    if (engine::Contains(name, "Legendary"))
        return {engine::ReplaceAll(name, "Legendary ", ""), 1};
    if (engine::Contains(name, "Mythic"))
        return {engine::ReplaceAll(name, "Mythic ", ""), 2};
    return {std::string(name)};
}

void MakeJewellery(ItemData& item, engine::Random& random) {
    // Jewellery has no grade in its name, so it rolls as the top grade and gets one socket at the
    // least. Its innate value isn't rolled.
    item.MaxSockets = std::max(1, RollSockets(TopGrade, false, random));
}

void MakeEquipment(ItemData& item, engine::Random& random) {
    // Looks up the plain name, so the seal must be gone by now. An unknown name gives an empty
    // type and grade 0, and so no bonus.
    const auto [type, grade] = FindEquipment(item.ItemName).value_or(GradedEquipment{"", 0});
    item.ItemType = type;
    if (const GearType* gear = FindGearType(type))
        item.Bonus = gear->Bonus;
    item.MaxSockets = RollSockets(grade, false, random);
    item.InnateAttribute = InnateValueAs(type, RollInnateValue(grade, false, random));
    // Comes last because FinalValue reads the innate value set just above and the seal set by
    // MakeItem.
    item.Attribute = FinalValue(item);
}

} // namespace

const GearType* FindGearType(std::string_view itemType) {
    return FindByName(GearTypes, itemType);
}

bool IsWeapon(std::string_view itemType) {
    return IsOfGroup(itemType, Weapon);
}

bool IsOneHanded(std::string_view itemType) {
    // The lookup can't be null here, since IsWeapon has already found the type.
    return IsWeapon(itemType) && FindGearType(itemType)->Projectile.empty();
}

bool IsArmor(std::string_view itemType) {
    return IsOfGroup(itemType, Armor);
}

bool IsJewellery(std::string_view itemType) {
    return IsOfGroup(itemType, Jewellery);
}

bool IsWeaponOrArmor(const ItemData& item) {
    return IsWeapon(item.ItemType) || IsArmor(item.ItemType);
}

bool IsGemOrShard(const ItemData& item) {
    return item.ItemName == GemItem || item.ItemName == ShardItem;
}

Ref<ItemData> MakeItem(std::string_view name, bool asGem, engine::Random& random) {
    const auto [plainName, seal] = SplitSeal(name);
    Ref<ItemData> item = Fresh<ItemData>();
    item->SealData = seal;
    // Both fields start as the plain name. Gems, shards, scrolls and bags then replace ItemName
    // alone, so "Mana" ends as a "Shard" of type "Mana", while a ring keeps "Ring" in both.
    item->ItemName = item->ItemType = plainName;

    if (IsGemKind(plainName)) {
        item->ItemName = asGem ? GemItem : ShardItem;
        item->Efficiency = RollShardEfficiency(random);
    } else if (engine::Contains(plainName, ScrollItem)) {
        item->ItemName = ScrollItem;
    } else if (plainName == ItemBag || plainName == ShardBag) {
        item->ItemName = BagItem;
    } else if (IsJewellery(plainName)) {
        MakeJewellery(*item, random);
    } else {
        // Whatever no earlier branch claimed is taken for equipment, so a new kind of item needs
        // its own branch before this one.
        MakeEquipment(*item, random);
    }
    return item;
}

int GradeOfItem(std::string_view name) {
    // The seal doesn't count toward the grade: "Mythic Dirk" has the grade of "Dirk".
    const std::string plainName = SplitSeal(name).Name;
    if (IsJewellery(plainName))
        return TopGrade;
    const auto equipment = FindEquipment(plainName);
    return equipment ? equipment->Grade : 0;
}

std::string DisplayName(const ItemData& item) {
    if (IsGemOrShard(item))
        return item.ItemName + " of " + item.ItemType;
    // Scrolls and bags keep their whole name in ItemType, so it needs no prefix.
    return item.ItemName == ScrollItem || item.ItemName == BagItem ? item.ItemType : item.ItemName;
}

} // namespace ombrekin

#pragma once

#include "core/records/Ref.h"
#include "engine/Random.h"

#include <string>
#include <string_view>

namespace ombrekin {

struct ItemData;

// What is not equipment has one of these as its ItemName, and says in its ItemType which one it is.
inline constexpr std::string_view GemItem = "Gem";
inline constexpr std::string_view ShardItem = "Shard";
inline constexpr std::string_view ScrollItem = "Scroll";
inline constexpr std::string_view BagItem = "Bag";

inline constexpr std::string_view ItemBag = "Item Bag";
inline constexpr std::string_view ShardBag = "Shard Bag";

/// What the items of one ItemType that can be worn have in common.
struct GearType {
    enum class Group { Weapon, Armor, Jewellery };

    std::string_view Name;
    Group Category;
    /// The equipment slot it goes to, unless it is a second ring or a second weapon.
    int Slot;
    /// The stat that a weapon raises.
    std::string_view Bonus = {};
    std::string_view DamageType = {};
    /// What a ranged weapon shoots. Those that shoot nothing are one-handed.
    std::string_view Projectile = {};
};

/// Null for a type that can't be worn.
const GearType* FindGearType(std::string_view itemType);
bool IsWeapon(std::string_view itemType);
bool IsOneHanded(std::string_view itemType);
/// Shields are armour too.
bool IsArmor(std::string_view itemType);
bool IsJewellery(std::string_view itemType);
bool IsWeaponOrArmor(const ItemData& item);
bool IsGemOrShard(const ItemData& item);

/// The item that a name stands for, with its sockets, value or efficiency rolled. The name may carry a seal, as
/// "Mythic Dirk" does. The name of a gem kind makes a shard, or with `asGem` a gem.
Ref<ItemData> MakeItem(std::string_view name, bool asGem, engine::Random& random);

/// 1..8 for equipment, 0 for anything else.
int GradeOfItem(std::string_view name);

/// "Dirk", "Shard of Mana", "Scroll of Sockets", "Item Bag".
std::string DisplayName(const ItemData& item);

} // namespace ombrekin

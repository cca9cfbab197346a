/*
 * Decides where an item is worn and keeps the hero's way of fighting in step with the weapon. Wear
 * and TakeOff hand back what leaves the slot and never touch the bags, so the caller must stow the
 * result. An empty slot holds a blank item and not a null, which is why the checks here
 * dereference every slot freely.
 */
#include "items/Gear.h"

#include "core/Combatant.h"
#include "core/records/CharacterData.h"
#include "core/records/ItemData.h"
#include "items/Items.h"
#include "items/Loadout.h"

#include <algorithm>
#include <utility>

namespace ombrekin {
namespace {

// With one ring on, a second goes to the free ring slot; with both on, the first is replaced. A
// one-handed weapon goes to the offhand only if the first weapon is one-handed too, the offhand is
// empty and DualWield is equipped.
int SlotFor(const CharacterData& hero, const GearType& type) {
    const auto& worn = hero.EquippedItems;
    if (type.Slot == FirstRingSlot && !worn[FirstRingSlot]->IsBlank() && worn[SecondRingSlot]->IsBlank())
        return SecondRingSlot;
    const bool fitsOffhand = IsOneHanded(type.Name) && IsOneHanded(worn[WeaponSlot]->ItemType) &&
                             worn[OffhandSlot]->IsBlank() && HasSkillEquipped(hero, DualWield);
    return fitsOffhand ? OffhandSlot : type.Slot;
}

void FightWith(CharacterData& hero, const GearType& weapon) {
    hero.DamageType = weapon.DamageType;
    hero.AttackRange = weapon.Projectile.empty() ? MeleeRange : ShootingRange;
    if (!weapon.Projectile.empty())
        hero.ProjectileName = weapon.Projectile;
}

} // namespace

Ref<ItemData> Wear(CharacterData& hero, Ref<ItemData> item) {
    const GearType* type = FindGearType(item->ItemType);
    if (!type)
        return item;
    if (IsWeapon(type->Name))
        FightWith(hero, *type);
    return std::exchange(hero.EquippedItems[SlotFor(hero, *type)], std::move(item));
}

Ref<ItemData> TakeOff(CharacterData& hero, int slot) {
    if (slot == WeaponSlot) {
        hero.DamageType = "Fist";
        hero.AttackRange = MeleeRange;
    }
    return std::exchange(hero.EquippedItems.at(slot), Fresh<ItemData>());
}

bool HasOffhandWeapon(const CharacterData& hero) {
    return IsOneHanded(hero.EquippedItems[OffhandSlot]->ItemType);
}

bool MustDropOffhand(const CharacterData& hero) {
    return HasOffhandWeapon(hero) && !IsOneHanded(hero.EquippedItems[WeaponSlot]->ItemType);
}

bool IsFullyEquipped(const CharacterData& hero) {
    return std::ranges::none_of(hero.EquippedItems.begin() + 1, hero.EquippedItems.end(), &ItemData::IsBlank);
}

// The first slot of the same type counts: with two rings of 12 and 20 the result is 12. A weapon
// of a type that isn't worn is measured against whatever is in the weapon slot.
int WornValue(const CharacterData& hero, std::string_view itemType) {
    for (int slot = 1; slot <= EquipmentSlots; ++slot) {
        if (hero.EquippedItems[slot]->ItemType == itemType)
            return hero.EquippedItems[slot]->Attribute;
    }
    return IsWeapon(itemType) ? hero.EquippedItems[WeaponSlot]->Attribute : 0;
}

} // namespace ombrekin

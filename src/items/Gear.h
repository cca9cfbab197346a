#pragma once

#include "core/records/Ref.h"

#include <string_view>

namespace ombrekin {

struct CharacterData;
struct ItemData;

/// Puts the item on and gives back what it displaces, which may be a blank. What can't be worn comes back itself.
Ref<ItemData> Wear(CharacterData& hero, Ref<ItemData> item);
/// Empties an equipment slot. A hero who gives up the weapon fights with fists.
Ref<ItemData> TakeOff(CharacterData& hero, int slot);

bool HasOffhandWeapon(const CharacterData& hero);
/// A second weapon can only be held beside a one-handed first.
bool MustDropOffhand(const CharacterData& hero);
bool IsFullyEquipped(const CharacterData& hero);

/// The value of the worn item that one of `itemType` is measured against; 0 when there is none.
int WornValue(const CharacterData& hero, std::string_view itemType);

} // namespace ombrekin

#pragma once

#include "core/records/Ref.h"

#include <vector>

namespace ombrekin {

struct ItemData;

/// The inventory or the bank: slots from 1, the used ones first.
using ItemSlots = std::vector<Ref<ItemData>>;

/// The index of a slot of a bag or of a bank tab, both counted from 1.
int BagIndex(int bag, int slot);

/// 0 when every slot is used.
int FirstFreeSlot(const ItemSlots& items);
/// 0 when none is used.
int LastUsedSlot(const ItemSlots& items);

/// Puts the item into the first free slot. False when there is none.
bool Stow(ItemSlots& items, Ref<ItemData> item);
/// Takes the item out; those after it move up.
Ref<ItemData> TakeOut(ItemSlots& items, int index);
/// Closes the gaps, keeping the order.
void Pack(ItemSlots& items);

} // namespace ombrekin

/*
 * Finds, fills and empties slots in a vector whose entry 0 is no slot, which frees 0 to mean
 * "none". Callers must pass a vector that has that entry. Taking out and packing both keep its
 * size, by adding fresh records at the end.
 */
#include "items/Bags.h"

#include "core/GameSystem.h"
#include "core/records/ItemData.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace ombrekin {

int BagIndex(int bag, int slot) {
    // Bag 1, slot 3 is index 3; bag 2 starts at ItemsPerBag + 1.
    return (bag - 1) * GameSystem::ItemsPerBag + slot;
}

int FirstFreeSlot(const ItemSlots& items) {
    const auto slot = std::ranges::find_if(items.begin() + 1, items.end(), &ItemData::IsBlank);
    return slot == items.end() ? 0 : static_cast<int>(slot - items.begin());
}

int LastUsedSlot(const ItemSlots& items) {
    int index = static_cast<int>(items.size()) - 1;
    while (index > 0 && items[index]->IsBlank())
        --index;
    return index;
}

// The item is taken by value, so one moved in is gone when this returns false.
bool Stow(ItemSlots& items, Ref<ItemData> item) {
    const int index = FirstFreeSlot(items);
    if (index != 0)
        items[index] = std::move(item);
    return index != 0;
}

Ref<ItemData> TakeOut(ItemSlots& items, int index) {
    // at() throws for an index past the end, before anything has changed.
    Ref<ItemData> item = items.at(index);
    items.erase(items.begin() + index);
    items.push_back(Fresh<ItemData>());
    return item;
}

void Pack(ItemSlots& items) {
    const auto freed = std::remove_if(items.begin() + 1, items.end(), std::mem_fn(&ItemData::IsBlank));
    // remove_if leaves leftovers behind the kept items; each is replaced by a record of its own.
    std::generate(freed, items.end(), Fresh<ItemData>);
}

} // namespace ombrekin

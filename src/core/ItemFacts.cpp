/*
 * Answers questions about items: type text is sorted into a category or an empty string, and seal
 * and sockets into a name prefix and a count.
 */
#include "core/UtilSystem.h"

#include "core/records/ItemData.h"
#include "items/ItemValues.h"
#include "items/Items.h"

#include <algorithm>
#include <string_view>

namespace ombrekin {

// A non-empty Override replaces the item's own type.
std::string_view UtilSystem::ItemType(const ItemData& CheckItem, std::string_view Override) {
    return ItemCategory(Override.empty() ? CheckItem.ItemType : Override);
}

std::string_view UtilSystem::ItemCategory(std::string_view type) {
    if (IsWeapon(type))
        return "Weapon";
    if (IsArmor(type))
        return "Armor";
    if (IsJewellery(type))
        return "Jewellery";
    return type == GemItem || type == ShardItem ? "Gem" : "";
}

std::string_view UtilSystem::GetSealName(const ItemData& Item) {
    switch (Item.SealData) {
    case 1: return "Legendary ";
    case 2: return "Mythic ";
    default: return "";
    }
}

// Slot 0 is skipped, so Sockets needs at least one element; of slots 1 to 3 with one blank gem, 2
// count.
int UtilSystem::SocketedGems(const ItemData& Item) {
    return static_cast<int>(std::count_if(Item.Sockets.begin() + 1, Item.Sockets.end(),
                                          [](const Ref<GemData>& gem) { return !gem->IsBlank(); }));
}

int UtilSystem::GetItemMaxValue() const {
    return BestItemValue();
}

} // namespace ombrekin

#include "core/UtilSystem.h"

#include "core/GameSystem.h"
#include "core/records/ItemData.h"
#include "items/ItemSystem.h"
#include "rules/Table.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ombrekin {
namespace {

struct CategorisedType {
    std::string_view Name;
    std::string_view Category;
};

constexpr auto ItemTypes = std::to_array<CategorisedType>({
    {"Axe", "Weapon"},
    {"Sword", "Weapon"},
    {"Bow", "Weapon"},
    {"Staff", "Weapon"},
    {"Dagger", "Weapon"},
    {"Hammer", "Weapon"},
    {"Shield", "Armor"},
    {"Helm", "Armor"},
    {"Chest", "Armor"},
    {"Pants", "Armor"},
    {"Boots", "Armor"},
    {"Gloves", "Armor"},
    {"Shard", "Gem"},
    {"Gem", "Gem"},
    {"Ring", "Jewellery"},
    {"Necklace", "Jewellery"},
});

} // namespace

std::string_view UtilSystem::ItemType(const ItemData& CheckItem, std::string_view Override) {
    return ItemCategory(Override.empty() ? CheckItem.ItemType : Override);
}

std::string_view UtilSystem::ItemCategory(std::string_view type) {
    const CategorisedType* known = FindByName(ItemTypes, type);
    return known ? known->Category : "";
}

std::string_view UtilSystem::GetSealName(const ItemData& Item) {
    switch (Item.SealData) {
    case 1: return "Legendary ";
    case 2: return "Mythic ";
    default: return "";
    }
}

int UtilSystem::SocketedGems(const ItemData& Item) {
    return static_cast<int>(std::count_if(Item.Sockets.begin() + 1, Item.Sockets.end(),
                                          [](const Ref<GemData>& gem) { return !gem->IsBlank(); }));
}

int UtilSystem::GetItemMaxValue() const {
    ItemData best;
    best.InnateAttribute = GameState->ItemSys->InnateAttribute(ItemSystem::MaxGrade, true);
    best.MergeLevel = ItemSystem::MaxMerge;
    best.SealData = ItemSystem::MaxSeal;
    best.Efficiency = ItemSystem::MaxEfficiency;
    return ItemSystem::UpdateAttribute(best);
}

} // namespace ombrekin

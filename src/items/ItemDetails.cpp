/*
 * Fills the card that describes the selected item. Every line is first worked out as text and
 * color, then one loop writes them all, and an empty text hides the caption. A blank item goes the
 * same way, so the card clears itself when nothing is selected.
 */
#include "items/ItemDetails.h"

#include "core/GameSystem.h"
#include "core/UtilSystem.h"
#include "core/records/ItemData.h"
#include "items/Gear.h"
#include "items/ItemValues.h"
#include "items/ItemView.h"
#include "items/Items.h"

#include <fmt/format.h>

namespace ombrekin {
namespace {

/// A line of the card. Its caption shows only while it has a value.
struct Line {
    std::string_view Caption;
    std::string_view Value;
    std::string Text;
    engine::Color32 Color = engine::White;
};

// Tells equipment whose Attribute is shown as damage or defense from everything else, and so also
// decides how NameText and TypeText label the item.
bool HasValue(const ItemData& item) {
    return !item.IsBlank() && !IsGemOrShard(item) && !IsJewellery(item.ItemType) && item.ItemName != ScrollItem &&
           item.ItemName != BagItem;
}

// For gear the name stands here and the type below it. For gems, scrolls and bags the two change
// places, and jewellery leaves this line empty.
std::string NameText(const ItemData& item) {
    if (IsJewellery(item.ItemType))
        return {};
    return HasValue(item) ? item.ItemName : item.ItemType;
}

std::string TypeText(const ItemData& item) {
    return HasValue(item) ? std::string(UtilSystem::GetSealName(item)) + item.ItemType : item.ItemName;
}

std::string UnlessZero(int number) {
    return number == 0 ? "" : std::to_string(number);
}

// Filled sockets before all sockets, as in "1/3".
std::string SocketsText(const ItemData& item) {
    return item.MaxSockets == 0 ? "" : fmt::format("{}/{}", UtilSystem::SocketedGems(item), item.MaxSockets);
}

} // namespace

void DrawItemDetails(const GameSystem& game, const ItemData& item, const CharacterData& hero) {
    const engine::Registry& screen = game.InventoryObj;
    const Line lines[] = {
        {"ItemNameText", "ItemNameValue", NameText(item), RankColor(item.Attribute)},
        {"TypeText", "TypeValue", TypeText(item), SealColor(item.SealData)},
        {"DamageText", "DamageValue", HasValue(item) ? std::to_string(item.Attribute) : "",
         ComparisonColor(item.Attribute, WornValue(hero, item.ItemType))},
        {"BonusText", "BonusValue", item.Bonus},
        {"MergesText", "MergesValue", UnlessZero(item.MergeLevel)},
        {"EfficiencyText", "EfficiencyValue", UnlessZero(item.Efficiency)},
        {"SocketText", "SocketsValue", SocketsText(item)},
        {"DescriptionText", "DescriptionValue", GemEffect(item.ItemType, item.Efficiency)},
    };
    for (const auto& [caption, value, text, color] : lines) {
        screen.Find(caption).SetActive(!text.empty());
        // Written even when empty, or the value of the item shown before would remain.
        screen.Find(value).SetText(text);
        screen.Find(value).SetColor(color);
    }
    // The caption is set apart from the loop because armor and weapons share this line.
    screen.Find("DamageText").SetText(IsArmor(item.ItemType) ? "Defense:" : "Damage:");
    screen.Find("SelectionHint").SetActive(item.IsBlank());
}

} // namespace ombrekin

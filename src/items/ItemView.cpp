/*
 * Puts items on the screen as icons, slots, lines of text and the socket viewer. The drawing
 * functions write into scene objects that already exist and set them afresh from the item's
 * record, without changing the item. ShowSockets draws the row of sockets through DrawSocket and
 * takes the text for the chosen one from GemEffect.
 */
#include "items/ItemView.h"

#include "core/GameSystem.h"
#include "core/UtilSystem.h"
#include "core/records/ItemData.h"
#include "engine/Text.h"
#include "items/Gems.h"
#include "items/Items.h"
#include "rules/HeroStats.h"

#include <fmt/format.h>

namespace ombrekin {
namespace {

constexpr engine::Color32 EmptySlotColor{104, 92, 150, 150};

void DrawSocket(const GameSystem& game, const ItemData& item, int socket, bool chosen) {
    const std::string name = engine::Numbered("Socket", socket);
    engine::SceneObject& button = game.InventoryObj.Find(name);
    UtilSystem::Disable(button, chosen ? GameSystem::CraftSelectedColor : GameSystem::CraftDisabledColor);
    // Set after Disable, so that this is the state the button ends with. With 2 sockets on the
    // item, sockets 1 and 2 can be pressed unless chosen, while 3 and up show the lock.
    button.SetInteractable(socket <= item.MaxSockets && !chosen);
    button.Child("Lock").SetActive(socket > item.MaxSockets);

    const GemData& gem = *item.Sockets[socket];
    engine::SceneObject& icon = game.InventoryObj.Find(name + "Icon");
    icon.SetActive(!gem.IsBlank());
    // Gems share one picture, so the tint is what tells their kinds apart.
    icon.SetSprite(game.UtilSys->GetItemSpriteByName(GemItem));
    icon.SetColor(GemKindOf(gem.ItemName).Tint);
}

} // namespace

void DrawItemIcon(const GameSystem& game, engine::SceneObject& icon, const ItemData& item) {
    icon.SetSprite(game.UtilSys->GetItemSpriteByName(item.ItemName));
    // A gem or shard has its kind in ItemType; its ItemName says no more than "Gem" or "Shard",
    // which picks the picture.
    icon.SetColor(GemKindOf(item.ItemType).Tint);
}

void DrawItemSlot(const GameSystem& game, engine::SceneObject& slot, const ItemData& item, bool selected) {
    // The icon has to be the slot's first child. Both branches set the slot's look, so a slot can
    // be filled again after its item has changed or gone.
    engine::SceneObject& icon = slot.Child(0);
    icon.SetActive(!item.IsBlank());
    if (item.IsBlank()) {
        UtilSystem::Disable(slot, EmptySlotColor);
        icon.SetColor(GameSystem::InvDisabledColor);
    } else {
        UtilSystem::MarkChosen(slot, selected, GameSystem::InvSelectedColor);
        DrawItemIcon(game, icon, item);
    }
}

std::string FullName(const ItemData& item) {
    const std::string merges = item.MergeLevel > 0 ? fmt::format("+{} ", item.MergeLevel) : "";
    // No space is added between the parts: the merges bring their own, and the seal's name must do
    // the same.
    return fmt::format("{}{}{}", merges, UtilSystem::GetSealName(item), DisplayName(item));
}

std::string ItemSummary(const ItemData& item) {
    // Scrolls and bags have nothing to measure, so they leave before the lines that print numbers.
    if (item.ItemName == ScrollItem || item.ItemName == BagItem)
        return item.ItemType;
    if (IsGemOrShard(item))
        return fmt::format("{}, Efficiency: {}", DisplayName(item), item.Efficiency);

    std::string line = fmt::format("{},  {}: {}, Efficiency: {}", FullName(item),
                                   IsWeapon(item.ItemType) ? "Damage" : "Armor", item.Attribute, item.Efficiency);
    if (item.MaxSockets > 0)
        line += fmt::format(", Sockets: {}/{}", UtilSystem::SocketedGems(item), item.MaxSockets);
    return line;
}

std::string GemEffect(std::string_view kind, int efficiency) {
    if (!IsGemKind(kind))
        return {};
    // The effect text runs straight into the number, so it has to end in a space, as "Increases
    // Max HP by " does.
    return std::string(GemKindOf(kind).Effect) + std::to_string(GemValue(kind, efficiency));
}

void ShowSockets(const GameSystem& game, const ItemData& item, std::string_view title, int chosenSocket) {
    const engine::Registry& screen = game.InventoryObj;
    screen.Find("SocketTitleText").SetText(title);
    screen.Find("SocketItemIcon").SetSprite(game.UtilSys->GetItemSpriteByName(item.ItemName));
    // Sockets count from 1, which leaves 0 free to mean that none is chosen. The loop covers the
    // most sockets an item can show, not just those this item has.
    for (int socket = 1; socket <= GameSystem::MaxSockets; ++socket)
        DrawSocket(game, item, socket, socket == chosenSocket);

    engine::SceneObject& ability = screen.Find("SocketAbilityValue");
    engine::SceneObject& efficiency = screen.Find("SocketEfficiencyValue");
    ability.SetActive(chosenSocket != 0);
    efficiency.SetActive(chosenSocket != 0);
    if (chosenSocket != 0) {
        // The index is checked by `at`, so a socket number beyond the item's list throws instead
        // of reading past it.
        const GemData& gem = *item.Sockets.at(chosenSocket);
        ability.SetText(GemEffect(gem.ItemName, gem.Efficiency));
        efficiency.SetText(gem.Efficiency == 0 ? "" : std::to_string(gem.Efficiency));
    }
    // Shown last, once the title, sockets and details are filled in.
    screen.Find("SocketsMenu").Show();
}

} // namespace ombrekin

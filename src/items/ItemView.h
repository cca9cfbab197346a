#pragma once

#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

// How items are shown, wherever they are: in the inventory, at the bank or on the workbench.
namespace ombrekin {

class GameSystem;
struct ItemData;

/// Gives an image the item's picture, which for a gem or a shard is tinted by its kind.
void DrawItemIcon(const GameSystem& game, engine::SceneObject& icon, const ItemData& item);

/// Fills a button made from the scene's "item-slot" template. It can be pressed while it holds an item that is not
/// the selected one.
void DrawItemSlot(const GameSystem& game, engine::SceneObject& slot, const ItemData& item, bool selected);

/// "+2 Legendary Battle Axe", "Gem of Health", "Scroll of Sockets".
std::string FullName(const ItemData& item);
/// The full name and what the item is worth, in one line.
std::string ItemSummary(const ItemData& item);

/// "Increases Max HP by 9"; empty for a name that is no gem kind.
std::string GemEffect(std::string_view kind, int efficiency);

/// Opens the socket viewer, with the details of one socket unless `chosenSocket` is 0.
void ShowSockets(const GameSystem& game, const ItemData& item, std::string_view title, int chosenSocket);

} // namespace ombrekin

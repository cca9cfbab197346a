#pragma once

#include <string>
#include <vector>

namespace ombrekin {

class GameSystem;
struct ItemData;
struct WorkOrder;

/// Whether the item is a scroll that is used on a hero, and not on another item.
bool IsHeroScroll(const ItemData& item);

/// The roster indexes of the heroes, or else the inventory indexes of the items, that would gain from the scroll.
std::vector<int> ScrollTargets(const GameSystem& game, const ItemData& scroll);

std::string AskToUseScroll(const WorkOrder& order);
void UseScroll(const WorkOrder& order);

} // namespace ombrekin

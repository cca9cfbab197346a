#pragma once

#include "core/records/ItemData.h"
#include "engine/Random.h"
#include "items/Bags.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The workbench's modes, and what they have in common.
namespace ombrekin {

class GameSystem;

/// How many items of a kind are combined into one.
inline constexpr int ItemsPerMerge = 3;
inline constexpr std::string_view TooFewToMerge = "You need 3 of the Same Items Selected to Merge";

/// A piece of work that the player has set up.
struct WorkOrder {
    GameSystem& Game;
    /// What lies on the bench. The items are still in the bags.
    std::vector<Ref<ItemData>> Items;
    /// For a craft that has targets, the highlighted one's index in the bags or in the roster.
    int Target = 0;

    ItemData& First() const { return *Items.front(); }
};

/// When the socket viewer opens for the item on the bench.
enum class SocketView { Never, WhenTapped, AtOnce };

struct Craft {
    /// Also the name of the button that starts it.
    std::string_view Name;
    /// The building level that opens it.
    int Level = 0;
    std::string_view Title;
    std::string_view BenchLabel;
    std::string_view NothingToList;
    /// For an order that is not complete.
    std::string_view Refusal;

    bool (*Accepts)(const ItemData& item) = nullptr;
    /// For a craft that combines items, what they must have in common.
    std::string ItemData::*SharedKind = nullptr;
    /// For a craft that needs a second party, those that suit the item on the bench.
    std::vector<int> (*Targets)(const GameSystem& game, const ItemData& item) = nullptr;
    /// Why the player can't afford it now; empty when they can.
    std::string_view (*Obstacle)(const GameSystem& game) = nullptr;
    SocketView Sockets = SocketView::Never;

    std::string (*Question)(const WorkOrder& order) = nullptr;
    /// Does the work and reports it.
    void (*Complete)(const WorkOrder& order) = nullptr;

    int ItemsNeeded() const { return SharedKind ? ItemsPerMerge : 1; }
};

std::span<const Craft> BlacksmithCrafts();
std::span<const Craft> JewelerCrafts();
/// Throws for a name that is no craft, which only a mistake in a scene file can supply.
const Craft& CraftNamed(std::string_view name);

/// Opens a building's panel on its information page, with the crafts that its level allows.
void DrawWorkshop(GameSystem& game, std::string_view building, std::span<const Craft> crafts);

/// The indexes of the items that pass a test, in ascending order.
std::vector<int> FindItems(const ItemSlots& items, const std::function<bool(const ItemData&)>& passes);
/// The items that a craft can start from.
std::vector<int> Candidates(const Craft& craft, const ItemSlots& items);

/// The highest value of a field among some items.
int Best(std::span<const Ref<ItemData>> items, int ItemData::*field);
/// The efficiency that a craftsman adds: the best of `tries` draws, and at least 1.
int RollEfficiencyGain(int expertise, int tries, engine::Random& random);

/// Destroys what lies on the bench, with the gems in it.
void UseUp(const WorkOrder& order);
/// Swaps what lies on the bench for a new item, and shows it off as "`deed` for `description`".
void Deliver(const WorkOrder& order, const Ref<ItemData>& product, std::string_view deed, std::string_view description);

} // namespace ombrekin

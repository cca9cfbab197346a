/*
 * Defines the jeweler's crafts and the socket queries behind them: merging three shards or gems
 * into a better gem, setting a gem into an item, and taking the gems out again. The table Crafts
 * ties each craft's test, question and work together as function pointers. Both merges get their
 * gem from Fuse and exchange it in DeliverGem, while SetGem and RemoveGems change the item on the
 * bench in place. Socket slots are searched from 1, and a blank record marks an open one.
 */
#include "core/GameSystem.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "engine/Saturate.h"
#include "items/ItemSystem.h"
#include "items/Items.h"
#include "items/QuestSystem.h"
#include "rules/HeroStats.h"
#include "town/Crafts.h"
#include "town/TownSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace ombrekin {
namespace {

/// In Gold.
constexpr int RemovalPrice = 1000;
constexpr int FullEfficiency = ItemSystem::MaxEfficiency;
// The numbers of draws for the efficiency gain, of which the best counts, so merged gems tend to
// gain more than merged shards.
constexpr int GemTries = 2;
constexpr int ShardTries = 1;

/// The sockets that the item has, filled or not.
std::span<const Ref<GemData>> SocketsOf(const ItemData& item) {
    // With MaxSockets 2 this covers slots 1 and 2; a negative count gives an empty span. The upper
    // limit keeps the span inside the array, which must hold SocketSlots entries after slot 0.
    return std::span(item.Sockets).subspan(1, std::clamp(item.MaxSockets, 0, SocketSlots));
}

// Setting gems

std::vector<int> GemsThatFit(const GameSystem& game, const ItemData& item) {
    // The indexes refer to the bags, where SetGem looks up the chosen target. Gems of a type that
    // the item already carries are left out, so a type is not offered twice for one item.
    return FindItems(game.AccountData->Items, [&item](const ItemData& gem) {
        return gem.ItemName == GemItem && !UtilSystem::IsGemSocketed(item, gem.ItemType);
    });
}

std::string AskToSetGem(const WorkOrder& order) {
    return fmt::format("Are You Sure You Want to Equip your {} with Gem of {}?", order.First().ItemName,
                       order.Game.AccountData->Items[order.Target]->ItemType);
}

void SetGem(const WorkOrder& order) {
    ItemData& item = order.First();
    // The order holds its own reference to the item, so `item` stays valid while the bags change.
    // The socket found next is a real one only because the craft accepts just items with an open
    // socket; otherwise the index would be 0.
    const Ref<ItemData> gem = TakeOut(order.Game.AccountData->Items, order.Target);
    *item.Sockets[UtilSystem::GetNextBlankSocket(item)] = {gem->ItemType, gem->Efficiency};
    order.Game.UtilSys->ShowMessage(fmt::format("You Socketed Gem of {} into {}", gem->ItemType, item.ItemName));
}

// Fusing gems and shards

std::string AskToFuse(const WorkOrder& order) {
    return fmt::format("Are You Sure You Want to Merge your {} of {}?", UtilSystem::CheckPlural(order.First().ItemName),
                       order.First().ItemType);
}

/// A gem that is better than each of those on the bench.
Ref<ItemData> Fuse(const WorkOrder& order, int tries) {
    GameSystem& game = order.Game;
    // The first item can speak for all, because SharedKind makes everything on the bench the same
    // ItemType.
    Ref<ItemData> gem = MakeItem(order.First().ItemType, true, game.Random);
    const int gain = RollEfficiencyGain(game.UtilSys->GetExpertise("Jeweler"), tries, game.Random);
    // Efficiencies of 10, 14 and 12 with a gain of 3 make 17. If the new gem was already made with
    // 20, it keeps 20. The addition saturates instead of overflowing.
    gem->Efficiency = std::max(gem->Efficiency, engine::SatAdd(Best(order.Items, &ItemData::Efficiency), gain));
    return gem;
}

void DeliverGem(const WorkOrder& order, const Ref<ItemData>& gem, std::string_view quest) {
    // Both texts are built before Deliver runs, while the materials are still in the bags.
    Deliver(order, gem,
            fmt::format("You Merged 3 {} of {}", UtilSystem::CheckPlural(order.First().ItemName), gem->ItemType),
            fmt::format("Gem of {} with {} Efficiency", gem->ItemType, gem->Efficiency));
    order.Game.QuestSys->SetQuestProgress(quest, 0);
}

void CombineShards(const WorkOrder& order) {
    DeliverGem(order, Fuse(order, ShardTries), "CraftGem");
}

// Setting the efficiency to full also retires the gem, since the craft's test turns away gems with
// exactly that value.
void CombineGems(const WorkOrder& order) {
    const Ref<ItemData> gem = Fuse(order, GemTries);
    // A gem whose bonus can no longer grow counts as full.
    if (GemValue(gem->ItemType, gem->Efficiency) >= GemValue(gem->ItemType, FullEfficiency))
        gem->Efficiency = FullEfficiency;
    DeliverGem(order, gem, "ImproveGem");
}

// Removing gems

std::string_view ObstacleToRemoval(const GameSystem& game) {
    // Asks for room for the largest possible number of gems, even if the item holds only one, so
    // that each gem taken out finds a slot.
    const bool ready = game.ItemSys->InvSlotsAvail(SocketSlots) && game.UtilSys->HaveCurrency(RemovalPrice, "Gold");
    return ready ? "" : "You Need 6 Inventory Slots Free and 1000 Gold to Remove Sockets";
}

std::string AskToRemoveGems(const WorkOrder& order) {
    return fmt::format("Are You Sure You Want to Remove the Gems in {} for {} Gold?", order.First().ItemName,
                       RemovalPrice);
}

// A socket keeps the gem's type in ItemName, but an item in the bags keeps it in ItemType, under
// the common name GemItem. This reverses what SetGem does.
Ref<ItemData> LooseGem(const GemData& socket) {
    Ref<ItemData> gem = Fresh<ItemData>();
    gem->ItemName = GemItem;
    gem->ItemType = socket.ItemName;
    gem->Efficiency = socket.Efficiency;
    return gem;
}

void RemoveGems(const WorkOrder& order) {
    GameSystem& game = order.Game;
    ItemData& item = order.First();
    // The workbench has made sure of the Gold just now.
    if (!game.ItemSys->Pay({{"Gold", RemovalPrice}}))
        return;
    for (const Ref<GemData>& socket : SocketsOf(item)) {
        if (!socket->IsBlank())
            Stow(game.AccountData->Items, LooseGem(*socket));
    }
    // The sockets are cleared only after the loop, which still reads the gems from them.
    item.Sockets = FreshSlots<GemData>(SocketSlots);
    game.UtilSys->ShowMessage(fmt::format("You Removed all Gems in {}\nYou have {} Gold Remaninig\n"
                                          "All Gems have been added to your Inventory",
                                          item.ItemName, game.AccountData->Currencies->Gold));
}

// A craft without a Level has 0 and so is open from the start. Setting SharedKind is what makes a
// craft need three items instead of one. Name must match the button in the scene, as DrawWorkshop
// looks the button up by it.
constexpr auto Crafts = std::to_array<Craft>({
    {
        .Name = "CombineShards",
        .Title = "Combine Shards",
        .BenchLabel = "To Combine:",
        .NothingToList = "You need 3 of the same Shard in your Inventory to Combine them",
        .Refusal = TooFewToMerge,
        .Accepts = [](const ItemData& item) { return item.ItemName == ShardItem; },
        .SharedKind = &ItemData::ItemType,
        .Question = AskToFuse,
        .Complete = CombineShards,
    },
    {
        .Name = "EquipGems",
        .Level = 2,
        .Title = "Equip Gems",
        .BenchLabel = "Item to Socket Gem Into:",
        .NothingToList = "You need an Item with empty Sockets in your Inventory to Equip Gems",
        .Refusal = "You need an Item Selected and a Gem Highligted to Equip Gems",
        .Accepts = UtilSystem::ItemHasOpenGem,
        .Targets = GemsThatFit,
        .Sockets = SocketView::WhenTapped,
        .Question = AskToSetGem,
        .Complete = SetGem,
    },
    {
        .Name = "CombineGems",
        .Level = 3,
        .Title = "Combine Gems",
        .BenchLabel = "To Combine:",
        .NothingToList = "You need 3 of the same Gem in your Inventory to Combine them",
        .Refusal = TooFewToMerge,
        .Accepts = [](const ItemData& item) { return item.ItemName == GemItem && item.Efficiency != FullEfficiency; },
        .SharedKind = &ItemData::ItemType,
        .Question = AskToFuse,
        .Complete = CombineGems,
    },
    {
        .Name = "RemoveGems",
        .Level = 4,
        .Title = "Remove Gems",
        .BenchLabel = "Item to Remove Gems from:",
        .NothingToList = "You need an Item with Gems Socketed in your Inventory to Remove Gems",
        .Refusal = "You need an Item Selected to Remove Gems",
        .Accepts = UtilSystem::ItemHasGem,
        .Obstacle = ObstacleToRemoval,
        .Sockets = SocketView::AtOnce,
        .Question = AskToRemoveGems,
        .Complete = RemoveGems,
    },
});

} // namespace

// The span refers to a constant table that lasts as long as the program, so references to its
// crafts may be kept.
std::span<const Craft> JewelerCrafts() {
    return Crafts;
}

void TownSystem::UpdateJewelerUI() {
    DrawWorkshop(*GameState, "Jeweler", Crafts);
}

bool UtilSystem::ItemHasOpenGem(const ItemData& Item) {
    // An item without sockets gives an empty span and therefore false.
    return std::ranges::any_of(SocketsOf(Item), &GemData::IsBlank);
}

bool UtilSystem::ItemHasGem(const ItemData& Item) {
    // An empty span counts as all blank, so an item without sockets has no gem either.
    return !std::ranges::all_of(SocketsOf(Item), &GemData::IsBlank);
}

int UtilSystem::GetNextBlankSocket(const ItemData& Item) {
    // Returns 0 when nothing is blank, which can't be mistaken for a result because the search
    // starts at slot 1.
    const auto socket = std::ranges::find_if(Item.Sockets.begin() + 1, Item.Sockets.end(), &GemData::IsBlank);
    return socket == Item.Sockets.end() ? 0 : static_cast<int>(socket - Item.Sockets.begin());
}

bool UtilSystem::IsGemSocketed(const ItemData& Item, std::string_view GemName) {
    return std::any_of(Item.Sockets.begin() + 1, Item.Sockets.end(),
                       [GemName](const Ref<GemData>& gem) { return gem->ItemName == GemName; });
}

} // namespace ombrekin

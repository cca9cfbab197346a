/*
 * Defines the blacksmith's four crafts as a table and supplies the work behind merging and
 * crushing. Each entry says which items it accepts, what question to ask and which function
 * completes it; DrawWorkshop and the callers of BlacksmithCrafts go by the table alone. Merging
 * and crushing first make the new item and then hand it to Deliver together with the work order.
 */
#include "core/GameSystem.h"
#include "core/UtilSystem.h"
#include "engine/Saturate.h"
#include "items/ItemSystem.h"
#include "items/ItemValues.h"
#include "items/Items.h"
#include "items/QuestSystem.h"
#include "town/Crafts.h"
#include "town/Scrolls.h"
#include "town/TownSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace ombrekin {
namespace {

// The text of the "CrushSockets" entry names this number too, so the two must change together.
constexpr int SocketsWorthAScroll = 5;
// A merged item below this does not count for the "Weapon" and "Armor" quests.
constexpr int EfficiencyForQuests = 10;
constexpr int MergeTries = 2;

/// What a merged item takes from the best of its parts, unless it rolled better itself.
constexpr std::array InheritedQualities{&ItemData::InnateAttribute, &ItemData::MergeLevel, &ItemData::SealData,
                                        &ItemData::MaxSockets};

Ref<ItemData> Forge(std::span<const Ref<ItemData>> parts, int expertise, engine::Random& random) {
    // The parts must not be empty, as the first one gives the name. The item starts with rolls of
    // its own, which the parts can only improve.
    Ref<ItemData> item = MakeItem(parts.front()->ItemName, false, random);
    for (const auto quality : InheritedQualities)
        *item.*quality = std::max(*item.*quality, Best(parts, quality));
    const int gain = RollEfficiencyGain(expertise, MergeTries, random);
    // The gain goes on top of the best part, not on the sum of them: parts with 3, 8 and 5 and a
    // gain of 2 make 10, if the cap allows it. SatAdd keeps the sum from overflowing before the
    // cap is applied.
    item->Efficiency = std::min(engine::SatAdd(Best(parts, &ItemData::Efficiency), gain), ItemSystem::MaxEfficiency);
    // Has to come last, because it is worked out from the item with its inherited qualities and
    // its Efficiency in place.
    item->Attribute = FinalValue(*item);
    return item;
}

std::string AskToMerge(const WorkOrder& order) {
    return fmt::format("Are You Sure You Want to Merge your {}?\n\nYou will lose all Gems Socketed into these items!",
                       UtilSystem::CheckPlural(order.First().ItemName));
}

void Merge(const WorkOrder& order) {
    GameSystem& game = order.Game;
    const Ref<ItemData> item = Forge(order.Items, game.UtilSys->GetExpertise("Blacksmith"), game.Random);
    // The 3 is fixed text and is not counted from the order.
    Deliver(order, item, "You Merged 3 " + UtilSystem::CheckPlural(item->ItemName),
            fmt::format("{} with {} Efficiency", item->ItemName, item->Efficiency));

    const bool weapon = IsWeapon(item->ItemType);
    // Any merged weapon is reported here, whatever its Efficiency. A weapon at 12 is therefore
    // reported twice, as "MergeWeapon" and as "Weapon", while armor at 9 is not reported at all.
    if (weapon)
        game.QuestSys->SetQuestProgress("MergeWeapon", 0);
    if (item->Efficiency >= EfficiencyForQuests)
        game.QuestSys->SetQuestProgress(weapon ? "Weapon" : "Armor", 0);
}

std::string AskToCrush(const WorkOrder& order) {
    return fmt::format("Are You Sure You Want to Crush your {}?\n\n"
                       " This Item will be Destroyed and You will lose all Gems Socketed into it!",
                       order.First().ItemName);
}

// The scroll's name serves twice, as the item to make and as the line shown for it, so it must be
// an exact item name.
void CrushFor(const WorkOrder& order, std::string_view scroll) {
    Deliver(order, MakeItem(scroll, false, order.Game.Random), "You Crushed " + order.First().ItemName, scroll);
}

void CrushForSockets(const WorkOrder& order) {
    CrushFor(order, "Scroll of Sockets");
}

void CrushForSeal(const WorkOrder& order) {
    // The seal of the crushed item becomes part of the scroll's name. The formatted text lasts
    // only until CrushFor returns.
    CrushFor(order, fmt::format("Scroll of {}Seal", UtilSystem::GetSealName(order.First())));
}

// Levels 2 to 4 follow the order of the blacksmith's bonus texts, which promise these crafts at
// the same levels; an entry without a Level takes the default of Craft. Designated initializers
// must keep the order in which Craft declares its fields. SharedKind ties the parts of a merge to
// one ItemName, which is what lets Forge take the name from the first.
constexpr auto Crafts = std::to_array<Craft>({
    {
        .Name = "UseScroll",
        .Title = "Use Scroll",
        .BenchLabel = "Scroll to Use:",
        .NothingToList = "You need a Scroll in your Inventory to use it",
        .Refusal = "You need an a Scroll Selected and object to use it on Highlighted to use a Scroll",
        .Accepts = [](const ItemData& item) { return item.ItemName == ScrollItem; },
        .Targets = ScrollTargets,
        .Question = AskToUseScroll,
        .Complete = UseScroll,
    },
    {
        .Name = "MergeButton",
        .Level = 2,
        .Title = "Combine Items",
        .BenchLabel = "To Combine:",
        .NothingToList = "You need 3 of the same Item in your Inventory to Merge",
        .Refusal = TooFewToMerge,
        .Accepts = IsWeaponOrArmor,
        .SharedKind = &ItemData::ItemName,
        .Question = AskToMerge,
        .Complete = Merge,
    },
    {
        .Name = "CrushSockets",
        .Level = 3,
        .Title = "Crush for Sockets",
        .BenchLabel = "To Crush:",
        .NothingToList = "You need an Item with 5 or more sockets to Crush for Sockets",
        .Refusal = "You need an Item Selected to Crush for Sockets",
        .Accepts = [](const ItemData& item) { return item.MaxSockets >= SocketsWorthAScroll; },
        .Question = AskToCrush,
        .Complete = CrushForSockets,
    },
    {
        .Name = "CrushSeal",
        .Level = 4,
        .Title = "Crush for Seal",
        .BenchLabel = "To Crush:",
        .NothingToList = "You need an Item with a Rare Seal to Crush to get a Scroll to Transfer the Seal",
        .Refusal = "You need an Item Selected to Crush for its Seal",
        .Accepts = [](const ItemData& item) { return item.SealData > 0; },
        .Question = AskToCrush,
        .Complete = CrushForSeal,
    },
});

} // namespace

// The table is static, so the span stays valid for the whole run.
std::span<const Craft> BlacksmithCrafts() {
    return Crafts;
}

void TownSystem::UpdateBlacksmithUI() {
    DrawWorkshop(*GameState, "Blacksmith", Crafts);
}

} // namespace ombrekin

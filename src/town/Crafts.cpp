/*
 * Holds what the workshops share: finding a craft by name, drawing a panel with its unlocked craft
 * buttons, listing the items a craft can start from, and exchanging materials for a product.
 * Candidates returns bag indexes gathered by FindItems. A craft that makes a new item ends in
 * Deliver, which runs UseUp before it stows the product.
 */
#include "town/Crafts.h"

#include "core/GameSystem.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "items/Gems.h"
#include "rules/Table.h"
#include "town/TownSystem.h"
#include "town/WorkbenchScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace ombrekin {

const Craft& CraftNamed(std::string_view name) {
    for (const std::span<const Craft> crafts : {BlacksmithCrafts(), JewelerCrafts()}) {
        if (const Craft* craft = FindByName(crafts, name))
            return *craft;
    }
    throw std::invalid_argument(fmt::format("There is no craft \"{}\"", name));
}

void DrawWorkshop(GameSystem& game, std::string_view building, std::span<const Craft> crafts) {
    game.TownSys->UpdateLevelUpUI(building);
    game.TownObj.Find(fmt::format("{}Expertise", building))
        .SetText(fmt::format("{}%", game.UtilSys->GetExpertise(building)));
    const int level = game.UtilSys->GetBuildingLevel(building);
    for (const Craft& craft : crafts)
        game.TownObj.Find(craft.Name).SetInteractable(level >= craft.Level);
    ShowWorkbench(game, false);
}

std::vector<int> FindItems(const ItemSlots& items, const std::function<bool(const ItemData&)>& passes) {
    std::vector<int> found;
    // Slot 0 is passed over, so the results start at 1 and can index the bags directly.
    for (int index = 1; index < std::ssize(items); ++index) {
        if (passes(*items[index]))
            found.push_back(index);
    }
    return found;
}

std::vector<int> Candidates(const Craft& craft, const ItemSlots& items) {
    if (!craft.SharedKind)
        return FindItems(items, craft.Accepts);
    return FindItems(items, [&](const ItemData& item) {
        const auto isAlike = [&](const Ref<ItemData>& other) {
            return craft.Accepts(*other) && *other.*craft.SharedKind == item.*craft.SharedKind;
        };
        // The item counts itself: with three alike all three are listed, with two neither is.
        return craft.Accepts(item) && std::ranges::count_if(items, isAlike) >= ItemsPerMerge;
    });
}

int Best(std::span<const Ref<ItemData>> items, int ItemData::*field) {
    // The list must not be empty, since there would be no maximum to dereference.
    return *std::ranges::max(items, {}, field).*field;
}

int RollEfficiencyGain(int expertise, int tries, engine::Random& random) {
    int gain = 1;
    // An expertise of 1 or less allows no draw, and the gain stays 1. Three tries that draw 2, 5
    // and 3 give 5.
    for (int attempt = 0; attempt < tries && expertise > 1; ++attempt)
        gain = std::max(gain, random.Range(1, expertise));
    return gain;
}

void UseUp(const WorkOrder& order) {
    ItemSlots& bags = order.Game.AccountData->Items;
    // Each used item is replaced by a blank record made for it. The order keeps its own
    // references, so the items can still be read afterwards.
    for (const Ref<ItemData>& item : order.Items)
        std::ranges::replace(bags, item, Fresh<ItemData>());
    Pack(bags);
}

void Deliver(const WorkOrder& order, const Ref<ItemData>& product, std::string_view deed,
             std::string_view description) {
    // The materials go first, so that even full bags have room.
    UseUp(order);
    Stow(order.Game.AccountData->Items, product);
    const UtilSystem& util = *order.Game.UtilSys;
    util.ShowReward(fmt::format("{} for", deed), description, util.GetItemSpriteByName(product->ItemName),
                    GemKindOf(product->ItemType).Tint);
}

} // namespace ombrekin

/*
 * Takes a craft at the workbench from the first choice to the saved result. `ConvertType` names
 * the craft, its candidates fill `InvList`, and selecting moves the highlighted entry to
 * `CombineList` and narrows what is left. CraftCheck asks the question; CompleteCraft builds the
 * order again, checks it against the account, carries it out and saves. Changes to the lists, the
 * page or the highlight are followed by UpdateCraftMenu, which redraws the bench or closes it with
 * a reason. The TownBehaviour methods at the end pass the player's taps on to these steps.
 */
#include "core/GameSystem.h"
#include "core/SaveSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "items/ItemView.h"
#include "town/Crafts.h"
#include "town/TownBehaviour.h"
#include "town/TownSystem.h"
#include "town/WorkbenchScreen.h"

#include <algorithm>
#include <optional>

namespace ombrekin {
namespace {

/// Why the workbench can't stay open; empty when it can.
std::string_view ReasonToClose(const GameSystem& game, const Craft& craft) {
    if (const std::string_view obstacle = craft.Obstacle ? craft.Obstacle(game) : ""; !obstacle.empty())
        return obstacle;
    // An empty list alone is no reason to close: once something lies on the bench, the craft may
    // need nothing more from the list.
    return game.TownSys->InvList.empty() && game.TownSys->CombineList.empty() ? craft.NothingToList : "";
}

/// What is left to choose from, once the item at `index` lies on the bench.
std::vector<int> Narrowed(const GameSystem& game, const Craft& craft, int index) {
    const ItemSlots& bags = game.AccountData->Items;
    // From here on the list holds the targets of the chosen item, which may be roster indexes
    // instead of inventory indexes.
    if (craft.Targets)
        return craft.Targets(game, *bags[index]);
    if (!craft.SharedKind)
        return {};
    // Starts from the current list, not from all the bags, so items chosen earlier stay out of it.
    std::vector<int> alike = game.TownSys->InvList;
    std::erase_if(alike, [&](int other) {
        return other == index || *bags[other].*craft.SharedKind != *bags[index].*craft.SharedKind;
    });
    return alike;
}

/// Nothing while the player has yet to choose something.
std::optional<WorkOrder> OrderOf(GameSystem& game, const Craft& craft) {
    const TownSystem& town = *game.TownSys;
    // The target never goes onto the bench. It is the row highlighted at this moment, so a
    // highlight on the bench, or none, gives 0 and leaves a craft with targets incomplete.
    WorkOrder order{game, {}, HighlightedEntry(town)};
    for (const int index : town.CombineList)
        order.Items.push_back(game.AccountData->Items[index]);
    const bool complete = std::ssize(order.Items) == craft.ItemsNeeded() && (!craft.Targets || order.Target != 0);
    return complete ? std::optional(order) : std::nullopt;
}

/// Whether what the order uses is still in the bags, or on the roster, as it was when it was put together: a restored
/// backup, for one, replaces them all.
bool StillAtHand(const GameSystem& game, const Craft& craft, const WorkOrder& order) {
    const ItemData& first = order.First();
    // The order was filled by index, so after the bags are replaced the same index can hold a
    // blank or a different item. Each one must pass the craft's own test again and still match the
    // first in kind.
    const bool benchHolds = std::ranges::all_of(order.Items, [&](const Ref<ItemData>& item) {
        return !item->IsBlank() && craft.Accepts(*item) &&
               (!craft.SharedKind || *item.*craft.SharedKind == first.*craft.SharedKind);
    });
    return benchHolds && (!craft.Targets || std::ranges::count(craft.Targets(game, first), order.Target) > 0);
}

void ReturnToTown(GameSystem& game) {
    ShowWorkbench(game, false);
    game.TownObj.Find("Blacksmith").Hide();
    game.TownObj.Find("Jeweler").Hide();
    game.TownSys->UpdateCurrencyBar(false);
}

} // namespace

// Each flag that is false resets one thing: the bench with its list, the page, or the highlight. A
// caller that changes the list must let the page and the highlight reset, as both count positions
// in it.
void TownSystem::UpdateCraftMenu(bool KeepList, bool KeepInvPos, bool KeepSelected) {
    const GameSystem& game = *GameState;
    const Craft& craft = CraftNamed(ConvertType);
    if (!KeepList) {
        CombineList.clear();
        InvList = Candidates(craft, game.AccountData->Items);
    }
    if (!KeepInvPos)
        InventoryPosition = 0;
    if (!KeepSelected)
        HighlightedNum = 0;

    DrawWorkbench(game, craft);
    if (craft.Sockets != SocketView::Never && HighlightedBenchItem(*this, craft) != 0)
        UpdateSockets(0);

    // Judged after the lists are rebuilt, since an empty list is one of the reasons.
    const std::string_view reason = ReasonToClose(game, craft);
    ShowWorkbench(game, reason.empty());
    if (!reason.empty())
        game.UtilSys->ShowMessage(reason);
}

void TownSystem::SelectCraft() {
    const Craft& craft = CraftNamed(ConvertType);
    // Only a highlighted row of the list counts here; a highlighted place on the bench gives 0 and
    // ends in the message.
    if (const int index = HighlightedEntry(*this); index != 0) {
        CombineList.push_back(index);
        InvList = Narrowed(*GameState, craft, index);
        // The redraw below clears the highlight, so its own call for the sockets is not reached; a
        // craft that shows them at once needs this one.
        if (craft.Sockets == SocketView::AtOnce)
            UpdateSockets(0);
    } else {
        GameState->UtilSys->ShowMessage("You Must Select an Item to Proceed");
    }
    UpdateCraftMenu(true, false, false);
}

void TownSystem::ChangeCraft(bool Forward) {
    // No bounds are checked here; DrawList offers each arrow only when there is a page in that
    // direction. The highlight is dropped because the same row number means another entry on the
    // new page.
    InventoryPosition += Forward ? RowsPerPage : -RowsPerPage;
    UpdateCraftMenu(true, true, false);
}

void TownSystem::CraftCheck() {
    const Craft& craft = CraftNamed(ConvertType);
    // The order serves only to word the question and is not kept, so CompleteCraft has to build
    // its own.
    const std::optional<WorkOrder> order = OrderOf(*GameState, craft);
    if (!order)
        return GameState->UtilSys->ShowMessage(craft.Refusal);
    GameState->SmithObj.Find("CraftCheckText").SetText(craft.Question(*order));
    GameState->SmithObj.Find("CraftCheck").Show();
}

void TownSystem::CompleteCraft() {
    GameSystem& game = *GameState;
    const Craft& craft = CraftNamed(ConvertType);
    game.StoryAreaInfo->InitializeDropData();
    const std::optional<WorkOrder> order = OrderOf(game, craft);
    const std::string_view obstacle = craft.Obstacle ? craft.Obstacle(game) : "";
    // The test for a missing order must come first, because StillAtHand reads the order.
    if (!order || !obstacle.empty() || !StillAtHand(game, craft, *order)) {
        // Nothing is done; the workbench is drawn afresh from what the account holds now, and says why.
        game.SmithObj.Find("CraftCheck").Hide();
        UpdateCraftMenu(false, false, false);
        // UpdateCraftMenu has already given its message if it closed the bench, so the refusal is
        // shown only when the bench stayed open.
        if (obstacle.empty() && game.SmithObj.Find("SmithCraft").IsVisible())
            game.UtilSys->ShowMessage(craft.Refusal);
        return;
    }
    craft.Complete(*order);
    game.SmithObj.Find("CraftCheck").Hide();
    ReturnToTown(game);
    // Saved last, so that the save includes what the craft changed.
    game.SaveSys->SaveGame();
}

void TownSystem::UpdateSockets(int SocketNum) {
    if (CombineList.empty())
        return;
    // Shows the first item chosen, whichever place on the bench is highlighted.
    const ItemData& item = *GameState->AccountData->Items[CombineList.front()];
    ShowSockets(*GameState, item, item.ItemName + " Selected", SocketNum);
}

void TownBehaviour::OpenCraft() {
    // The name of the tapped object is the key of the craft, and must be stored before the menu
    // looks it up.
    GameState->TownSys->ConvertType = GameState->Scene.Selected->Name;
    GameState->TownSys->UpdateCraftMenu(false, false, false);
    Click();
}

void TownBehaviour::ChangeCraft(bool Forward) {
    GameState->TownSys->ChangeCraft(Forward);
    Click();
}

void TownBehaviour::HighlightCraft(int SlotNum) {
    GameState->TownSys->HighlightedNum = SlotNum;
    GameState->TownSys->UpdateCraftMenu(true, true, true);
    Click();
}

void TownBehaviour::SelectCraft() {
    GameState->TownSys->SelectCraft();
    Click();
}

void TownBehaviour::CraftCheck() {
    GameState->TownSys->CraftCheck();
    Click();
}

void TownBehaviour::CompleteCraft() {
    GameState->TownSys->CompleteCraft();
    Click();
}

void TownBehaviour::CloseCraft() {
    // Goes back to the information pages and leaves the lists as they are; OpenCraft rebuilds
    // them.
    ShowWorkbench(*GameState, false);
    GameState->TownSys->UpdateCurrencyBar(false);
    Click();
}

void TownBehaviour::CloseSmithJewel() {
    ReturnToTown(*GameState);
    Click();
}

} // namespace ombrekin

/*
 * Shows the bags and the bank together and moves items between them. Each half is described by a
 * Side, so that drawing and transfer are written once and work in both directions. The shown pages
 * and selected slots live in TownSystem; the handlers change them and have UpdateBankUI redraw
 * both halves.
 */
#include "core/GameSystem.h"
#include "core/SaveSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "engine/Text.h"
#include "items/Bags.h"
#include "items/Gems.h"
#include "items/ItemView.h"
#include "items/Items.h"
#include "town/TownBehaviour.h"
#include "town/TownSystem.h"

#include <fmt/format.h>

namespace ombrekin {
namespace {

/// One half of the panel: the bags or the bank.
struct Side {
    // Refers to the account's own slots, so a transfer changes the account directly. The page and
    // slot below are copies, and a Side made before they change keeps the old ones.
    ItemSlots& Items;
    int Pages;
    int ShownPage;
    /// 0 for none.
    int SelectedSlot;
    std::string_view TabStem;
    std::string_view SlotStem;
    /// The button that sends the selected item to the other side.
    std::string_view SendButton;
    // Shown when this side is the target of a transfer and has no room.
    std::string_view FullMessage;

    // Only meaningful while SelectedSlot isn't 0, as slots count from 1.
    int SelectedIndex() const { return BagIndex(ShownPage, SelectedSlot); }
};

Side Bags(const GameSystem& game) {
    return {.Items = game.AccountData->Items,
            .Pages = GameSystem::MaxBags,
            .ShownPage = game.TownSys->InventoryPosition,
            .SelectedSlot = game.TownSys->InvSelected,
            .TabStem = "Inventory",
            .SlotStem = "Slot",
            .SendButton = "ToBank",
            .FullMessage = "Inventory is Full"};
}

Side Vault(const GameSystem& game) {
    return {.Items = game.AccountData->BankedItems,
            .Pages = GameSystem::MaxBank,
            .ShownPage = game.TownSys->BankPosition,
            .SelectedSlot = game.TownSys->BankSelected,
            .TabStem = "Bank",
            .SlotStem = "BSlot",
            .SendButton = "ToInv",
            .FullMessage = "Bank is Full"};
}

void DrawSide(const GameSystem& game, const Side& side) {
    const engine::Registry& screen = game.BankObj;
    // With nothing selected the button is disabled, which keeps Transfer from being asked for slot
    // 0.
    screen.Find(side.SendButton).SetInteractable(side.SelectedSlot != 0);
    for (int page = 1; page <= side.Pages; ++page) {
        UtilSystem::MarkChosen(screen.Find(engine::Numbered(side.TabStem, page)), page == side.ShownPage,
                               GameSystem::InvSelectedColor);
    }
    for (int slot = 1; slot <= GameSystem::ItemsPerBag; ++slot) {
        DrawItemSlot(game, screen.Find(engine::Numbered(side.SlotStem, slot)),
                     *side.Items[BagIndex(side.ShownPage, slot)], slot == side.SelectedSlot);
    }
}

// Jewellery shows its filled sockets against its limit, as in "Sockets: 1 / 3".
std::string Describe(const ItemData& item) {
    if (IsJewellery(item.ItemType))
        return fmt::format("{}, Sockets: {} / {}", item.ItemName, UtilSystem::SocketedGems(item), item.MaxSockets);
    return ItemSummary(item);
}

void Transfer(const GameSystem& game, const Side& from, const Side& to) {
    // Room is checked before anything is taken out, as the item would otherwise have left its slot
    // with nowhere to go.
    if (FirstFreeSlot(to.Items) == 0)
        return game.UtilSys->ShowMessage(to.FullMessage);
    Stow(to.Items, TakeOut(from.Items, from.SelectedIndex()));
    // The item has left the selected slot, so the selection is dropped while the pages stay.
    game.TownSys->UpdateBankUI(false, true);
    game.SaveSys->SaveGame();
}

// Both callers pass 0 for the other side, so a choice in the bags ends one in the bank and the
// reverse. The numbers are set first because ItemPopup reads them.
void SelectSlots(TownSystem& town, int bagSlot, int bankSlot) {
    town.InvSelected = bagSlot;
    town.BankSelected = bankSlot;
    town.ItemPopup();
    town.UpdateBankUI(false, false);
}

} // namespace

// The resets come before the sides are made, since a Side copies the page and the selection.
void TownSystem::UpdateBankUI(bool ResetPosition, bool ResetSelection) {
    if (ResetPosition)
        InventoryPosition = BankPosition = 1;
    if (ResetSelection)
        InvSelected = BankSelected = 0;
    DrawSide(*GameState, Bags(*GameState));
    DrawSide(*GameState, Vault(*GameState));
}

// Without a selection in the bags it takes the bank's, so one of the two must be set before the
// call.
void TownSystem::ItemPopup() {
    const GameSystem& game = *GameState;
    const Side side = InvSelected != 0 ? Bags(game) : Vault(game);
    const ItemData& item = *side.Items[side.SelectedIndex()];
    game.StoryAreaInfo->InitializeDropData();
    game.UtilSys->ShowReward("Selected Item", Describe(item), game.UtilSys->GetItemSpriteByName(item.ItemName),
                             GemKindOf(item.ItemType).Tint);
}

void TownSystem::ToBank() {
    Transfer(*GameState, Bags(*GameState), Vault(*GameState));
}

void TownSystem::ToInv() {
    Transfer(*GameState, Vault(*GameState), Bags(*GameState));
}

// A slot number counts within its page, so a kept selection would move to another item: slot 4 of
// page 1 would become slot 4 of page 2.
void TownBehaviour::ChangeInv(int InvNum) {
    GameState->TownSys->InventoryPosition = InvNum;
    GameState->TownSys->UpdateBankUI(false, true);
    Click();
}

// Drops a selection in the bags as well, since UpdateBankUI clears both.
void TownBehaviour::ChangeBank(int BankNum) {
    GameState->TownSys->BankPosition = BankNum;
    GameState->TownSys->UpdateBankUI(false, true);
    Click();
}

// The slot's number is taken from the name of the pressed button.
void TownBehaviour::SelectInv() {
    SelectSlots(*GameState->TownSys, UtilSystem::NameToNum(GameState->Scene.Selected->Name), 0);
    Click();
}

void TownBehaviour::SelectBank() {
    SelectSlots(*GameState->TownSys, 0, UtilSystem::NameToNum(GameState->Scene.Selected->Name));
    Click();
}

void TownBehaviour::ToBank() {
    GameState->TownSys->ToBank();
    Click();
}

void TownBehaviour::ToInv() {
    GameState->TownSys->ToInv();
    Click();
}

} // namespace ombrekin

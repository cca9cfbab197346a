/*
 * Answers the inventory buttons by passing each press on to the system that does the work. Open,
 * Select and Close carry the shared steps, and the click sound comes last in them. A selection is
 * one number: 0 for nothing, 1 to ItemsPerBag for a slot of the shown bag, and above that a worn
 * slot.
 */
#include "items/InventoryBehaviour.h"

#include "core/GameSystem.h"
#include "core/SaveSystem.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "core/records/GameData100.h"
#include "engine/Text.h"
#include "items/Currencies.h"
#include "items/InventoryScreen.h"
#include "town/TownSystem.h"

#include <algorithm>

namespace ombrekin {

void InventoryBehaviour::Inventory() {
    if (GameState->BlockMovement)
        return Refuse();
    GameState->TownObj.Find("CharacterZoom").Hide();
    Open(false);
}

void InventoryBehaviour::TownInventory() {
    Open(true);
}

void InventoryBehaviour::CloseInventory() {
    // NextChar may have moved the selection to another hero, so it returns to the active one
    // before the game is saved and the main screen is loaded.
    GameState->SelectedHeroIndex = GameState->CurrentChars->ActiveChar;
    GameState->SaveSys->SaveGame();
    GameState->UISys->LoadUI();
    Close("Inventory");
}

void InventoryBehaviour::NextChar(bool Forward) {
    GameState->UtilSys->SetSelectedHeroIndex(Forward);
    // The item selected for the previous hero is dropped, while the shown bag stays.
    Select(0);
}

void InventoryBehaviour::UpdateInv(int BagNumber) {
    GameState->UISys->UpdateInventory(0, BagNumber, false);
    Click();
}

void InventoryBehaviour::SelectItem() {
    Select(UtilSystem::NameToNum(GameState->Scene.Selected->Name));
}

void InventoryBehaviour::EquippedSelect() {
    const auto button = std::ranges::find(EquipmentButtons, GameState->Scene.Selected->Name, &EquipmentButton::Name);
    // The table is in slot order but counts from 0: "ChestSlot" is at 1, so it is slot 2 and is
    // selected as ItemsPerBag + 2. The name must be in the table, or the number runs past the last
    // slot.
    const int slot = static_cast<int>(button - EquipmentButtons.begin()) + 1;
    Select(GameSystem::ItemsPerBag + slot);
}

void InventoryBehaviour::EquipItem() {
    GameState->UISys->Equip();
    Click();
}

void InventoryBehaviour::UnequipItem() {
    GameState->UISys->Unequip(0);
    Click();
}

void InventoryBehaviour::ViewItemSockets() {
    GameState->UISys->UpdateSockets(0);
    Click();
}

void InventoryBehaviour::SelectSocket() {
    const int socket = UtilSystem::NameToNum(GameState->Scene.Selected->Name);
    // The workbench borrows the viewer, and its title tells whose item it shows.
    if (engine::Contains(GameState->InventoryObj.Find("SocketTitleText").Text(), "Selected"))
        GameState->TownSys->UpdateSockets(socket);
    else
        GameState->UISys->UpdateSockets(socket);
    Click();
}

void InventoryBehaviour::CloseSockets() {
    Close("SocketsMenu");
}

void InventoryBehaviour::TrashItem() {
    GameState->UISys->UpdateTrash();
    Click();
}

void InventoryBehaviour::ConfirmTrash() {
    GameState->UISys->Trash();
    Click();
}

void InventoryBehaviour::CancelTrash() {
    Close("DeleteItem");
}

void InventoryBehaviour::OpenCurrency() {
    // Each name is made a string so that "Value" can be appended, as in "GoldValue". GemDust and
    // Barber are not among the amounts filled in here.
    for (const std::string name : {"Gold", "Iron", "Wood", "Stone", "Sand"}) {
        const int held = AmountHeld(*GameState->AccountData->Currencies, name);
        GameState->InventoryObj.Find(name + "Value").SetText(std::to_string(held));
    }
    GameState->InventoryObj.Find("Currencies").Show();
    Click();
}

void InventoryBehaviour::CloseCurrency() {
    Close("Currencies");
}

void InventoryBehaviour::CloseFull() {
    Close("FullInv");
}

void InventoryBehaviour::CloseBasic() {
    Close("BasicDialog");
    GameState->UISys->UpdateInventory(0, 0, false);
    GameState->UISys->CheckLevelUp();
}

void InventoryBehaviour::CloseLastBonus() {
    // This panel belongs to UIObj, while Close looks only in InventoryObj.
    GameState->UIObj.Find("LastNewBonus").Hide();
    Click();
}

void InventoryBehaviour::CloseLowerDif() {
    Close("LowerDif");
}

void InventoryBehaviour::ExecLowerDif() {
    --GameState->AccountData->Difficulty;
    CloseLowerDif();
}

void InventoryBehaviour::CloseCollect() {
    Close("CollectDialog");
}

void InventoryBehaviour::CloseReward() {
    Close("DropReward");
    // Cleared before CheckDrop, so that call already finds the notice closed.
    GameState->UISys->DropDialog = false;
    GameState->UISys->CheckDrop();
}

void InventoryBehaviour::Open(bool onLeader) {
    GameState->UISys->LeaveInfoMode();
    // Drawn before it is shown, so the panel doesn't appear with its old contents.
    GameState->UISys->UpdateInventory(0, 0, onLeader);
    GameState->InventoryObj.Find("Inventory").Show();
    Click();
}

void InventoryBehaviour::Select(int selection) {
    GameState->UISys->UpdateInventory(selection, 0, false);
    Click();
}

void InventoryBehaviour::Close(std::string_view panel) {
    GameState->InventoryObj.Find(panel).Hide();
    Click();
}

} // namespace ombrekin

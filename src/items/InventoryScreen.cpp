/*
 * Draws the inventory screen and carries out what its buttons do to items in the bags. The buttons
 * themselves hold the state: UpdateInventory marks the chosen tab and slot, and GetCurBagNum,
 * GetCurSlotNum and SelectedBagIndex later find them by looking for the disabled one. Every action
 * therefore works on what was drawn last, and UpdateInventory must run again once the items
 * change.
 */
#include "items/InventoryScreen.h"

#include "core/GameSystem.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "engine/Text.h"
#include "items/Bags.h"
#include "items/ItemDetails.h"
#include "items/ItemSystem.h"
#include "items/ItemView.h"
#include "items/Items.h"

#include <fmt/format.h>

#include <algorithm>

namespace ombrekin {
namespace {

constexpr int MostItemsInBag = 6;
// Asks for 7 free slots where a bag gives 1 to 6 items, so no roll can outgrow the room.
constexpr int RoomToOpenBag = MostItemsInBag + 1;

/// The first of the numbered buttons that can't be pressed; 0 when all can.
int FirstDisabled(const engine::Registry& screen, std::string_view stem, int count) {
    for (int number = 1; number <= count; ++number) {
        if (!screen.Find(engine::Numbered(stem, number)).IsInteractable())
            return number;
    }
    return 0;
}

// A `selectedSlot` of 0 or less matches no slot, which is what UpdateInventory passes while a bag
// item or nothing is selected.
void DrawHero(const GameSystem& game, const CharacterData& hero, int selectedSlot) {
    const engine::Registry& screen = game.InventoryObj;
    screen.Find("EquipNameTitle").SetText(hero.Name + "'s Equipment");
    game.UtilSys->ShowPortrait(screen.Find("EquipPortrait"), hero);
    for (const char* arrow : {"LeftButton", "RightButton"})
        screen.Find(arrow).SetInteractable(game.UtilSys->NumHeroesAlive() != 1);

    for (int slot = 1; slot <= EquipmentSlots; ++slot) {
        const auto& [name, placeholder] = EquipmentButtons.at(slot - 1);
        engine::SceneObject& button = screen.Find(name);
        // The placeholder goes on first. GetCurEquipSlotNum compares against it to tell an empty
        // slot from a selected one.
        button.Child(0).SetSprite(game.UtilSys->GetDamageTypeIconByName(placeholder));
        DrawItemSlot(game, button, *hero.EquippedItems[slot], slot == selectedSlot);
        button.Child(0).Show();
    }
}

// A `selectedSlot` above ItemsPerBag stands for a worn item and marks nothing in the bag.
void DrawBag(const GameSystem& game, int bag, int selectedSlot) {
    const engine::Registry& screen = game.InventoryObj;
    for (int tab = 1; tab <= GameSystem::MaxBags; ++tab) {
        UtilSystem::MarkChosen(screen.Find(engine::Numbered("Inventory", tab)), tab == bag,
                               GameSystem::InvSelectedColor);
    }
    for (int slot = 1; slot <= GameSystem::ItemsPerBag; ++slot) {
        DrawItemSlot(game, screen.Find(engine::Numbered("Slot", slot)),
                     *game.AccountData->Items.at(BagIndex(bag, slot)), slot == selectedSlot);
    }
}

/// `item` is blank while nothing is selected.
void DrawActions(const engine::Registry& screen, const ItemData& item, bool worn, std::string_view equipAction) {
    engine::SceneObject& equip = screen.Find("EquipButton");
    equip.SetText(equipAction);
    // Gems, shards and scrolls can't be worn. An item bag passes, since the button then reads
    // "Open".
    equip.SetInteractable(!item.IsBlank() && !IsGemOrShard(item) && item.ItemName != ScrollItem);
    screen.Find("SocketsButton").SetInteractable(item.MaxSockets != 0);

    engine::SceneObject& trash = screen.Find("TrashButton");
    // A worn item has to be taken off before it can be trashed.
    trash.SetInteractable(!item.IsBlank() && !worn);
    trash.Child(0).SetColor(trash.IsInteractable() ? GameSystem::OrigColor : GameSystem::InvDisabledColor);
}

// Both the trash dialog and Trash ask this, so the reward announced is the reward given.
bool LeavesSand(const ItemData& item) {
    return IsWeapon(item.ItemType) || IsArmor(item.ItemType);
}

} // namespace

int UtilSystem::GetCurBagNum() const {
    // Falls back to the first bag while no tab is marked.
    return std::max(1, FirstDisabled(GameState->InventoryObj, "Inventory", GameSystem::MaxBags));
}

int UtilSystem::GetCurSlotNum() const {
    // Empty slots are disabled too, but the bags are packed, so they all come after a selected item.
    return FirstDisabled(GameState->InventoryObj, "Slot", GameSystem::ItemsPerBag);
}

// With three items in the bag and none selected, slot 4 is the first disabled one; it is blank, so
// the result is 0. In a full bag with no selection every slot is enabled and the slot itself is 0,
// which is tested before the bags are read.
int SelectedBagIndex(const GameSystem& game) {
    const int slot = game.UtilSys->GetCurSlotNum();
    const int index = BagIndex(game.UtilSys->GetCurBagNum(), slot);
    return slot == 0 || game.AccountData->Items.at(index)->IsBlank() ? 0 : index;
}

void UISystem::UpdateInventory(int Select, int BagNumber, bool OverrideTown) {
    if (OverrideTown)
        GameState->SelectedHeroIndex = LeaderSlot;
    const CharacterData& hero = GameState->UtilSys->ShownHero();
    // Read before DrawBag, which marks the tabs anew.
    const int bag = BagNumber != 0 ? BagNumber : GameState->UtilSys->GetCurBagNum();
    // Worn slots follow the bag slots in the numbering, so ItemsPerBag + 2 is worn slot 2, and a
    // bag slot gives 0 or less.
    const int wornSlot = Select - GameSystem::ItemsPerBag;
    const bool worn = wornSlot > 0;
    DrawHero(*GameState, hero, wornSlot);
    DrawBag(*GameState, bag, Select);

    // A blank stands in when nothing is selected, so the buttons and the card can be drawn without
    // a special case.
    Ref<ItemData> item = Fresh<ItemData>();
    if (Select != 0)
        item = worn ? hero.EquippedItems.at(wornSlot) : GameState->AccountData->Items.at(BagIndex(bag, Select));
    // Both the button's caption and the choice that Equip makes on the next press.
    EquipAction = worn ? "Unequip" : item->ItemName == BagItem ? "Open" : "Equip";
    DrawActions(GameState->InventoryObj, *item, worn, EquipAction);
    DrawItemDetails(*GameState, *item, hero);
}

void UISystem::OpenBag() {
    ItemSystem& items = *GameState->ItemSys;
    const int index = SelectedBagIndex(*GameState);
    if (index == 0)
        return;
    if (!items.InvSlotsAvail(RoomToOpenBag)) {
        items.ShowBagsFull();
        return;
    }

    // Taken out only after the check for room, so a refused bag is not lost.
    const bool ofShards = TakeOut(GameState->AccountData->Items, index)->ItemType == ShardBag;
    const int level = GameState->UtilSys->GetMaxLevel();
    const int count = GameState->Random.Between(1, MostItemsInBag);
    // Chest items are rolled without the scroll check, so opening a bag never uses up the free
    // scroll.
    for (int given = 0; given < count; ++given)
        items.GiveItem(ofShards ? items.RandomItem(level, "Shard") : items.RandomChestItem(false));
    GameState->UtilSys->ShowMessage(fmt::format("Your Item Bag Added {} Items to your Inventory", count));
}

// Only asks. The item stays until Trash, which looks up the selection again.
void UISystem::UpdateTrash() {
    const engine::Registry& screen = GameState->InventoryObj;
    const ItemData& item = *GameState->AccountData->Items[SelectedBagIndex(*GameState)];
    DrawItemIcon(*GameState, screen.Find("DeleteItemIcon"), item);
    screen.Find("DeleteNameText").SetText(DisplayName(item));
    screen.Find("DeleteReward").SetActive(LeavesSand(item));
    screen.Find("DeleteItem").Show();
}

void UISystem::Trash() {
    ItemSlots& items = GameState->AccountData->Items;
    if (const int index = SelectedBagIndex(*GameState); index != 0) {
        // Decided while the item is still in its slot, since the removal below empties it.
        if (LeavesSand(*items[index]))
            GameState->ItemSys->AddCurrency("Sand", 1);
        UtilSystem::RemoveItem(items, index);
    }
    GameState->InventoryObj.Find("DeleteItem").Hide();
    UpdateInventory(0, 0, false);
}

} // namespace ombrekin

/*
 * Moves gear between the shown hero and the bags, and answers which equipment slot is selected.
 * Equip acts on the EquipAction that the last UpdateInventory left behind, and both directions end
 * by refreshing the hero's stats and redrawing the screen. The selection isn't stored anywhere: it
 * is read back from the state of the buttons.
 */
#include "battle/PathSystem.h"
#include "core/GameSystem.h"
#include "core/StoryAreaData.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "items/Bags.h"
#include "items/Gear.h"
#include "items/InventoryScreen.h"
#include "items/ItemSystem.h"
#include "items/ItemValues.h"
#include "items/ItemView.h"
#include "items/QuestSystem.h"

namespace ombrekin {
namespace {

/// Moves a worn item to the bags. False when they have no room for it.
bool Shed(GameSystem& game, CharacterData& hero, int slot) {
    // Room is checked before anything is taken off, so a refusal leaves the hero as he was.
    if (game.ItemSys->InvAvailSlot() == 0) {
        game.ItemSys->ShowBagsFull();
        return false;
    }
    Stow(game.AccountData->Items, TakeOff(hero, slot));
    // The offhand weapon can't stay without a first one. The call goes no deeper than this, since
    // it passes a different slot.
    if (slot == WeaponSlot && HasOffhandWeapon(hero))
        Shed(game, hero, OffhandSlot);
    return true;
}

void WearFromBags(GameSystem& game, int index) {
    CharacterData& hero = game.UtilSys->ShownHero();
    ItemSlots& bags = game.AccountData->Items;
    // The new item leaves the bags first, so there is always room for the old one.
    Stow(bags, Wear(hero, TakeOut(bags, index)));
    // True when, say, a two-handed weapon has just replaced the one-handed one beside an offhand
    // weapon.
    if (MustDropOffhand(hero))
        Shed(game, hero, OffhandSlot);
    if (IsFullyEquipped(hero))
        game.QuestSys->SetQuestProgress("Backpack", 0);

    game.UtilSys->UpdateSelectedChar();
    game.PathSys->RefreshMovementTiles();
    game.UISys->UpdateInventory(0, 0, false);
}

} // namespace

void UISystem::Equip() {
    if (EquipAction == "Unequip")
        Unequip(0);
    else if (EquipAction == "Open")
        OpenBag();
    else if (const int index = SelectedBagIndex(*GameState); index != 0)
        WearFromBags(*GameState, index);
}

// An OverrideSlot of 0 means the slot selected on the screen; if none is selected, nothing
// happens.
void UISystem::Unequip(int OverrideSlot) {
    const int slot = OverrideSlot != 0 ? OverrideSlot : GameState->UtilSys->GetCurEquipSlotNum();
    if (slot != 0 && Shed(*GameState, GameState->UtilSys->ShownHero(), slot)) {
        GameState->UtilSys->UpdateSelectedChar();
        UpdateInventory(0, 0, false);
    }
}

void UISystem::UpdateSockets(int SocketNum) {
    const int wornSlot = GameState->UtilSys->GetCurEquipSlotNum();
    const ItemData& item = wornSlot != 0 ? *GameState->UtilSys->ShownHero().EquippedItems[wornSlot]
                                         : *GameState->AccountData->Items[SelectedBagIndex(*GameState)];
    // InventoryBehaviour::SelectSocket reads this title to tell the viewer's owner, so its fixed
    // words must not contain "Selected".
    ShowSockets(*GameState, item, item.ItemName + " Socket Information:", SocketNum);
}

int UtilSystem::GetCurEquipSlotNum() const {
    for (int slot = 1; slot <= EquipmentSlots; ++slot) {
        const auto& [name, placeholder] = EquipmentButtons.at(slot - 1);
        engine::SceneObject& button = GetInvObjByName(name);
        // An empty slot can be disabled as well, but it shows its placeholder. Only a disabled
        // button with another picture is the selected item.
        if (!button.IsInteractable() && button.Child(0).GetImage().Picture != GetDamageTypeIconByName(placeholder))
            return slot;
    }
    return 0;
}

void UtilSystem::UpdateSelectedChar() {
    // The hero, whichever side acted last: after a wipe the party reaches town on the monsters' turn.
    GameState->StoryAreaInfo->UpdateStats(ShownHero());
}

int UtilSystem::NumHeroesAlive() const {
    return static_cast<int>(Fighters("Hero").size());
}

// A seal from 0 to MaxSeal decides the color before anything else. Without one, a negative
// EquippedValue means that there is nothing to compare with, and the item's own rank counts.
engine::Color32 UtilSystem::GetItemColor(int ItemValue, int EquippedValue, int Seal) const {
    if (Seal >= 0 && Seal <= ItemSystem::MaxSeal)
        return SealColor(Seal);
    return EquippedValue >= 0 ? ComparisonColor(ItemValue, EquippedValue) : RankColor(ItemValue);
}

int UtilSystem::GetEquippedItemValue(const CharacterData& Character, std::string_view Slot, bool /*Sockets*/) const {
    return WornValue(Character, Slot);
}

} // namespace ombrekin

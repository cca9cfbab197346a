/*
 * Answers questions about room in the bags and makes payments from the account's purse. Slots
 * count from 1, so 0 is free to mean that there is no room.
 */
#include "core/GameSystem.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "items/Bags.h"
#include "items/Currencies.h"
#include "items/ItemSystem.h"

#include <fmt/format.h>

namespace ombrekin {
namespace {

ItemSlots& SlotsOf(GameData100& account, bool bank) {
    return bank ? account.BankedItems : account.Items;
}

} // namespace

int ItemSystem::GetNextInventory(bool Bank) const {
    return FirstFreeSlot(SlotsOf(*GameState->AccountData, Bank));
}

int ItemSystem::InvAvailSlot() const {
    // When the bags are full the first free slot lies past the last one, which becomes 0 here.
    const int index = GetNextInventory(false);
    return index <= InventorySlots ? index : 0;
}

bool ItemSystem::InvSlotsAvail(int Amount) const {
    const int index = InvAvailSlot();
    // Counts from the first free slot to the end, which is right only while the bags are packed.
    // If the first free slot is two before the last, three are available.
    return index != 0 && InventorySlots - index + 1 >= Amount;
}

int ItemSystem::GetLastInventory() const {
    return LastUsedSlot(GameState->AccountData->Items);
}

void ItemSystem::ShowBagsFull() const {
    GameState->UtilSys->GetInvObjByName("FullInv").Show();
}

void ItemSystem::ShuffleInventory(bool Bank) {
    Pack(SlotsOf(*GameState->AccountData, Bank));
}

void ItemSystem::AddCurrency(std::string_view CurrencyName, int Amount) {
    Currency& purse = *GameState->AccountData->Currencies;
    const int held = AmountHeld(purse, CurrencyName);
    // A payment is checked against the purse before it is made, so this is a mistake in the game's own code.
    if (!Credit(purse, CurrencyName, Amount))
        GameState->Scene.Fault(
            fmt::format("a payment of {} {} was asked of a purse holding {}", -Amount, CurrencyName, held));
}

// All parts are checked before the first is taken, so a price that can't be met leaves the purse
// untouched.
bool ItemSystem::Pay(std::initializer_list<Price> Cost) {
    if (!Affords(*GameState->AccountData->Currencies, Cost))
        return false;
    for (const auto& [currency, amount] : Cost)
        AddCurrency(currency, -amount);
    return true;
}

void UtilSystem::RemoveItem(std::vector<Ref<ItemData>>& IndicesArray, int RemoveAt) {
    TakeOut(IndicesArray, RemoveAt);
}

} // namespace ombrekin

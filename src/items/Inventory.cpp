#include "core/GameSystem.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "items/Bags.h"
#include "items/Currencies.h"
#include "items/ItemSystem.h"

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
    const int index = GetNextInventory(false);
    return index <= InventorySlots ? index : 0;
}

bool ItemSystem::InvSlotsAvail(int Amount) const {
    const int index = InvAvailSlot();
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
    Credit(*GameState->AccountData->Currencies, CurrencyName, Amount);
}

void UtilSystem::RemoveItem(std::vector<Ref<ItemData>>& IndicesArray, int RemoveAt) {
    TakeOut(IndicesArray, RemoveAt);
}

} // namespace ombrekin

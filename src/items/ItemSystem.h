#pragma once

#include "core/Subsystem.h"
#include "engine/Color.h"
#include "items/Currencies.h"

#include <string>
#include <string_view>

namespace ombrekin {

struct ItemData;

/// Makes items, keeps the bags and hands out loot.
class ItemSystem : public Subsystem {
public:
    static constexpr int MaxMerge = 15;
    static constexpr int MaxEfficiency = 100;
    static constexpr int MaxSeal = 2;
    static constexpr int MaxGrade = 8;

    // Items from their names: items/ItemSystem.cpp

    /// Makes the named item and puts it into the bags. When they are full it is lost, the player is told, and the
    /// answer is false.
    bool GiveItem(std::string_view name, bool asGem = false);
    /// Answers the item's type or its grade, if asked to. Otherwise gives it, and answers "Added" or the empty text.
    std::string AddItem(std::string_view ItemName, bool Gem, bool Type, bool Grade);
    int BaseSockets(int ItemGrade, bool Max);
    int InnateAttribute(int ItemGrade, bool Max);
    int InnateAttribFinal(int ItemGrade, std::string_view ItemType, bool Max);
    static int UpdateAttribute(const ItemData& Item);

    // Gems and shards: items/ItemSystem.cpp

    static bool IsGemName(std::string_view ItemName);
    static engine::Color32 GemColor(std::string_view GemName);
    std::string Shard(std::string_view ShardName, bool Value);
    int GetShardEfficiency();

    // The bags and the purse: items/Inventory.cpp

    int GetNextInventory(bool Bank) const;
    int InvAvailSlot() const;
    bool InvSlotsAvail(int Amount) const;
    int GetLastInventory() const;
    void ShowBagsFull() const;
    void ShuffleInventory(bool Bank);
    /// Every change of the purse comes through here. One that would leave less than nothing is refused and reported
    /// as a fault.
    void AddCurrency(std::string_view CurrencyName, int Amount);
    /// Takes the whole price, as the purse holds it now; false, with nothing taken, when it falls short of any part.
    bool Pay(std::initializer_list<Price> Cost);

    // Loot and chests: items/Chests.cpp

    std::string RandomItem(int Level, std::string_view ItemType);
    std::string RandomChestItem(bool CheckScroll);
    void UpdateTreasureDate();
    void StartInteract(int InteractPos);
    void ProcessInteract(int InteractPos);
};

} // namespace ombrekin

#pragma once

#include "core/records/Ref.h"
#include "core/records/Slots.h"

#include <string>
#include <vector>

namespace ombrekin {

/// What a socket holds.
struct GemData {
    /// The gem's kind.
    std::string ItemName;
    /// Percent.
    int Efficiency = 0;

    bool IsBlank() const { return ItemName.empty(); }

    static constexpr const char* ClassName = "GemData";
    static void ListFields(auto& fields) {
        fields.Add("ItemName", &GemData::ItemName);
        fields.Add("Efficiency", &GemData::Efficiency);
    }
};

struct ItemData {
    /// An equipment name, or "Gem", "Shard", "Scroll" or "Bag". The picture and the grade follow from it.
    std::string ItemName;
    /// The equipment type, gem kind, scroll name or bag kind.
    std::string ItemType;
    int InnateAttribute = 0;
    int MergeLevel = 0;
    int Efficiency = 0;
    /// 0 none, 1 legendary, 2 mythic.
    int SealData = 0;
    int MaxSockets = 0;
    /// The final value, after seal, merges and efficiency.
    int Attribute = 0;
    /// The name of the bonus stat.
    std::string Bonus;
    std::vector<Ref<GemData>> Sockets = FreshSlots<GemData>(SocketSlots);

    bool IsBlank() const { return ItemName.empty(); }

    static constexpr const char* ClassName = "ItemData";
    static void ListFields(auto& fields) {
        fields.Add("ItemName", &ItemData::ItemName);
        fields.Add("ItemType", &ItemData::ItemType);
        fields.Add("InnateAttribute", &ItemData::InnateAttribute);
        fields.Add("MergeLevel", &ItemData::MergeLevel);
        fields.Add("Efficiency", &ItemData::Efficiency);
        fields.Add("SealData", &ItemData::SealData);
        fields.Add("MaxSockets", &ItemData::MaxSockets);
        fields.Add("Attribute", &ItemData::Attribute);
        fields.Add("Bonus", &ItemData::Bonus);
        fields.Add("Sockets", &ItemData::Sockets);
    }
};

} // namespace ombrekin

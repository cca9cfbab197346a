#pragma once

#include <string>

namespace ombrekin {

/// A drop notice waiting to be shown. Never stored.
struct DropData {
    std::string MonsterName;
    std::string ItemName;
    std::string Rarity;
    /// The amount, when a currency was dropped.
    int Value = 0;

    bool IsBlank() const { return MonsterName.empty(); }
};

} // namespace ombrekin

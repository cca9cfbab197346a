#pragma once

#include "core/records/Slots.h"

#include <array>
#include <string_view>

namespace ombrekin {

class GameSystem;

struct EquipmentButton {
    std::string_view Name;
    /// The picture that it shows while it is empty.
    std::string_view Placeholder;
};

/// In slot order.
inline constexpr std::array<EquipmentButton, EquipmentSlots> EquipmentButtons{{
    {"HelmSlot", "HelmIcon"},
    {"ChestSlot", "ChestIcon"},
    {"PantSlot", "PantsIcon"},
    {"BootSlot", "BootsIcon"},
    {"GloveSlot", "GlovesIcon"},
    {"NecklaceSlot", "NecklaceIcon"},
    {"Ring1Slot", "RingIcon"},
    {"Ring2Slot", "RingIcon"},
    {"WeaponSlot", "WeaponIcon"},
    {"ShieldSlot", "ShieldIcon 1"},
}};

/// The inventory index of the item selected in the shown bag; 0 when none is.
int SelectedBagIndex(const GameSystem& game);

} // namespace ombrekin

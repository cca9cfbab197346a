#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <string_view>

namespace ombrekin {

/// The row of a content table with exactly this `Name`, or null.
template <typename Table>
constexpr auto FindByName(const Table& table, std::string_view name) -> decltype(&*std::begin(table)) {
    const auto row = std::ranges::find_if(table, [name](const auto& candidate) { return candidate.Name == name; });
    return row == std::end(table) ? nullptr : &*row;
}

template <typename Names>
constexpr bool IsAmong(std::string_view name, const Names& names) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

/// How many of a table's rising thresholds the value is above.
template <typename Thresholds>
constexpr int CountBelow(const Thresholds& thresholds, int value) {
    return static_cast<int>(std::ranges::lower_bound(thresholds, value) - std::begin(thresholds));
}

/// The first slot of a 1-based array that holds `wanted`; 0 when none does.
template <typename Slots, typename Projection = std::identity>
int SlotHolding(const Slots& slots, const auto& wanted, Projection projection = {}) {
    const auto slot = std::ranges::find(slots.begin() + 1, slots.end(), wanted, projection);
    return slot == slots.end() ? 0 : static_cast<int>(slot - slots.begin());
}

} // namespace ombrekin

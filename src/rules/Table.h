#pragma once

#include <algorithm>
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

} // namespace ombrekin

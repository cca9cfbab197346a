#pragma once

#include "engine/Color.h"
#include "rules/Table.h"

#include <array>
#include <string_view>

namespace ombrekin {

struct Tint {
    std::string_view Name;
    engine::Color32 Color;
};

/// In the order in which the barber offers them.
inline constexpr auto Tints = std::to_array<Tint>({
    {"Original", {255, 255, 255}},
    {"Red", {255, 0, 0}},
    {"Green", {0, 255, 0}},
    {"Blue", {75, 75, 255}},
    {"Yellow", {255, 255, 0}},
    {"Cyan", {0, 255, 255}},
    {"Purple", {215, 0, 255}},
    {"Orange", {255, 160, 0}},
    {"Pink", {255, 100, 255}},
    {"Dark", {125, 125, 125}},
});

/// White for a name that is no tint.
constexpr engine::Color32 TintColor(std::string_view tintName) {
    const Tint* tint = FindByName(Tints, tintName);
    return tint ? tint->Color : engine::White;
}

} // namespace ombrekin

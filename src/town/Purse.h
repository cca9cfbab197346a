#pragma once

#include "core/records/Currency.h"
#include "engine/Color.h"

#include <string_view>

namespace ombrekin {

/// In Sand.
inline constexpr int BazaarPrice = 100;

/// 0 for a name that is no currency.
int AmountHeld(Currency purse, std::string_view currency);

engine::Color32 PriceColor(bool affordable);

} // namespace ombrekin

#pragma once

#include "engine/Color.h"

namespace ombrekin {

/// In Sand.
inline constexpr int BazaarPrice = 100;

engine::Color32 PriceColor(bool affordable);

} // namespace ombrekin

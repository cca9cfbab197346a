#pragma once

#include <string_view>

// Rewards and prices name their currency: "Gold", "Wood", "Stone", "Iron", "Sand", "GemDust" or "Barber".
namespace ombrekin {

struct Currency;

/// 0 for a name that is no currency.
int AmountHeld(const Currency& purse, std::string_view name);
/// A negative amount is a payment. A name that is no currency changes nothing.
void Credit(Currency& purse, std::string_view name, int amount);

} // namespace ombrekin

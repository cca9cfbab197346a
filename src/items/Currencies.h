#pragma once

#include <initializer_list>
#include <string_view>

// Rewards and prices name their currency: "Gold", "Wood", "Stone", "Iron", "Sand", "GemDust" or "Barber".
namespace ombrekin {

struct Currency;

/// One part of what something costs.
struct Price {
    std::string_view Currency;
    int Amount = 0;
};

/// 0 for a name that is no currency.
int AmountHeld(const Currency& purse, std::string_view name);
bool SameAmounts(const Currency& one, const Currency& other);
/// Whether the purse holds every part of the price. A part in a name that is no currency can't be paid.
bool Affords(const Currency& purse, std::initializer_list<Price> price);
/// A negative amount is a payment. A purse never holds less than nothing: a payment of more than is held is refused
/// and gives false, with nothing changed. A name that is no currency changes nothing.
bool Credit(Currency& purse, std::string_view name, int amount);

} // namespace ombrekin

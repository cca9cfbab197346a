/*
 * Reads and changes the amounts in a purse by currency name. One table ties each name to its
 * field, and the lookups, the comparison and the payments all go through it, so a currency missing
 * from the table is invisible to all of them.
 */
#include "items/Currencies.h"

#include "core/records/Currency.h"
#include "engine/Saturate.h"
#include "rules/Table.h"

#include <algorithm>
#include <array>

namespace ombrekin {
namespace {

struct NamedCurrency {
    std::string_view Name;
    int Currency::*Amount;
};

constexpr auto Currencies = std::to_array<NamedCurrency>({
    {"Gold", &Currency::Gold},
    {"Wood", &Currency::Wood},
    {"Stone", &Currency::Stone},
    {"Iron", &Currency::Iron},
    {"Sand", &Currency::Sand},
    {"GemDust", &Currency::GemDust},
    {"Barber", &Currency::Barber},
});

} // namespace

int AmountHeld(const Currency& purse, std::string_view name) {
    const NamedCurrency* currency = FindByName(Currencies, name);
    return currency ? purse.*currency->Amount : 0;
}

bool SameAmounts(const Currency& one, const Currency& other) {
    return std::ranges::all_of(
        Currencies, [&](const NamedCurrency& currency) { return one.*currency.Amount == other.*currency.Amount; });
}

bool Affords(const Currency& purse, std::initializer_list<Price> price) {
    return std::ranges::all_of(price, [&purse](const Price& part) {
        // A part that costs nothing passes before its name is looked up.
        return part.Amount <= 0 || AmountHeld(purse, part.Currency) >= part.Amount;
    });
}

bool Credit(Currency& purse, std::string_view name, int amount) {
    const NamedCurrency* currency = FindByName(Currencies, name);
    if (!currency)
        return true;
    int& held = purse.*currency->Amount;
    // The sum stops at the limits of int instead of wrapping. Holding 5, a payment of 8 gives -3
    // and is refused, while a payment of 5 leaves 0 and goes through.
    const int after = engine::SatAdd(held, amount);
    if (amount < 0 && after < 0)
        return false;
    held = after;
    return true;
}

} // namespace ombrekin

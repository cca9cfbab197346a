#include "items/Currencies.h"

#include "core/records/Currency.h"
#include "engine/Saturate.h"
#include "rules/Table.h"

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

void Credit(Currency& purse, std::string_view name, int amount) {
    if (const NamedCurrency* currency = FindByName(Currencies, name))
        purse.*currency->Amount = engine::SatAdd(purse.*currency->Amount, amount);
}

} // namespace ombrekin

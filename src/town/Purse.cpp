/*
 * Answers whether the account can pay a price, and keeps the town's panels in step with what it
 * holds. FollowPurse compares the currencies and building levels with the copies from its last
 * redraw, and does nothing while they are equal. After a change it redraws the currency bar and
 * then those panels and questions that are visible. The amounts and price colours shown come from
 * the account at that moment.
 */
#include "town/Purse.h"

#include "core/GameSystem.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "items/Currencies.h"
#include "rules/Table.h"
#include "town/TownSystem.h"

#include <fmt/format.h>

#include <array>

namespace ombrekin {
namespace {

constexpr std::array<std::string_view, 4> BarCurrencies{"Gold", "Wood", "Stone", "Iron"};
constexpr int FirstShortenedAmount = 99'999;

} // namespace

engine::Color32 PriceColor(bool affordable) {
    return affordable ? GameSystem::HaveMaterialColor : GameSystem::NeedMaterialColor;
}

bool UtilSystem::HaveCurrency(int Value, std::string_view Currency) const {
    // A name outside the four bar currencies and Sand is refused whatever the amount, even for a
    // Value of 0.
    const bool paysPrices = IsAmong(Currency, BarCurrencies) || Currency == "Sand";
    return paysPrices && AmountHeld(*GameState->AccountData->Currencies, Currency) >= Value;
}

std::string UtilSystem::ConvertCurrencyToString(int Currency) {
    // The division drops the remainder: 99,998 is written in full, 99,999 becomes "99k" and
    // 150,500 becomes "150k".
    return Currency < FirstShortenedAmount ? std::to_string(Currency) : fmt::format("{}k", Currency / 1000);
}

void TownSystem::UpdateCurrencyBar(bool Bazaar) {
    const UtilSystem& util = *GameState->UtilSys;
    // Hands back the label, so that the caller can colour it after the text is set.
    const auto show = [&](std::string_view currency) -> engine::SceneObject& {
        engine::SceneObject& label = util.GetTownObjByName(fmt::format("{}ValueMain", currency));
        label.SetText(UtilSystem::ConvertCurrencyToString(AmountHeld(*GameState->AccountData->Currencies, currency)));
        return label;
    };
    if (Bazaar) {
        show("Sand").SetColor(PriceColor(util.HaveCurrency(BazaarPrice, "Sand")));
        return;
    }
    for (const std::string_view currency : BarCurrencies)
        show(currency);
}

void TownSystem::FollowPurse() {
    const GameData100& account = *GameState->AccountData;
    if (SameAmounts(*account.Currencies, PricedPurse) && account.BuildingLevels == PricedLevels)
        return;
    // Both copies must be renewed together, or the test above would find a difference on the next
    // call and redraw everything again.
    PricedPurse = *account.Currencies;
    PricedLevels = account.BuildingLevels;

    const UtilSystem& util = *GameState->UtilSys;
    const auto inSight = [&util](std::string_view name) { return util.GetTownObjByName(name).IsVisible(); };
    UpdateCurrencyBar(false);
    if (inSight("Production"))
        UpdateProdUI();
    if (inSight("Tavern"))
        UpdateTavernUI();
    // The workshops' level-ups only: their workbenches check what they take when the work is done.
    for (const std::string_view building : {"Altar", "Blacksmith", "Jeweler", "Bounties"})
        if (inSight(building))
            UpdateLevelUpUI(building);
    if (inSight("Barber"))
        UpdateBarberTokens();
    // Sand has its own label, so this comes on top of the bar update above and doesn't replace it.
    if (inSight("Bazaar"))
        UpdateCurrencyBar(true);

    // The questions that tell what is held.
    if (inSight("LevelUpCheck"))
        LevelUpCheck(BuildingToLevel);
    if (inSight("BazaarCheck"))
        UpdateBazaarCheck();
    if (inSight("ConvertCheck"))
        UpdateConvertCheck();
    if (inSight("RecruitCheck"))
        UpdateRecruitCheck();
}

} // namespace ombrekin

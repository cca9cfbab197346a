/*
 * Pays out what the production buildings yield and swaps 500 of a material for 500 Gold.
 * Collecting takes two steps: StartCollect notes the building and asks for the time, and
 * FinishCollect then checks CollectTime against the building's last collection before Harvest
 * credits the account. Both steps share the Collected flag, which lets one request be settled only
 * once. For a conversion, ConvertCheck stores the material in ConvertType, which both the question
 * and the later payment read.
 */
#include "core/GameSystem.h"
#include "core/SaveSystem.h"
#include "core/UtilSystem.h"
#include "items/Currencies.h"
#include "items/ItemSystem.h"
#include "rules/Table.h"
#include "town/Purse.h"
#include "town/TownBehaviour.h"
#include "town/TownSystem.h"
#include "town/Yields.h"

#include <fmt/format.h>

#include <chrono>

namespace ombrekin {
namespace {

constexpr std::chrono::hours CollectionInterval{22};
constexpr int ConversionLevel = 10;
/// Of the material given, and of the Gold received.
constexpr int ConversionAmount = 500;

void Harvest(GameSystem& game, const Producer& producer) {
    GameData100& account = *game.AccountData;
    const int yield = DailyYield(account.BuildingLevels[producer.Index]);
    // Uses the same time that FinishCollect found to be present, so the next wait of 22 hours runs
    // from this collection.
    account.*producer.LastCollected = game.CollectTime;
    game.ItemSys->AddCurrency(producer.Material, yield);
    // Read between the two credits, so the total in the message counts the yield but not the
    // bonus.
    const int held = AmountHeld(*account.Currencies, producer.Material);

    const std::string_view bonusMaterial = DrawProductionBonusMaterial(game.Random);
    const int bonus = ProductionBonusAmount(account);
    game.ItemSys->AddCurrency(bonusMaterial, bonus);

    game.UtilSys->ShowMessage(
        fmt::format("You have Collected {0} {1}\nYou now have {2} {1}\nYou Recieved {3} {4} from Wathcing an Ad", yield,
                    producer.Material, held, bonus, bonusMaterial));
    game.SaveSys->SaveGame();
}

} // namespace

void TownSystem::UpdateProdUI() {
    const UtilSystem& util = *GameState->UtilSys;
    for (const Producer& producer : Producers) {
        UpdateLevelUpUI(producer.Name);
        const bool converts = GameState->AccountData->BuildingLevels[producer.Index] == ConversionLevel &&
                              util.HaveCurrency(ConversionAmount, producer.Material);
        util.GetTownObjByName(fmt::format("{}Convert", producer.Name)).SetActive(converts);
    }
}

void TownSystem::UpdateConvertCheck() {
    const Currency& purse = *GameState->AccountData->Currencies;
    GameState->UtilSys->GetTownObjByName("ConvertText")
        .SetText(fmt::format("Are You Sure You Want Convert {0} {1} to {0} Gold?\n\n"
                             "You Currently Have {2} Gold and {3} {1}",
                             ConversionAmount, ConvertType, purse.Gold, AmountHeld(purse, ConvertType)));
}

void TownSystem::ConvertCurrency() {
    // The material is taken first, and Gold is added only if that succeeded. Either way the
    // question closes and the buttons are redrawn, and a refusal is reported last.
    const bool paid = GameState->ItemSys->Pay({{ConvertType, ConversionAmount}});
    if (paid)
        GameState->ItemSys->AddCurrency("Gold", ConversionAmount);
    GameState->UtilSys->GetTownObjByName("ConvertCheck").Hide();
    UpdateProdUI();
    if (!paid)
        GameState->UtilSys->ShowMessage(
            fmt::format("You need {} {} to Convert it to Gold", ConversionAmount, ConvertType));
}

void TownSystem::StartCollect(std::string_view BuildingName) {
    CollectBuilding = BuildingName;
    // Reopens the request; if the flag were still set, FinishCollect would return at once.
    Collected = false;
    GameState->GetTime("GetTime");
}

void TownSystem::FinishCollect() {
    const Producer* producer = FindByName(Producers, CollectBuilding);
    if (Collected || !producer)
        return;
    const UtilSystem& util = *GameState->UtilSys;
    // Without a time the wait can't be judged. Collected stays false here, so a later call can
    // still settle the same request.
    if (GameState->CollectTime.empty()) {
        util.ShowMessage("You Cannot Connect to the Server. You Must be Online to Collect from Your Buildings");
        return;
    }

    // Set before the wait is checked, so a request made too early also counts as settled.
    Collected = true;
    // A value here means the interval has not passed: 20 hours after the last collection, 2 of the
    // 22 are left.
    if (const auto left = util.WaitLeft((*GameState->AccountData).*producer->LastCollected, CollectionInterval)) {
        util.ShowMessage(UtilSystem::MustWaitText(*left, fmt::format("Collecting the {} again", producer->Name)));
        return;
    }
    Harvest(*GameState, *producer);
    UpdateProdUI();
}

void TownBehaviour::Collect(std::string_view BuildingName) {
    GameState->TownSys->StartCollect(BuildingName);
    Click();
}

void TownBehaviour::ConvertCheck(std::string_view Type) {
    GameState->TownSys->ConvertType = Type;
    GameState->TownSys->UpdateConvertCheck();
    OpenBuilding("ConvertCheck");
    Click();
}

void TownBehaviour::Convert() {
    GameState->TownSys->ConvertCurrency();
    Click();
}

} // namespace ombrekin

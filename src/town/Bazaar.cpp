/*
 * Runs two shops: a bazaar that sells one item a day for Sand, and a hidden merchant who sells a
 * scroll for Gold. The bazaar's item is stored nowhere; GetBazaarItem works it out again from the
 * date and the heroes' highest level whenever it is drawn, asked about or bought. The merchant's
 * offer lives in the text of HiddenDesc from the visit to the purchase. Both purchases test the
 * purse again, whatever was tested when the offer was shown.
 */
#include "core/GameSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "engine/Random.h"
#include "items/ItemSystem.h"
#include "town/Purse.h"
#include "town/TownBehaviour.h"
#include "town/TownSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace ombrekin {
namespace {

/// The day of the month counts round this list.
constexpr auto BazaarWares = std::to_array<std::string_view>(
    {"Helm", "Boots", "Gloves", "Armor", "Pants", "Shield", "Sword", "Dagger", "Axe", "Hammer", "Bow", "Staff"});

/// In Gold.
constexpr int MerchantPrice = 3000;

// Used both before the question is shown and again at the purchase.
constexpr std::string_view NoSand = "You do not have enough Sand to Purchase this Item";
constexpr std::string_view TooPoorForTheMerchant = "Hidden Merchant Smirks at You, He only deals with the Wealthy";

} // namespace

std::string TownSystem::GetBazaarItem() {
    // The remainder picks the ware: day 1 gives Boots, day 12 wraps to Helm, and day 31 gives 31 %
    // 12 = 7, the Dagger. The item grade is capped at MaxGrade.
    const unsigned day{engine::CalendarDay(GameState->Host.Now()).day()};
    const int grade = StoryAreaData::LevelToItemGrade(GameState->UtilSys->GetMaxLevel(), -1);
    return StoryAreaData::SpecifyItem(BazaarWares[day % BazaarWares.size()], std::min(grade, ItemSystem::MaxGrade));
}

void TownSystem::UpdateBazaarUI() {
    const UtilSystem& util = *GameState->UtilSys;
    // Asked once, so that the name and the icon belong to the same item.
    const std::string item = GetBazaarItem();
    UpdateCurrencyBar(true);
    util.GetTownObjByName("BazaarMainName").SetText(item);
    util.GetTownObjByName("BazaarItemIcon").SetSprite(util.GetItemSpriteByName(item));
}

void TownSystem::UpdateBazaarCheck() {
    const UtilSystem& util = *GameState->UtilSys;
    const int sand = GameState->AccountData->Currencies->Sand;
    util.GetTownObjByName("BazaarPurchaseName").SetText(GetBazaarItem());
    util.GetTownObjByName("BazaarSandValue")
        .SetText(fmt::format("for {} Sand?\n\nYou currently have: {} Sand", BazaarPrice, sand));
}

void TownSystem::PurchaseBazaar() {
    const UtilSystem& util = *GameState->UtilSys;
    ItemSystem& items = *GameState->ItemSys;
    // The bags are tried first, so that full ones cost nothing; the Sand is counted as it is now.
    if (!util.HaveCurrency(BazaarPrice, "Sand"))
        util.ShowMessage(NoSand);
    else if (items.GiveItem(GetBazaarItem()) && items.Pay({{"Sand", BazaarPrice}}))
        util.ShowMessage("Item Purchased Sucessfully");
    // Reached on every outcome, so the question closes after a refusal too.
    util.GetTownObjByName("BazaarCheck").Hide();
    UpdateCurrencyBar(true);
}

void TownSystem::VisitHiddenMerchant() {
    const UtilSystem& util = *GameState->UtilSys;
    // Only a test; the Gold is taken in PurchaseHiddenMerchant.
    if (!util.HaveCurrency(MerchantPrice, "Gold")) {
        util.ShowMessage(TooPoorForTheMerchant);
        return;
    }
    const bool forWeapon = GameState->Random.Between(1, 2) == 1;
    // This text is more than a label: PurchaseHiddenMerchant reads it back as the name of the item
    // to give, so it must remain an exact item name.
    util.GetTownObjByName("HiddenDesc").SetText(forWeapon ? "Scroll of Weapon Enhance" : "Scroll of Armor Enhance");
    util.GetTownObjByName("SecretShop").Show();
}

void TownSystem::PurchaseHiddenMerchant() {
    const UtilSystem& util = *GameState->UtilSys;
    util.GetTownObjByName("SecretShop").Hide();
    // Here the payment comes before the item, so room for it has to be certain before any Gold is
    // taken.
    if (!GameState->ItemSys->InvSlotsAvail(1)) {
        util.ShowMessage("Inventory Full");
        return;
    }
    // The offer may have been made to a richer purse.
    if (!GameState->ItemSys->Pay({{"Gold", MerchantPrice}})) {
        util.ShowMessage(TooPoorForTheMerchant);
        return;
    }
    GameState->ItemSys->GiveItem(util.GetTownObjByName("HiddenDesc").Text());
    util.ShowMessage("Purchase Completed Sucessfully");
}

void TownBehaviour::OpenBazaarCheck() {
    const UtilSystem& util = *GameState->UtilSys;
    if (!util.HaveCurrency(BazaarPrice, "Sand")) {
        util.ShowMessage(NoSand);
        Refuse();
        return;
    }
    // The text is filled in before the panel appears, so an earlier question is not seen.
    GameState->TownSys->UpdateBazaarCheck();
    util.GetTownObjByName("BazaarCheck").Show();
    Click();
}

void TownBehaviour::PurchaseBazaar() {
    Click();
    GameState->TownSys->PurchaseBazaar();
}

void TownBehaviour::PurchaseHidden() {
    GameState->TownSys->PurchaseHiddenMerchant();
    Click();
}

} // namespace ombrekin

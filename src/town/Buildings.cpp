/*
 * Opens the town's building panels and raises the buildings' levels. OpenBuilding looks a name up
 * in Doors, prepares the panel and shows it. A level-up goes from the prices of UpdateLevelUpUI to
 * the question of LevelUpCheck, which leaves the name in BuildingToLevel, and on to
 * LevelUpBuilding, which pays, raises the level, reopens the panel and saves. Each step asks
 * UpgradeOf anew, so none depends on a price that was shown earlier.
 */
#include "core/GameSystem.h"
#include "core/SaveSystem.h"
#include "core/UtilSystem.h"
#include "engine/Saturate.h"
#include "engine/Text.h"
#include "items/Currencies.h"
#include "items/ItemSystem.h"
#include "items/QuestSystem.h"
#include "rules/Table.h"
#include "town/BuildingLevels.h"
#include "town/Purse.h"
#include "town/TownBehaviour.h"
#include "town/TownSystem.h"

#include <fmt/format.h>

namespace ombrekin {
namespace {

constexpr std::string_view NoCost = "N/A";

/// What is behind a button of the town. Any other name is simply shown.
struct Door {
    // Several names may lead to one panel, as Mine, Mill and Quarry do.
    std::string_view Name;
    std::string_view Panel;
    // Runs before the panel is shown. Null means there is nothing to do at that point.
    void (*Prepare)(TownSystem&) = nullptr;
};

// Production and PartyScreen are filled by OpenBuilding after they are shown; the entry for
// Disband only sets the mode that the party screen is then drawn in.
constexpr std::array<Door, 15> Doors{{
    {"Disband", "PartyScreen", [](TownSystem& town) { town.Disband = true; }},
    {"Tavern", "Tavern", [](TownSystem& town) { town.UpdateTavernUI(); }},
    {"Mine", "Production"},
    {"Mill", "Production"},
    {"Quarry", "Production"},
    {"Altar", "Altar", [](TownSystem& town) { town.UpdateAltarUI(); }},
    {"SacrificeScreen", "SacrificeScreen", [](TownSystem& town) { town.UpdateSacScreenUI(false); }},
    {"Blacksmith", "Blacksmith", [](TownSystem& town) { town.UpdateBlacksmithUI(); }},
    {"Jeweler", "Jeweler", [](TownSystem& town) { town.UpdateJewelerUI(); }},
    {"Bank", "Bank", [](TownSystem& town) { town.UpdateBankUI(true, true); }},
    {"Barber", "Barber", [](TownSystem& town) { town.UpdateBarberUI(true, true); }},
    {"Bounties", "Bounties", [](TownSystem& town) { town.UpdateBountiesUI(); }},
    {"Rifts", "Rifts", [](TownSystem& town) { town.UpdateRiftUI(); }},
    {"Arena", "Arena", [](TownSystem& town) { town.UpdateArenaUI(); }},
    {"Bazaar", "Bazaar", [](TownSystem& town) { town.UpdateBazaarUI(); }},
}};

/// The next level of a building, as it is offered now.
struct Upgrade {
    // Null for a building without levels, and Cost is then empty as well. Testing Cost is
    // therefore enough before using Plan.
    const BuildingPlan* Plan;
    int Level;
    /// Nothing when there is no next level.
    std::optional<int> Cost;
};

Upgrade UpgradeOf(const UtilSystem& util, std::string_view building) {
    const BuildingPlan* plan = FindPlan(building);
    const int level = util.GetBuildingLevel(building);
    return {plan, level, plan ? LevelUpCost(*plan, level) : std::nullopt};
}

} // namespace

void TownSystem::OpenBuilding(std::string_view BuildingName) {
    const Door* door = FindByName(Doors, BuildingName);
    // A name that has no door is taken as the name of the panel itself.
    const std::string_view panelName = door ? door->Panel : BuildingName;
    if (door && door->Prepare)
        door->Prepare(*this);
    engine::SceneObject& panel = GameState->UtilSys->GetTownObjByName(panelName);
    panel.Show();

    // Must follow Show, since it hides the party screen again when there is no hero to disband.
    if (Disband)
        CheckDisband();
    // These two panels need a hero to work on. The list is read only after Prepare has run, and an
    // empty one closes the panel at once.
    if ((panelName == "SacrificeScreen" || panelName == "Barber") && Barracks.empty())
        panel.Hide();
    else if (panelName == "Production")
        UpdateProdUI();
    else if (panelName == "PartyScreen")
        UpdatePartyScreenUI(true);
}

void TownSystem::UpdateLevelUpUI(std::string_view BuildingName) {
    const UtilSystem& util = *GameState->UtilSys;
    const auto [plan, level, cost] = UpgradeOf(util, BuildingName);
    if (!plan)
        return;
    const auto part = [&](std::string_view suffix) -> engine::SceneObject& {
        return util.GetTownObjByName(fmt::format("{}{}", BuildingName, suffix));
    };

    // Stays true only if both materials are held in full. At the top level there is no cost, so
    // nothing counts as held and the button is off.
    bool affordable = true;
    for (int number = 1; number <= std::ssize(plan->Materials); ++number) {
        const std::string_view material = plan->Materials[number - 1];
        const bool held = cost && util.HaveCurrency(*cost, material);
        affordable = affordable && held;

        engine::SceneObject& price = part(engine::Numbered("NextCost", number));
        price.SetText(cost ? std::to_string(*cost) : NoCost);
        // At the top level only the first price stays, showing "N/A"; the second price and both
        // icons disappear.
        price.SetActive(cost || number == 1);
        price.SetColor(PriceColor(held));
        engine::SceneObject& icon = part(engine::Numbered("NextIcon", number));
        icon.SetActive(cost.has_value());
        icon.SetSprite(util.GetItemSpriteByName(material));
    }
    part("LevelUp").SetInteractable(affordable);
    part("Level").SetText(std::to_string(level));
    part("Bonus").SetText(BonusText(*plan, level));
    // One level past the top gives the text that says there are no more.
    part("NextBonus").SetText(BonusText(*plan, level + 1));

    // The bar stays in sight above the panel, and must agree with the prices under it.
    UpdateCurrencyBar(false);
}

void TownSystem::LevelUpCheck(std::string_view BuildingName) {
    const UtilSystem& util = *GameState->UtilSys;
    const Upgrade upgrade = UpgradeOf(util, BuildingName);
    // Covers both a building without levels and one at its top: no question is put, and
    // BuildingToLevel keeps its value.
    if (!upgrade.Cost)
        return;
    // LevelUpBuilding works from this name, so it must be set before the question can be answered.
    BuildingToLevel = BuildingName;
    const auto [first, second] = upgrade.Plan->Materials;
    const Currency& purse = *GameState->AccountData->Currencies;
    util.GetTownObjByName("LevelUpText")
        .SetText(fmt::format("Do you want to Level Up your {0}?\n\nIt will Cost {1} {2} and {1} {3}.\n\n"
                             "You Currently Have {4} {2} and {5} {3}",
                             BuildingName, *upgrade.Cost, first, second, AmountHeld(purse, first),
                             AmountHeld(purse, second)));
    util.GetTownObjByName("LevelUpCheck").Show();
}

void TownSystem::LevelUpBuilding() {
    UtilSystem& util = *GameState->UtilSys;
    // The question closes first, so that it is gone on every path below.
    util.GetTownObjByName("LevelUpCheck").Hide();
    const Upgrade upgrade = UpgradeOf(util, BuildingToLevel);
    if (!upgrade.Cost)
        return;
    // The price is the one of the moment: since the question was put, a collection, a restored backup or another
    // level may have changed the purse or the level.
    const auto [first, second] = upgrade.Plan->Materials;
    // Both materials go into one call, at the same amount each.
    if (!GameState->ItemSys->Pay({{first, *upgrade.Cost}, {second, *upgrade.Cost}})) {
        // Reopening redraws the panel with the current prices, which may differ from those in the
        // question.
        OpenBuilding(BuildingToLevel);
        util.ShowMessage(fmt::format("You need {0} {1} and {0} {2} to Level Up your {3}", *upgrade.Cost, first, second,
                                     BuildingToLevel));
        return;
    }
    // Comes after the payment and before the panel is reopened, so that the panel already shows
    // the new level and the next price.
    util.LevelUpBuilding(BuildingToLevel);
    OpenBuilding(BuildingToLevel);
    // The upgrade was read before the level was raised, hence the one added here.
    util.ShowMessage(fmt::format("You have Leveled up Your {} to Level {}", BuildingToLevel, upgrade.Level + 1));
    GameState->QuestSys->SetQuestProgress("Build", 0);
    // Saving last puts the payment, the new level and the quest progress into the same save.
    GameState->SaveSys->SaveGame();
}

// Only counts the level up; the payment is up to the caller. A name without a building index
// changes nothing.
void UtilSystem::LevelUpBuilding(std::string_view BuildingName) {
    const std::optional<int> building = BuildingIndex(BuildingName);
    if (!building)
        return;
    GameData100& account = *GameState->AccountData;
    // Stops at the largest int where a plain addition would overflow.
    account.BuildingLevels[*building] = engine::SatAdd(account.BuildingLevels[*building], 1);
    // The unlocks are compared with the level just reached, so they must follow the increase.
    if (*building == Building::Tavern)
        ApplyTavernUnlocks(account);
}

std::string UtilSystem::GetBuildingCost(std::string_view BuildingName, bool NextLevel, int MaterailsType) const {
    const BuildingPlan* plan = FindPlan(BuildingName);
    if (!plan)
        return {};
    // With 1 or 2 the answer is the name of that material; with other values it is a price as
    // text.
    if (MaterailsType == 1 || MaterailsType == 2)
        return std::string(plan->Materials[MaterailsType - 1]);
    const int level = GetBuildingLevel(BuildingName) + (NextLevel ? 1 : 0);
    if (level == plan->TopLevel() + 1)
        return std::string(NoCost);
    // This is the list price of reaching the level, without the Discount: for a tavern at level 3
    // the next level reads 350. Levels outside the table give an empty text.
    return level >= 1 && level <= plan->TopLevel() ? std::to_string(plan->Costs[level - 1]) : "";
}

std::string UtilSystem::GetBuildingDesc(std::string_view BuildingName, bool NextLevel) const {
    const BuildingPlan* plan = FindPlan(BuildingName);
    // A building without levels gets an empty text, not an error.
    return std::string(plan ? BonusText(*plan, GetBuildingLevel(BuildingName) + (NextLevel ? 1 : 0)) : "");
}

int UtilSystem::GetExpertise(std::string_view BuildingName) const {
    const bool crafts = BuildingName == "Blacksmith" || BuildingName == "Jeweler";
    // Other buildings have no expertise and get 0, while these two have at least 1 at any level
    // within the cost table.
    return crafts ? ExpertiseAt(GetBuildingLevel(BuildingName)) : 0;
}

void TownBehaviour::OpenBuilding(std::string_view BuildingName) {
    GameState->TownSys->OpenBuilding(BuildingName);
    Click();
}

void TownBehaviour::LevelUpCheck(std::string_view BuildingName) {
    GameState->TownSys->LevelUpCheck(BuildingName);
    Click();
}

// The name is left unused because the question was put for BuildingToLevel, and the answer must
// apply to that same building.
void TownBehaviour::LevelUpBuilding(std::string_view /*BuildingName*/) {
    GameState->TownSys->LevelUpBuilding();
    Click();
}

} // namespace ombrekin

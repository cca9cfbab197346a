#include "battle/AreaSystem.h"

#include "core/GameSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "items/ItemSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace ombrekin {
namespace {

constexpr std::string_view Thanks = "Thank you for supporting the game!";

constexpr std::array<std::string_view, 3> Materials{"Wood", "Iron", "Stone"};
constexpr int LeastProdBonus = 10;
/// What a building yields once its description no longer starts with an amount.
constexpr int TopYield = 50;

int ProdBonusAmount(const UtilSystem& util) {
    int amount = LeastProdBonus;
    for (const std::string_view building : {"Mill", "Mine", "Quarry"}) {
        const std::string description = util.GetBuildingDesc(building, false);
        amount = std::max(amount, engine::ParseNumber(engine::Split(description, ' ').front()).value_or(TopYield));
    }
    return amount;
}

} // namespace

void AreaSystem::OpenClearScreen() {
    GameState->UtilSys->GetDialogObjByName("AutoScreen").Hide();
    GameState->StoryAreaInfo->InitializeDropData();
    ClearBonus();
}

void AreaSystem::ClearBonus() {
    const UtilSystem& util = *GameState->UtilSys;
    GameState->ReclaimMemory();
    const bool added = !GameState->ItemSys->AddItem("Item Bag", false, false, false).empty();
    util.GetDialogObjByName("Death").Hide();
    if (added) {
        util.ShowReward(GameState->AccountData->LevelName +
                            " Cleared.\nYou have Gained an Item Bag from Watching an Ad",
                        Thanks, util.GetItemSpriteByName("Bag"), ItemSystem::GemColor("Bag"));
    }
    EnterTown(false);
}

void AreaSystem::DeathBonus() {
    GameState->ReclaimMemory();
    GameState->ItemSys->AddCurrency("Gold", std::exchange(GameState->AccountData->DeathCost, 0));
    GameState->UtilSys->GetDialogObjByName("Death").Hide();
    EnterTown(false);
    GameState->UtilSys->ShowMessage(fmt::format("Your Gold has been Restored!\n{}", Thanks));
    DeathDifCheck();
}

void AreaSystem::DeathDifCheck() {
    if (GameState->AccountData->Difficulty > 1)
        GameState->UtilSys->GetInvObjByName("LowerDif").Show();
}

void AreaSystem::ProdBonus() {
    const UtilSystem& util = *GameState->UtilSys;
    GameState->ReclaimMemory();
    const std::string_view material = GameState->Random.Pick(Materials);
    const int amount = ProdBonusAmount(util);
    GameState->ItemSys->AddCurrency(material, amount);
    util.GetInvObjByName("CollectDialog").Hide();
    util.ShowMessage(fmt::format("You have Gained {} {} from watching an Ad\n{}", amount, material, Thanks));
}

std::string AreaSystem::UpdateProdReward(bool Type) {
    return Type ? std::string(GameState->Random.Pick(Materials)) : std::to_string(ProdBonusAmount(*GameState->UtilSys));
}

} // namespace ombrekin

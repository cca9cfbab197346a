/*
 * Grants the bonuses for a cleared level, for a death and for production, and thanks the player in
 * a message. The clear and death bonuses close the "Death" dialog and go on to the town, while the
 * production bonus only closes its own dialog. The amounts and the death cost come from the
 * account's record.
 */
#include "battle/AreaSystem.h"

#include "core/GameSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "items/ItemSystem.h"
#include "town/Yields.h"
#include "world/Difficulties.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

namespace ombrekin {
namespace {

constexpr std::string_view Thanks = "Thank you for supporting the game!";

} // namespace

void AreaSystem::OpenClearScreen() {
    GameState->UtilSys->GetDialogObjByName("AutoScreen").Hide();
    // Drop data is set up before ClearBonus, which adds an item and then leaves for the town.
    GameState->StoryAreaInfo->InitializeDropData();
    ClearBonus();
}

void AreaSystem::ClearBonus() {
    const UtilSystem& util = *GameState->UtilSys;
    GameState->ReclaimMemory();
    // An empty result means that no bag was added. The reward is then not shown, but the party
    // still goes to town.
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
    // The cost is set to 0 as it is paid back, so a second call would add 0 gold.
    GameState->ItemSys->AddCurrency("Gold", std::exchange(GameState->AccountData->DeathCost, 0));
    GameState->UtilSys->GetDialogObjByName("Death").Hide();
    EnterTown(false);
    GameState->UtilSys->ShowMessage(fmt::format("Your Gold has been Restored!\n{}", Thanks));
    DeathDifCheck();
}

void AreaSystem::DeathDifCheck() {
    if (GameState->AccountData->Difficulty > NormalDifficulty)
        GameState->UtilSys->GetInvObjByName("LowerDif").Show();
}

void AreaSystem::ProdBonus() {
    const UtilSystem& util = *GameState->UtilSys;
    GameState->ReclaimMemory();
    // Drawn once and kept, so that the material granted is the one named in the message.
    const std::string_view material = DrawProductionBonusMaterial(GameState->Random);
    const int amount = ProductionBonusAmount(*GameState->AccountData);
    GameState->ItemSys->AddCurrency(material, amount);
    util.GetInvObjByName("CollectDialog").Hide();
    util.ShowMessage(fmt::format("You have Gained {} {} from watching an Ad\n{}", amount, material, Thanks));
}

// Each call with `Type` draws anew, so two calls may name different materials.
std::string AreaSystem::UpdateProdReward(bool Type) {
    return Type ? std::string(DrawProductionBonusMaterial(GameState->Random))
                : std::to_string(ProductionBonusAmount(*GameState->AccountData));
}

} // namespace ombrekin

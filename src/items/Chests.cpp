/*
 * Rolls loot and runs a chest from the touch to the drop notice. StartInteract plays the opening
 * and sets a wait; ProcessInteract then gives the loot, clears a chest that is used up and passes
 * the turn on. What a chest holds depends on TreasureRecv in the account: while it is false the
 * next chest gives a scroll, and UpdateTreasureDate makes it false again once a period has passed.
 */
#include "battle/AreaSystem.h"
#include "core/GameSystem.h"
#include "core/SaveSystem.h"
#include "core/StoryAreaData.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/DropData.h"
#include "core/records/GameData100.h"
#include "items/ItemSystem.h"
#include "items/Loot.h"

#include <algorithm>

namespace ombrekin {
namespace {

/// Once in each such period a chest holds a scroll in place of equipment.
constexpr std::chrono::days FreeScrollPeriod{10};

} // namespace

int UtilSystem::GetMaxLevel() const {
    const auto& roster = GameState->AccountData->Hero;
    // Entry 0 of the roster is skipped, as heroes count from 1. At least one hero must follow it,
    // because the result is dereferenced unchecked.
    return (*std::ranges::max_element(roster.begin() + 1, roster.end(), {}, &CharacterData::Level))->Level;
}

std::string ItemSystem::RandomItem(int Level, std::string_view ItemType) {
    const std::string_view category = ItemType.empty() ? RollLootCategory(Level, GameState->Random) : ItemType;
    return std::string(RollLoot(category, Level, GameState->Random));
}

std::string ItemSystem::RandomChestItem(bool CheckScroll) {
    if (CheckScroll) {
        // The server answers later, so this check decides what the next chest holds.
        GameState->GetTime("GetTreasureDate");
        // Bound by reference, so setting it marks the scroll as given in the account itself.
        if (bool& received = GameState->AccountData->TreasureRecv; !received) {
            received = true;
            return "Scroll of Random Skill";
        }
    }
    return std::string(RollTreasure(GameState->UtilSys->GetMaxLevel(), GameState->Random));
}

void ItemSystem::UpdateTreasureDate() {
    GameData100& account = *GameState->AccountData;
    if (engine::ParseDateTime(GameState->CollectTime)) {
        const auto elapsed = GameState->UtilSys->ElapsedSince(account.TreasureReset);
        // Exactly ten days are not enough; the period must be exceeded.
        const bool periodOver = elapsed && *elapsed > FreeScrollPeriod;
        if (periodOver)
            account.TreasureRecv = false;
        // With no readable start date there is nothing to measure from, so a period starts now and
        // TreasureRecv stays as it is.
        if (periodOver || !elapsed)
            account.TreasureReset = GameState->CollectTime;
    }
    GameState->SaveSys->SaveGame();
}

void ItemSystem::StartInteract(int InteractPos) {
    GameState->CurrentAnimationSound = GameState->CurrentArea->Area.at(InteractPos)->Interact->InteractSound;
    GameState->UtilSys->GetLinkedObjectByPos(InteractPos, false).GetAnimator().SetTrigger("Open");
    GameState->WaitForTime("Interact", GameSystem::InteractTime, InteractPos);
}

void ItemSystem::ProcessInteract(int InteractPos) {
    GameState->StoryAreaInfo->GetInteractLoot();
    // A reference to the area's own entry, so the blank assigned below replaces the chest there
    // and it can't be emptied twice.
    Ref<InteractData>& interactable = GameState->CurrentArea->Area.at(InteractPos)->Interact;
    if (!interactable->IsBlank() && !interactable->Repeatable) {
        GameState->UtilSys->GetLinkedObjectByPos(InteractPos, false).Hide();
        interactable = Fresh<InteractData>();
    }
    GameState->AreaSys->ChangeActiveChar(true);
}

void StoryAreaData::GetInteractLoot() {
    InitializeDropData();
    const std::string loot = GameState->ItemSys->RandomChestItem(true);
    GameState->ItemSys->GiveItem(loot);
    // Saved after the gift, so the item and the mark left by RandomChestItem go into the same
    // save.
    GameState->SaveSys->SaveGame();

    DropData& notice = *DropInfo.front();
    notice.Rarity = "an";
    notice.MonsterName = "Treasure Chest";
    notice.ItemName = loot;
    GameState->UISys->CheckDrop();
}

} // namespace ombrekin

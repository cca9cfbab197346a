/*
 * Settles everything that follows from a monster's death. StoryAreaData::MonsterDeath removes it
 * from the area, rolls its drop, pays experience, advances quests, opens hero classes and saves.
 * Drops pass from RollDrop to GrantDrop, which hands over the item and leaves a notice in DropInfo
 * for the screen to show. The notices must exist before the roll and the save must come last.
 */
#include "core/GameSystem.h"
#include "core/SaveSystem.h"
#include "core/StoryAreaData.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/DropData.h"
#include "items/ItemSystem.h"
#include "items/QuestSystem.h"
#include "rules/Drops.h"
#include "rules/Experience.h"
#include "rules/Table.h"
#include "town/TownSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ombrekin {
namespace {

constexpr std::size_t DropNoticeCount = 7;

/// A monster whose defeat opens a hero class at the tavern.
struct ClassGuardian {
    // Matched against the monster's exact name, not its look.
    std::string_view Name;
    std::string_view Class;
    // Points at the account flag, so one function can test and set the flag of whichever class is
    // concerned.
    bool AccountFields::*Unlocked;
};

constexpr ClassGuardian ClassGuardians[] = {
    {"Dusk Dwarf", "Dwarf", &AccountFields::Dwarf},
    {"Dusk Vanguard", "Vanguard", &AccountFields::Vanguard},
};

void StrikeFromArea(GameData100& account, int enemySlot) {
    // A blow can still land after the party has taken an exit.
    if (account.CurrentAreaNumber >= 1 && account.CurrentAreaNumber < std::ssize(account.Zone))
        account.Zone[account.CurrentAreaNumber]->EnemyName[enemySlot].clear();
}

/// The last free one; when all are waiting, the first is given up.
DropData& NoticeToFill(const std::vector<Ref<DropData>>& notices) {
    // Needs a list that is not empty, because a full one falls back on its first element.
    // InitializeDropData sees to that.
    const auto free = std::find_if(notices.rbegin(), notices.rend(), [](const auto& drop) { return drop->IsBlank(); });
    return free == notices.rend() ? *notices.front() : **free;
}

void ShowRollToDeveloper(const UtilSystem& util, DropRoll roll, const DropThresholds& thresholds) {
    engine::SceneObject& display = util.GetUIElementByName("DropRate");
    // The display being visible is the switch for this readout; for everyone else nothing is
    // written.
    if (!display.IsActive())
        return;
    display.SetText(fmt::format("{} {}", roll.Value, roll.Top));
    util.GetUIElementByName("DropRateItems")
        .SetText(fmt::format("{} {}", thresholds[UltraRareDrop], thresholds[HiddenDrop]));
}

void GrantDrop(GameSystem& game, const CharacterData& monster, DropTier tier) {
    const std::string& drop = monster.Drops[tier];
    // Stays 0 for an item, and the notice carries that 0 along.
    int amount = 0;
    if (IsAmong(drop, DroppedCurrencies)) {
        amount = RollCurrencyAmount(monster.Level, *game.AccountData, game.Random);
        game.ItemSys->AddCurrency(drop, amount);
    } else {
        game.ItemSys->AddItem(drop, false, false, false);
        game.QuestSys->SetQuestProgress("Bank", 0);
    }
    // Overwrites the whole notice, so nothing of one that was given up remains.
    NoticeToFill(game.StoryAreaInfo->DropInfo) = {monster.Name, drop, std::string(RarityPhrase(tier)), amount};
    if (!game.AccountData->InRift)
        game.UtilSys->AddJournal(monster.Name, true, drop);
}

void RollDrop(GameSystem& game, const CharacterData& monster) {
    const DropRoll roll = RollForDrop(*game.AccountData, game.Random);
    const DropThresholds thresholds = ThresholdsFor(monster, *game.AccountData);
    ShowRollToDeveloper(*game.UtilSys, roll, thresholds);
    // No tier means that the roll won nothing, and then there is neither a notice nor a journal
    // entry.
    if (const auto tier = TierWon(monster, thresholds, roll.Value))
        GrantDrop(game, monster, *tier);
}

void UnlockClass(GameSystem& game, std::string_view monsterName) {
    const ClassGuardian* guardian = FindByName(ClassGuardians, monsterName);
    GameData100& account = *game.AccountData;
    // Most monsters guard no class, and a class already open must not be announced again.
    if (!guardian || account.*guardian->Unlocked)
        return;
    account.*guardian->Unlocked = true;
    game.UtilSys->ShowMessage(fmt::format("{} Class can now be Recruited at the Tavern!", guardian->Class));
}

} // namespace

void StoryAreaData::MonsterDeath(CharacterData& Monster, int MonsterNum) {
    GameData100& account = *GameState->AccountData;
    // Has to come before RollDrop, which may need a notice to fill.
    InitializeDropData();
    StrikeFromArea(account, MonsterNum);
    RollDrop(*GameState, Monster);
    // Arena fights pay no experience, although their drops are still rolled.
    if (!account.InArena)
        AddExp(KillExperience(Monster.Level, account), false);
    GameState->UISys->CheckDrop();

    // An arena opponent is named after another player, who could pass it off as a boss.
    const std::string exactName = account.InArena ? "" : Monster.Name;
    // The look still counts towards quests in the arena. The blank name matches no class guardian
    // and no "Hidden Merchant", so neither of the steps below can be set off there.
    CheckMonsterQuest(Monster.ImageName, exactName);
    UnlockClass(*GameState, exactName);
    if (exactName == "Hidden Merchant")
        GameState->TownSys->VisitHiddenMerchant();
    // Saved once everything above is settled, so the drop, experience and unlocks are stored
    // together.
    GameState->SaveSys->SaveGame();
}

void StoryAreaData::InitializeDropData() {
    // Creates the notices once. Later deaths keep the list, and with it any notices that are still
    // waiting.
    if (DropInfo.empty())
        DropInfo = FreshArray<DropData>(DropNoticeCount);
}

int StoryAreaData::DropRateBonus(int CurrentDropRate) {
    return LoweredThreshold(CurrentDropRate);
}

int StoryAreaData::GetCurrencyDropByLevel(int Level) {
    return RollCurrencyAmount(Level, *GameState->AccountData, GameState->Random);
}

bool StoryAreaData::IsCurrency(std::string_view Name) {
    return IsCurrencyName(Name);
}

} // namespace ombrekin

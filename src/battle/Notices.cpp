/*
 * Shows pending level-ups and drops as notices, one for each call. StoryAreaInfo holds what is
 * pending: a flag for each party slot in HeroesLevel and a record for each drop in DropInfo. The
 * two Check methods find the first entry waiting, and the matching dialogue method takes it off
 * the list as it shows it, so further entries wait for later calls.
 */
#include "core/UISystem.h"

#include "core/GameSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/DropData.h"
#include "core/records/GameData100.h"
#include "items/Gems.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

namespace ombrekin {
namespace {

struct DropLook {
    std::string Description;
    std::string Sprite;
};

// The order of the tests matters: an amount wins over the name. A drop with Value 50 reads as "50"
// and its name, even if the name would also match a later test.
DropLook LookOf(const DropData& drop) {
    if (drop.Value > 0)
        return {fmt::format("{} {}", drop.Value, drop.ItemName), drop.ItemName};
    if (drop.ItemName.find("Scroll ") != std::string::npos)
        return {drop.ItemName, "Scroll"};
    if (IsGemKind(drop.ItemName))
        return {"Shard of " + drop.ItemName, "Shard"};
    return {drop.ItemName, drop.ItemName};
}

} // namespace

void UISystem::CheckLevelUp() {
    const auto& pending = GameState->StoryAreaInfo->HeroesLevel;
    const auto first = std::ranges::find(pending, true);
    if (first == pending.end())
        return;
    LevelDialogue(static_cast<int>(first - pending.begin()));
    LoadUI();
}

void UISystem::LevelDialogue(int HeroNum) {
    const UtilSystem& util = *GameState->UtilSys;
    // Cleared before the message is shown, so that the next check moves on to another hero.
    GameState->StoryAreaInfo->HeroesLevel[HeroNum] = false;
    // From the party, since the hero may have fallen while earlier notices were open.
    const GameData100& account = *GameState->AccountData;
    const CharacterData& hero = *account.Hero[account.PartyIndex[HeroNum]];
    util.ShowMessage(fmt::format("{} Has Reached Level {}", hero.Name, hero.Level));
    util.PlaySound("Level Up");
}

void UISystem::CheckDrop() {
    const auto& pending = GameState->StoryAreaInfo->DropInfo;
    const auto first = std::ranges::find_if(pending, [](const Ref<DropData>& drop) { return !drop->IsBlank(); });
    // An open drop notice holds back the next one. DropDialog is set below and has to be cleared
    // elsewhere before another drop can show.
    if (DropDialog || first == pending.end())
        return;
    DropDialogue(static_cast<int>(first - pending.begin()));
    DropDialog = true;
}

void UISystem::DropDialogue(int DropNum) {
    const UtilSystem& util = *GameState->UtilSys;
    // Moves the record out and leaves a fresh one in its slot. The local reference keeps the drop
    // alive while the notice is built from it.
    const Ref<DropData> drop = std::exchange(GameState->StoryAreaInfo->DropInfo[DropNum], Fresh<DropData>());
    const DropLook look = LookOf(*drop);
    util.ShowReward(fmt::format("{} has Dropped {} Item", drop->MonsterName, drop->Rarity), look.Description,
                    util.GetItemSpriteByName(look.Sprite), GemKindOf(drop->ItemName).Tint);
}

} // namespace ombrekin

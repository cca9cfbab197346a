/*
 * Starts a game, moves it from the town into an area and empties the bags, then gives derived
 * tests live references into the account, so that what they change is what the game plays with.
 */
#pragma once

#include "battle/AreaSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "items/Bags.h"
#include "items/ItemSystem.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace ombrekin::test {

/// A party of two with empty bags, where the tutorial begins: an area without monsters.
class PartyTest : public testing::Test {
protected:
    explicit PartyTest(const std::vector<std::string>& classes = {"Barbarian", "Knight"}) {
        player.LaunchInTown(classes, 12);
        Game().TownObj.Find("Town").Hide();
        Game().StoryAreaInfo->LoadZone(1, true);
        Game().AreaSys->ChangeArea();
        // The bags are replaced only once the change of area has finished and the party can move.
        player.WaitUntil([this] { return !Game().BlockMovement; });
        Bags() = FreshArray<ItemData>(InventorySlots + 1);
    }

    GameSystem& Game() { return player.Game(); }
    CharacterData& Hero(int slot = 1) { return Game().UtilSys->BattleHero(slot); }
    ItemSlots& Bags() { return player.Account().Items; }
    Currency& Purse() { return *player.Account().Currencies; }
    int Carried() { return LastUsedSlot(Bags()); }

    void Give(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names)
            Game().ItemSys->GiveItem(name);
    }

    void FillBagsTo(int count) {
        // This ends only when Carried() reaches the count, so ask for no more than the bags can
        // hold.
        while (Carried() < count)
            Give({"Stick"});
    }

    Player player;
};

} // namespace ombrekin::test

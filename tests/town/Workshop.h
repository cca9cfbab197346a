#pragma once

#include "items/Bags.h"
#include "items/ItemValues.h"
#include "items/Items.h"
#include "items/QuestSystem.h"
#include "support/Player.h"

#include <gtest/gtest.h>

namespace ombrekin::test {

/// A knight in town with empty bags, and every craft open at an expertise of 1.
class Workshop : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    Workshop() {
        player.LaunchInTown({"Knight"}, 10);
        Bags() = FreshArray<ItemData>(InventorySlots + 1);
        SetLevel(4);
    }

    ItemSlots& Bags() { return player.Account().Items; }

    void SetLevel(int level) {
        player.Account().BuildingLevels[Building::Blacksmith] = level;
        player.Account().BuildingLevels[Building::Jeweler] = level;
    }

    /// Puts an item into the bags. A gem kind gives a gem.
    ItemData& Give(std::string_view name, int efficiency = 0, int sockets = 0) {
        const Ref<ItemData> item = MakeItem(name, true, player.Dice);
        item->Efficiency = efficiency;
        item->MaxSockets = sockets;
        item->Attribute = FinalValue(*item);
        Stow(Bags(), item);
        return *item;
    }

    void FillBagsTo(int count) {
        while (LastUsedSlot(Bags()) < count)
            Give("Item Bag");
    }

    Names Carried() {
        Names names;
        for (int index = 1; index <= LastUsedSlot(Bags()); ++index)
            names.push_back(DisplayName(*Bags()[index]));
        return names;
    }

    int Quest(std::string_view key) { return player.Game().QuestSys->GetQuestProgress(key); }

    void Open(const std::string& building, const std::string& craft) {
        if (!player.Sees(building))
            player.Tap("Town/To" + building);
        player.Tap(craft);
    }

    /// The captions of the rows in sight.
    Names Listed() {
        Names names;
        for (const char* row : {"SSlot1", "SSlot2", "SSlot3", "SSlot4", "SSlot5"}) {
            if (!player.Text(row).empty())
                names.push_back(player.Text(row));
        }
        return names;
    }

    void SelectFirst(int count = 1) {
        for (int chosen = 0; chosen < count; ++chosen) {
            player.Tap("SSlot1");
            player.Tap("SelectSmith");
        }
    }

    /// Has the work done, and gives the question that was asked first.
    std::string Confirm() {
        player.Tap("SmithCraft/Craft");
        const std::string question = player.Text("CraftCheckText");
        player.Snap("craft-check");
        player.Tap("CraftCheck/Yes");
        return question;
    }

    /// Closes the reward pop-up, and gives its two texts as one.
    std::string ReadReward() {
        const std::string report = player.Text("DroppedText") + " " + player.Text("DropDesc");
        player.Tap("DropReward/Close");
        return report;
    }

    Player player;
};

} // namespace ombrekin::test

/*
 * Plays the rift building through its buttons and checks the messages, the account and the quest
 * counts that follow. A run starts in Enter, which writes the rift level into the account and taps
 * its way in, and ends by real fighting, by the portal, or by the shortcut TakeLastExit. Level is
 * read back afterwards, because the game writes the next rift into the same field.
 */
#include "battle/AreaSystem.h"
#include "core/StoryAreaData.h"
#include "items/ItemSystem.h"
#include "items/QuestSystem.h"
#include "support/Adventurer.h"

#include <gtest/gtest.h>

namespace ombrekin::test {
namespace {

class Rifts : public testing::Test {
protected:
    Rifts() { player.LaunchInTown({"Knight", "Archer", "Wizard", "Barbarian"}, 32); }

    int& Level() { return player.Account().BuildingLevels[Building::Rifts]; }

    /// An account quest begins at 1.
    int QuestSteps(std::string_view quest) { return player.Game().QuestSys->GetQuestProgress(quest) - 1; }

    std::string Enter(int level, std::string_view snap = "") {
        Level() = level;
        player.Tap("ToRifts");
        EXPECT_EQ(player.Text("RiftsValue"), std::to_string(level));
        player.Tap("Rifts/Enter");
        if (!snap.empty())
            player.Snap(snap);
        return player.ReadMessage();
    }

    // Ends the rift without a fight by telling the area system directly that its last exit was
    // taken. Call it after Enter.
    void TakeLastExit() { player.Game().AreaSys->LeaveArea(ExitTarget::RiftCleared, "Right"); }

    Adventurer player;
};

TEST_F(Rifts, NeedAHeroOfLevel32) {
    // One hero of level 32 would be enough to get in, so the whole party drops to 31. Hero slots
    // count from 1.
    for (int index = 1; index <= PartySlots; ++index)
        player.Account().Hero[index]->Level = 31;
    EXPECT_EQ(Enter(1), "You Must Have a Level 32 Character or Higher in the Party to Enter Rifts");
    EXPECT_FALSE(player.Account().InRift);
    player.Snap("rifts");
}

TEST_F(Rifts, TheLevelAndTheDifficultyRaiseEachOther) {
    struct Case {
        int Level, Difficulty, Started, PlayedAt, MonsterLevel;
        std::string Remark;
    };
    // Rift 6 may be played at difficulty 1, but 7 raises it to 2. The other way round, difficulty
    // 3 lifts rift 5 to 13, and 7 lifts 36 to 37.
    const Case cases[] = {
        {6, 1, 6, 1, 40, ""},
        {5, 3, 13, 3, 35, "\n(Lowest Starting Rift in Expert)"},
        {36, 7, 37, 7, 35, "\n(Lowest Starting Rift in Mythic)"},
        {7, 1, 7, 2, 35, "\nYour Difficulty has been Set to Hard"},
        {46, 1, 46, 7, 38, "\nYour Difficulty has been Set to Mythic"},
    };
    for (const Case& test : cases) {
        // Set anew for each case, since the one before may have raised it.
        player.Account().Difficulty = test.Difficulty;
        EXPECT_EQ(Enter(test.Level, test.Level == 5 ? "rift-started" : ""),
                  "You have Started Rift " + std::to_string(test.Started) + test.Remark);
        EXPECT_EQ(Level(), test.Started);
        EXPECT_EQ(player.Account().Difficulty, test.PlayedAt);
        EXPECT_EQ(player.Game().StoryAreaInfo->ZoneData->MonsterLevel, test.MonsterLevel);
        player.Game().AreaSys->EnterTown(false);
        player.ReadMessage();
    }
}

TEST_F(Rifts, OneFoughtToItsExitLeadsToTheNext) {
    for (int index = 1; index <= PartySlots; ++index) {
        CharacterData& hero = *player.Account().Hero[index];
        hero.BaseStr = hero.BaseDex = hero.BaseCon = hero.BaseInt = 50'000;
    }
    player.Game().AreaSys->EnterTown(false);
    Enter(9);
    // The cap ends a run that never gets back to town; the message check below then fails.
    for (int activation = 0; activation < 3000 && !player.InTown(); ++activation)
        player.PlayActivation();

    EXPECT_EQ(player.ReadMessage(), "You have Completed Rift 9\nYour Next Challenge will be Rift 10");
    player.Launch();
    EXPECT_FALSE(player.Account().InRift);
    EXPECT_EQ(Level(), 10);
    EXPECT_EQ(player.Account().MaxRift, 10);
    EXPECT_EQ(QuestSteps("FirstRift"), 1);
}

TEST_F(Rifts, LeavingByThePortalFailsItAndKeepsTheRecord) {
    Enter(8);
    TakeLastExit();
    player.ReadMessage();
    EXPECT_EQ(QuestSteps("Rifts"), 1);
    EXPECT_EQ(QuestSteps("FirstRift"), 0);

    // Clearing rift 8 has set the record to 9. Failing 9 sends the level back to 1 but must leave
    // that record alone.
    Enter(9);
    player.Tap("PortalButton");
    player.Tap("TeleportCheck/Yes");
    EXPECT_EQ(player.ReadMessage(), "You have failed your Rift!\nYour Rift Level Has Been Reset");
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(player.Account().MaxRift, 9);
}

TEST_F(Rifts, TheLastPaysASealOnceThereIsRoomForIt) {
    while (player.Game().ItemSys->InvAvailSlot() != 0)
        player.Game().ItemSys->GiveItem("Scroll of Sockets");
    Enter(75);
    TakeLastExit();
    player.Tap("FullInv/Close");
    // With full bags the level stays at 75, so the reward can still be earned.
    EXPECT_EQ(Level(), 75);

    // Slots count from 1, so this empties the last one.
    player.Account().Items[InventorySlots] = Fresh<ItemData>();
    Enter(75);
    player.Dice.Draws = {1};
    TakeLastExit();
    player.Snap("rift-reward");
    EXPECT_EQ(player.Text("DropDesc"), "Scroll of Mythic Seal");
    EXPECT_EQ(player.Account().Items[InventorySlots]->ItemType, "Scroll of Mythic Seal");
    EXPECT_EQ(Level(), 1);
}

} // namespace
} // namespace ombrekin::test

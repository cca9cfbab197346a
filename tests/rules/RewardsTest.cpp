/*
 * Checks what kills and experience do to the account of a launched game. Kill makes a monster,
 * scripts the dice and reports the death to the rules, after which the tests read the records or
 * what the player sees. Every test has a fixture of its own, but kills within one test add up, and
 * several tests count on that.
 */
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/DropData.h"
#include "items/ItemSystem.h"
#include "support/Player.h"

#include <gtest/gtest.h>
#include <limits>

namespace ombrekin::test {
namespace {

class Rewards : public testing::Test {
protected:
    Rewards() {
        player.LaunchInTown({"Barbarian", "Knight"});
        player.Account().CurrentAreaNumber = 1;
    }

    StoryAreaData& Rules() { return *player.Game().StoryAreaInfo; }
    // Gives the live record, so tests also set levels and experience through it.
    CharacterData& Hero(int slot = 1) { return player.Game().UtilSys->BattleHero(slot); }
    // GetJournalLoc answers 0 for a name that has no entry.
    bool InJournal(std::string_view name) { return player.Game().UtilSys->GetJournalLoc(name) != 0; }

    /// The draws begin with the die for the drop.
    void Kill(std::string_view name, std::initializer_list<int> draws = {1}) {
        const auto monster = Rules().SetBaseChar(name, 1);
        // Scripted after the monster is made, so that making it can't use up the die for the drop.
        player.Dice.Draws = draws;
        Rules().MonsterDeath(*monster, 1);
    }

    Player player;
};

TEST_F(Rewards, AKillPaysItsDropExperienceAndQuestAndIsForGood) {
    // Kill makes a monster apart from the zone, so the zone needs the name too for the test to see
    // it blanked.
    player.Account().Zone[1]->EnemyName[1] = "Bloodthirsty Zombie";
    const int wood = player.Account().Currencies->Wood;
    // 546 lands on wood and 2 is how much of it.
    Kill("Bloodthirsty Zombie", {546, 2});

    EXPECT_EQ(player.Account().Currencies->Wood, wood + 2);
    EXPECT_EQ(player.Text("DroppedText"), "Bloodthirsty Zombie has Dropped a Common Item");
    EXPECT_EQ(player.Text("DropDesc"), "2 Wood");
    EXPECT_EQ(Hero(2).Experience, 2);
    EXPECT_EQ(Hero(2).HeroQuests[2]->Description, "Kill 200 Zombies 1/200");
    EXPECT_EQ(player.Account().Zone[1]->EnemyName[1], "");
    EXPECT_TRUE(InJournal("Bloodthirsty Zombie"));
}

TEST_F(Rewards, ARiftDropsItemsButKeepsThemOutOfTheJournal) {
    player.Account().InRift = true;
    Kill("Bloodthirsty Zombie", {941});
    EXPECT_EQ(player.Account().Items[1]->ItemName, "Knife");
    EXPECT_EQ(player.Account().AccountQuests[4]->Description, "Pickup 100 Items: 1/100");
    EXPECT_FALSE(InJournal("Bloodthirsty Zombie"));
}

TEST_F(Rewards, ADropThatFindsTheBagsFullIsLost) {
    player.Account().InRift = true;
    // InvAvailSlot answers 0 once no slot is free.
    while (player.Game().ItemSys->InvAvailSlot() != 0)
        player.Game().ItemSys->GiveItem("Stick");
    const auto before = player.Account().Items;
    Kill("Bloodthirsty Zombie", {941});
    EXPECT_TRUE(player.Sees("FullInv"));
    EXPECT_EQ(player.Account().Items, before);
}

TEST_F(Rewards, NoticesQueueFromTheBackAndTheFirstGivesWay) {
    for (int kill = 0; kill < 8; ++kill)
        Kill("Fox", {600});
    Kill("Blob", {600});
    EXPECT_EQ(Rules().DropInfo[0]->MonsterName, "Blob");
    EXPECT_EQ(Rules().DropInfo[6]->MonsterName, "Fox");
    // Eight Foxes at two each make 16; the Blob adds nothing to this quest.
    EXPECT_EQ(Hero().HeroQuests[26]->Description, "Kill 250 Foxes 16/250") << "a side monster counts twice";
}

TEST_F(Rewards, AGuardianUnlocksItsClassOnce) {
    Kill("Dusk Dwarf");
    EXPECT_EQ(player.ReadMessage(), "Dwarf Class can now be Recruited at the Tavern!");
    EXPECT_TRUE(player.Account().Dwarf);
    EXPECT_FALSE(player.Account().Vanguard);
    // The last check holds only if ReadMessage has closed the first dialog.
    Kill("Dusk Dwarf");
    EXPECT_FALSE(player.Sees("BasicDialog"));
}

TEST_F(Rewards, AnArenaOpponentsNameEarnsNothing) {
    player.Account().InArena = true;
    for (const auto* name : {"Dusk Dwarf", "Soul Reaper", "Hidden Merchant"})
        Kill(name);
    EXPECT_FALSE(player.Account().Dwarf);
    EXPECT_EQ(Hero().HeroQuests[8]->Progress, 1);
    EXPECT_FALSE(player.Sees("SecretShop"));
    EXPECT_EQ(Hero().Experience, 0);

    // The same kill outside the arena must count, or the checks above could pass with a quest that
    // never moves.
    player.Account().InArena = false;
    Kill("Soul Reaper");
    EXPECT_EQ(Hero().HeroQuests[8]->Progress, 2);
}

TEST_F(Rewards, OnlyQuestExperienceCarriesOverALevel) {
    // Level 1 takes 57 to leave. A kill's 1000 still ends at level 2 with nothing left over, while
    // 100 from a quest leaves 100 - 57 = 43. With 57 + 78 the hero stays at level 2, as 78 is not
    // enough for level 3.
    const struct {
        int Amount;
        bool FromQuest;
        int Level;
        int Left;
    } cases[] = {{56, false, 1, 56}, {57, false, 2, 0},      {1000, false, 2, 0},
                 {100, true, 2, 43}, {57 + 78, true, 2, 78}, {1000, true, 7, 63}};
    for (const auto& [amount, fromQuest, level, left] : cases) {
        for (const int slot : {1, 2}) {
            // The heroes last through the whole loop, so each case puts them back. One hit point
            // shows below whether a new level has healed them.
            Hero(slot).Level = Hero(slot).CurHP = 1;
            Hero(slot).Experience = 0;
        }
        Rules().AddExp(amount, fromQuest);
        EXPECT_EQ(std::tie(Hero(2).Level, Hero(2).Experience), std::tie(level, left)) << amount;
        EXPECT_EQ(Hero(2).CurHP, level == 1 ? 1 : Hero(2).MaxHP) << amount;
    }
}

TEST_F(Rewards, ExperienceStopsJustShortOfLevelFortyOne) {
    Hero().Level = 39;
    // The largest int would overflow if added to experience already held. From level 39 it must
    // pass through one more level and then be held at 44999.
    Rules().AddExp(std::numeric_limits<int>::max(), true);
    EXPECT_EQ(std::tie(Hero().Level, Hero().Experience), std::tuple(40, 44999));
}

} // namespace
} // namespace ombrekin::test

/*
 * Checks what happens when a party leaves a level or dies in it, and what it finds on entering an
 * area or opening the zone map. Most level endings go through LeaveBy, which fixes the bonus flags
 * and the dice before calling LeaveArea, so that progress, quests, rewards and messages can be
 * predicted. The Wipe fixture lets a monster kill the only hero and waits for the town. The map
 * tests drive a whole player session, including a fresh launch from the save.
 */
#include "battle/AreaSystem.h"
#include "core/Board.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "engine/Text.h"
#include "items/ItemSystem.h"
#include "items/QuestSystem.h"
#include "support/Fighter.h"
#include "support/Skirmish.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace ombrekin::test {
namespace {

constexpr int BagDraw = 1;
constexpr int NoBagDraw = 2;

// Leaves through the given exit with the outcome of the reward roll decided beforehand: a draw of
// 1 yields the bag, 2 does not. The draw has to be in place before LeaveArea, which rolls during
// the call.
void LeaveBy(Skirmish& game, int exitTarget, int draw) {
    // One more than the count makes the index NewPlayerBonusCount itself valid.
    game.Account().NewPlayer.assign(NewPlayerBonusCount + 1, true);
    game.Dice.Draws = {draw};
    game.Game().AreaSys->LeaveArea(exitTarget, "Right");
}

/// How many levels a quest has counted.
int Count(Skirmish& game, std::string_view quest) {
    // Quest progress starts at 1, so a progress of 2 means one level counted.
    return game.Game().QuestSys->GetQuestProgress(quest) - 1;
}

TEST(LevelEnd, AMainExitAdvancesTheCampaign) {
    struct Case {
        int Unlock;
        int World;
        int ActOneLevels;
        int ActTwoLevels;
    };
    // The cases sit on the borders. Unlocking 14 stays in world 1 and 15 opens world 2, while 26
    // is the last here to count for act one. 27 counts for act two and starts again at world 1.
    for (const Case test :
         {Case{2, 1, 0, 0}, {14, 1, 1, 0}, {15, 2, 1, 0}, {26, 3, 1, 0}, {27, 1, 0, 1}, {102, 10, 0, 0}}) {
        SCOPED_TRACE(test.Unlock);
        Skirmish game;
        game.Fight({"12...."});
        game.Hero(2).Progress = 20;
        LeaveBy(game, ExitTarget::Zone(test.Unlock), NoBagDraw);

        EXPECT_EQ(game.ReadMessage(), "Congratulations on Clearing Swamp 1");
        EXPECT_EQ(game.Account().Progress, test.Unlock);
        EXPECT_EQ(game.Hero(1).Progress, test.Unlock);
        // Progress never goes down: the second hero, already at 20, keeps it when 2 is unlocked
        // and rises when 26 is.
        EXPECT_EQ(game.Hero(2).Progress, std::max(20, test.Unlock));
        EXPECT_EQ(game.Account().WorldNumber, test.World);
        EXPECT_EQ(Count(game, "AllLevels"), 1);
        EXPECT_EQ(Count(game, "Act1Levels"), test.ActOneLevels);
        EXPECT_EQ(Count(game, "Act2Levels"), test.ActTwoLevels);
    }
}

TEST(LevelEnd, TheCampaignsMilestonesTellTheirStoryOnce) {
    struct Case {
        int Unlock;
        int PageBefore;
        int PageAfter;
    };
    // Unlocking 46, 111 and 116 turns the page. 45 is one short of the first, and the cases whose
    // page is already 9 or 13 show that repeating the level tells nothing again.
    for (const Case test : {Case{45, 8, 8}, {46, 8, 9}, {46, 9, 9}, {111, 12, 13}, {111, 13, 13}, {116, 13, 14}}) {
        SCOPED_TRACE(test.Unlock);
        Skirmish game;
        game.Fight({"1....."});
        game.Account().AccountQuests[StoryQuestSlot]->Progress = test.PageBefore;
        LeaveBy(game, ExitTarget::Zone(test.Unlock), NoBagDraw);

        EXPECT_EQ(game.Sees("Story"), test.PageAfter != test.PageBefore);
        EXPECT_EQ(game.Game().QuestSys->GetQuestProgress("Story"), test.PageAfter);
    }
}

TEST(LevelEnd, OnlyTheLastLevelEntersTheLeaderboard) {
    for (const int unlock : {115, 116}) {
        Skirmish game;
        game.Fight({"1....."});
        int entries = 0;
        game.Http.Answer = [&entries](const engine::HttpRequest& request) {
            // The search result counts as 0 or 1, so requests to other addresses are answered but
            // not counted.
            entries += request.Url.find(GameSystem::SendLeaderAddress) != std::string::npos;
            return engine::HttpReply{};
        };
        LeaveBy(game, ExitTarget::Zone(unlock), NoBagDraw);
        // The request is given time to go out before the count is read.
        game.Wait(1);
        EXPECT_EQ(entries, unlock == 116 ? 1 : 0);
    }
}

TEST(LevelEnd, TheCampaignQuestCountsEachHeroWhoIsNewToSkyCity) {
    Skirmish game;
    game.Fight({"123..."});
    // Two heroes stand just below 111 and the third has reached it already, so the count goes up
    // by two, not by three or by one.
    game.Hero(1).Progress = game.Hero(2).Progress = 110;
    game.Hero(3).Progress = 111;
    LeaveBy(game, ExitTarget::Zone(111), NoBagDraw);
    EXPECT_EQ(Count(game, "Campaign"), 2);
}

TEST(LevelEnd, TheWayBackGivesNothingButRest) {
    Skirmish game;
    game.Fight({"12...X"});
    game.Hero(2).CurHP = 1;
    AddStatus(game.Hero(2).Buffs, "Poison");
    // With no monsters about, the tap on the exit takes the party out at once, so no wait is
    // needed before the checks.
    game.TapTile(6);

    EXPECT_TRUE(game.Sees("Town"));
    EXPECT_FALSE(game.Sees("BasicDialog"));
    EXPECT_EQ(Count(game, "AllLevels"), 0);
    EXPECT_EQ(game.Hero(2).CurHP, game.Hero(2).MaxHP);
    EXPECT_EQ(StatusNames(game.Hero(2)), Names{});
    EXPECT_EQ(game.Audio.Music, "Town");
}

TEST(LevelEnd, ASecretSideAreaStartsAtOnce) {
    Skirmish game;
    game.Fight({"1....."});
    // Unlike a zone exit, a side area opens directly at its first area, without a stop in town,
    // and is marked on the hero as found.
    LeaveBy(game, ExitTarget::SideArea(23), NoBagDraw);
    EXPECT_TRUE(game.Hero(1).SideAreas[23]);
    EXPECT_EQ(game.Account().LevelName, "Wasteland 1");
    EXPECT_EQ(game.Account().CurrentAreaNumber, 1);
    EXPECT_EQ(game.Game().ForceLoad, "");
    EXPECT_FALSE(game.Sees("Town"));
}

TEST(LevelEnd, AClearedRiftIsNoCampaignLevel) {
    Skirmish game;
    game.Fight({"1....."});
    // The flag must be set before leaving, since the ending raises the rift level, clears the flag
    // and leaves campaign progress and quests alone.
    game.Account().InRift = true;
    game.Game().AreaSys->LeaveArea(ExitTarget::RiftCleared, "Right");
    EXPECT_GT(game.Account().BuildingLevels[Building::Rifts], 1);
    EXPECT_FALSE(game.Account().InRift);
    EXPECT_EQ(game.Account().Progress, 0);
    EXPECT_EQ(Count(game, "AllLevels"), 0);
}

TEST(LevelEnd, TheItemBagIsAnnouncedOnlyWhenItFits) {
    for (const bool bagsFull : {false, true}) {
        Skirmish game;
        game.Fight({"1....."});
        // Adds items until no slot is free, which InvAvailSlot reports as 0. When the bags should
        // stay empty the first condition stops the loop before it begins.
        while (bagsFull && game.Game().ItemSys->InvAvailSlot() != 0)
            game.Game().ItemSys->AddItem("Hatchet", false, false, false);
        LeaveBy(game, ExitTarget::Zone(3), BagDraw);

        EXPECT_EQ(game.Sees("DropReward"), !bagsFull);
        EXPECT_EQ(game.Sees("FullInv"), bagsFull);
        // The first slot tells whether the bag was really handed over: with full bags it still
        // holds the item that filled it.
        EXPECT_EQ(game.Account().Items[1]->ItemName, bagsFull ? "Hatchet" : "Bag");
        EXPECT_TRUE(game.Sees("Town"));
        if (!bagsFull)
            game.Snap("level-clear");
    }
}

// Holds a battle between one hero and monster 6, standing at opposite ends of a row. It is a
// Skirmish itself, so the tests call its helpers directly.
class Wipe : public testing::Test, protected Skirmish {
protected:
    Wipe() { Fight({"1....f"}); }

    // Makes the next blow fatal: one life left, no dodge and 5000 damage. Walking to tile 3 ends
    // the hero's turn so that the monster can come and strike, and the wait lasts until the town
    // appears.
    void Perish() {
        Hero(1).CurHP = 1;
        Hero(1).Dodge = 0;
        Fighter{.Damage = 5000}.ApplyTo(Monster(6));
        TapTile(3);
        WaitFor("Town");
    }
};

TEST_F(Wipe, CostsNothingAndLeavesAHeroSelected) {
    Account().Currencies->Gold = 77;
    Perish();
    Snap("wipe");
    EXPECT_EQ(ReadMessage(), "You Have Died! You will Respawn in Town without any Penalty");
    EXPECT_EQ(Account().Currencies->Gold, 77);
    EXPECT_EQ(Hero(1).CurHP, Hero(1).MaxHP);
    // The selected character must be the account's own hero, not a copy or the monster that acted
    // last.
    EXPECT_EQ(Game().UtilSys->GetCurChar().get(), &Hero(1));
}

TEST_F(Wipe, DropsAStoredDeathCostWithoutAWord) {
    Account().DeathCost = 30;
    Perish();
    // An amount already stored is cleared without being charged or mentioned, and here the usual
    // death message does not appear either.
    EXPECT_EQ(Account().DeathCost, 0);
    EXPECT_FALSE(Sees("BasicDialog"));
}

TEST_F(Wipe, InTheArenaIsALostMatch) {
    Account().InArena = true;
    Account().BuildingLevels[Building::Arena] = 3;
    Account().DeathCost = 30;
    Perish();
    EXPECT_EQ(ReadMessage(), "You have Lost your Arena Match and Your Wins have been Reset");
    EXPECT_FALSE(Account().InArena);
    EXPECT_EQ(Account().BuildingLevels[Building::Arena], 0);
    // The arena has its own ending, which resets the wins but does not touch a stored death cost.
    EXPECT_EQ(Account().DeathCost, 30);
}

TEST(AreaEntry, TheFallenStayDownAndTheBossHasItsOwnMusic) {
    Skirmish game;
    game.Fight({"12...>"});
    game.Hero(1).CurHP = 0;
    // Set before the tap, because the music is chosen as the party enters area 2.
    game.Account().Zone[2]->AreaMusic = "Boss";
    game.TapTile(6);

    EXPECT_FALSE(game.Sees("Hero1"));
    EXPECT_EQ(game.Acting(), "Hero2");
    EXPECT_EQ(game.Audio.Music, "Boss");
    EXPECT_EQ(game.Audio.MusicVolume, game.Account().MusicVolume);
}

TEST(ZoneMap, DrawsEveryAreaWhereTheGeneratorPutIt) {
    Player player;
    player.LaunchInTown({"Knight", "Archer", "Priest", "Wizard"}, 5);
    player.EnterLevel("Swamp 6");
    player.Snap("battle-opening");
    // Kept as a copy, since the new launch below replaces the game it came from. The map drawn
    // after that launch must match these cells, so the layout has to be worked out again with the
    // same result.
    const auto cells = player.Game().StoryAreaInfo->MapLocOfArea;

    // Neither the layout nor the recipe is saved.
    player.Launch();
    player.Tap("MapButton");
    player.Snap("zone-map");
    const engine::Registry& map = player.Game().MapObj;
    for (int cell = 1; cell <= MapCellCount; ++cell) {
        const bool holdsArea = std::ranges::find(cells, cell) != cells.end();
        EXPECT_EQ(map.Find(engine::Numbered("Map", cell)).GetImage().Picture != nullptr, holdsArea) << cell;
    }
    // The first area is where the party stands, and its cell alone is checked for the green tint.
    EXPECT_EQ(map.Find(engine::Numbered("Map", cells[1])).GetImage().Color, (engine::Color32{0, 255, 0, 215}));
    EXPECT_TRUE(player.Sees("ExitB") && player.Sees("ExitR"));
    EXPECT_FALSE(player.Sees("ExitT") || player.Sees("ExitL"));

    player.Tap("Map/Close");
    player.Tap("PortalButton");
    player.Snap("portal");
}

TEST(ZoneMap, LeavesOutAnAreaNumberedBeyondItsCells) {
    Player player;
    player.LaunchInTown({"Knight", "Archer", "Priest", "Wizard"}, 5);
    player.EnterLevel("Swamp 6");
    GameData100& account = player.Account();
    // Renumber the second area, as a damaged save might.
    constexpr int neighbour = 2;
    constexpr int strayArea = 95;
    // Looked up before the renumbering, because this is the cell that has to end up empty.
    const int neighbourCell = player.Game().StoryAreaInfo->MapLocOfArea[neighbour];
    account.Zone[strayArea] = account.Zone[neighbour];
    for (int area = 1; area <= MapCellCount; ++area) {
        for (int tile = 1; tile <= board::LastTile; ++tile) {
            // The reference writes straight into the account, so exits that led to area 2 now lead
            // to 95 and nothing points at the old number.
            if (int& target = account.Zone[area]->Area[tile]->ExitInfo->ToMap; target == neighbour)
                target = strayArea;
        }
    }

    // The list keeps its size of one entry per cell plus index 0, whatever number an exit names.
    EXPECT_EQ(player.Game().AreaSys->GetExits().size(), std::size_t{MapCellCount + 1});
    player.Tap("MapButton");
    const engine::Registry& map = player.Game().MapObj;
    const auto& strayPicture = map.Find(engine::Numbered("Map", neighbourCell)).GetImage();
    // Comparing both as one tuple demands no picture and no colour, so the cell cannot show as a
    // plain filled square.
    EXPECT_EQ(std::tie(strayPicture.Picture, strayPicture.Color), std::tuple(nullptr, engine::Transparent));
    EXPECT_NE(map.Find(engine::Numbered("Map", account.MapNumOfZoneStart)).GetImage().Picture, nullptr);
}

} // namespace

} // namespace ombrekin::test

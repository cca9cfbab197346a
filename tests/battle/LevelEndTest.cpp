#include "battle/AreaSystem.h"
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
#include <string_view>
#include <vector>

namespace ombrekin::test {
namespace {

constexpr int BagDraw = 1;
constexpr int NoBagDraw = 2;

void LeaveBy(Skirmish& game, int exitTarget, int draw) {
    game.Account().NewPlayer.assign(NewPlayerBonusCount + 1, true);
    game.Dice.Draws = {draw};
    game.Game().AreaSys->LeaveArea(exitTarget, "Right");
}

/// How many levels a quest has counted.
int Count(Skirmish& game, std::string_view quest) {
    return game.Game().QuestSys->GetQuestProgress(quest) - 1;
}

TEST(LevelEnd, AMainExitAdvancesTheCampaign) {
    struct Case {
        int Unlock;
        int World;
        int ActOneLevels;
        int ActTwoLevels;
    };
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
        EXPECT_EQ(game.Hero(2).Progress, std::max(20, test.Unlock));
        EXPECT_EQ(game.Account().WorldNumber, test.World);
        EXPECT_EQ(Count(game, "AllLevels"), 1);
        EXPECT_EQ(Count(game, "Act1Levels"), test.ActOneLevels);
        EXPECT_EQ(Count(game, "Act2Levels"), test.ActTwoLevels);
    }
}

TEST(LevelEnd, TheWayBackGivesNothingButRest) {
    Skirmish game;
    game.Fight({"12...X"});
    game.Hero(2).CurHP = 1;
    AddStatus(game.Hero(2).Buffs, "Poison");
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
        while (bagsFull && game.Game().ItemSys->InvAvailSlot() != 0)
            game.Game().ItemSys->AddItem("Hatchet", false, false, false);
        LeaveBy(game, ExitTarget::Zone(3), BagDraw);

        EXPECT_EQ(game.Sees("DropReward"), !bagsFull);
        EXPECT_EQ(game.Sees("FullInv"), bagsFull);
        EXPECT_EQ(game.Account().Items[1]->ItemName, bagsFull ? "Hatchet" : "Bag");
        EXPECT_TRUE(game.Sees("Town"));
        if (!bagsFull)
            game.Snap("level-clear");
    }
}

TEST(Wipe, CostsNothingAndLeavesAHeroSelected) {
    Skirmish game;
    game.Fight({"1....f"});
    game.Account().Currencies->Gold = 77;
    game.Hero(1).CurHP = 1;
    game.Hero(1).Dodge = 0;
    Fighter{.Damage = 5000}.ApplyTo(game.Monster(6));
    game.TapTile(3);
    game.WaitFor("Town");

    game.Snap("wipe");
    EXPECT_EQ(game.ReadMessage(), "You Have Died! You will Respawn in Town without any Penalty");
    EXPECT_EQ(game.Account().Currencies->Gold, 77);
    EXPECT_EQ(game.Hero(1).CurHP, game.Hero(1).MaxHP);
    EXPECT_EQ(game.Game().UtilSys->GetCurChar().get(), &game.Hero(1));
}

TEST(AreaEntry, TheFallenStayDownAndTheBossHasItsOwnMusic) {
    Skirmish game;
    game.Fight({"12...>"});
    game.Hero(1).CurHP = 0;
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
    EXPECT_EQ(map.Find(engine::Numbered("Map", cells[1])).GetImage().Color, (engine::Color32{0, 255, 0, 215}));
    EXPECT_TRUE(player.Sees("ExitB") && player.Sees("ExitR"));
    EXPECT_FALSE(player.Sees("ExitT") || player.Sees("ExitL"));

    player.Tap("Map/Close");
    player.Tap("PortalButton");
    player.Snap("portal");
}

} // namespace

} // namespace ombrekin::test

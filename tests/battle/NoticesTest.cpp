/*
 * Checks the notices for level-ups and dropped items, which wait in a queue and are shown one at a
 * time. The tests fill in the rules data directly, ask the interface to look at it, and then close
 * the notices one by one to see their order, words and pictures.
 */
#include "core/StoryAreaData.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/DropData.h"
#include "items/Gems.h"
#include "support/Skirmish.h"

#include <gtest/gtest.h>

namespace ombrekin::test {
namespace {

TEST(Notices, LevelUpsAreToldOneAtATimeEvenOfTheFallen) {
    Skirmish game;
    game.Fight({"123..a"});
    // Index 0 is unused, so these flags are for heroes 1 and 3.
    game.Game().StoryAreaInfo->HeroesLevel = {false, true, false, true, false};
    game.Game().UISys->CheckLevelUp();
    EXPECT_EQ(game.LastSound(), "Level Up");
    game.Snap("level-up-notice");
    // The third hero is taken off the board while its notice is still waiting, and it must be told
    // all the same.
    game.Game().UtilSys->EraseCharData(game.Hero(3).Position);
    EXPECT_EQ(game.ReadMessage(), game.Hero(1).Name + " Has Reached Level 10");
    EXPECT_EQ(game.ReadMessage(), game.Hero(3).Name + " Has Reached Level 10");
    EXPECT_FALSE(game.Sees("BasicDialog"));
}

TEST(Notices, DropsQueueUpAndEachKindHasItsOwnWordsAndPicture) {
    const struct {
        DropData Drop;
        std::string Description;
        std::string Sprite;
        engine::Color32 Tint = engine::White;
    } cases[] = {
        {{"Wolf", "Gold", "a Common", 30}, "30 Gold", "Gold"},
        {{"Wolf", "Health", "a Rare"}, "Shard of Health", "Shard", GemKindOf("Health").Tint},
        {{"Wolf", "Scroll of Experience", "an Ultra Rare"}, "Scroll of Experience", "Scroll"},
        {{"Treasure Chest", "Ring", "an"}, "Ring", "Ring"},
    };
    Skirmish game;
    game.Fight({"1....a"});
    StoryAreaData& rules = *game.Game().StoryAreaInfo;
    rules.InitializeDropData();
    // The loop variable is a reference into the array, so subtracting the array's start gives the
    // index. Each drop is stored and queued in turn, and the first stays on screen while the
    // others wait behind it.
    for (const auto& one : cases) {
        *rules.DropInfo[&one - cases] = one.Drop;
        game.Game().UISys->CheckDrop();
    }
    EXPECT_EQ(game.Text("DroppedText"), "Wolf has Dropped a Common Item");
    game.Snap("drop-notice");

    for (const auto& one : cases) {
        // An amount is put before the name, as in 30 Gold, and a gem is called a shard and takes
        // the tint of its kind. The others keep the default white.
        EXPECT_EQ(game.Text("DropDesc"), one.Description);
        const engine::Image& icon = game.Find("DropRewardIcon").GetImage();
        EXPECT_EQ(icon.Picture, game.Game().UtilSys->GetItemSpriteByName(one.Sprite));
        EXPECT_EQ(icon.Color, one.Tint);
        // Closing one notice brings up the next, so the loop walks through the queue in the order
        // it was filled.
        game.Tap("DropReward/Close");
    }
    EXPECT_FALSE(game.Sees("DropReward"));
    EXPECT_FALSE(game.Game().UISys->DropDialog);
}

} // namespace
} // namespace ombrekin::test

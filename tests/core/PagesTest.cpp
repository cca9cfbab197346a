/*
 * Leafs through the story and the tutorial from the settings menu and compares each page with the
 * tables StoryPages and TutorialPages. Page numbers start at 1 while the tables start at 0, so
 * page n is entry n - 1. The story opens only as far as its quest progress allows, and the
 * tutorial can be read in full.
 */
#include "core/Pages.h"
#include "core/StoryAreaData.h"
#include "engine/Text.h"
#include "items/QuestSystem.h"
#include "support/Player.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace ombrekin::test {
namespace {

class Pages : public testing::Test {
protected:
    Pages() { player.LaunchInTown(); }

    /// Pages forward from the settings menu for as long as it can, and gives the number of pages seen.
    int LeafThrough(const std::string& book, std::span<const Page> pages) {
        player.Tap("Town/OpenSettings");
        player.Tap("Open" + book);
        // Ends when there is no button for the next page or the table is used up. The second
        // condition keeps the index inside the table, but hides a button left on the last page, so
        // tests check for that themselves.
        for (int page = 1;; ++page) {
            EXPECT_EQ(player.Text(book + "Title"), pages[page - 1].Title);
            EXPECT_NE(player.Find(book + "Image").GetImage().Picture, nullptr) << pages[page - 1].Picture;
            EXPECT_EQ(player.Sees("Previous" + book), page != 1);
            player.Snap(engine::Numbered("page-" + book + "-", page));
            if (!player.Sees("Next" + book) || page == std::ssize(pages))
                return page;
            player.Tap("Next" + book);
        }
    }

    Player player;
};

TEST_F(Pages, TheStoryCanBeReadAgainAsFarAsItWasTold) {
    // Shown outside the settings menu, a page has no buttons to leaf with. It does record the
    // progress of 5 that limits the reading below.
    player.Game().StoryAreaInfo->ShowStory(5, false);
    EXPECT_FALSE(player.Sees("PreviousStory") || player.Sees("NextStory"));
    player.Tap("Story/Close");

    EXPECT_EQ(LeafThrough("Story", StoryPages), 5);
    player.Tap("PreviousStory");
    // One page back from 5 is page 4, entry 3 of the table. Reading back must not lower the
    // recorded progress.
    EXPECT_EQ(player.Text("StoryDesc"), StoryPages[3].Text);
    EXPECT_EQ(player.Game().QuestSys->GetQuestProgress("Story"), 5);

    player.Tap("Story/Close");
    EXPECT_TRUE(player.CanTap("Settings/Close"));
}

TEST_F(Pages, AFinishedStoryEndsOnItsLastPage) {
    // Progress far beyond the book has to stop at its 14 pages.
    player.Game().QuestSys->SetQuestProgress("Story", 999);
    EXPECT_EQ(LeafThrough("Story", StoryPages), 14);
    EXPECT_FALSE(player.Sees("NextStory"));
}

TEST_F(Pages, EveryTipCanBeReadWithoutStartingTheTutorialAgain) {
    EXPECT_EQ(LeafThrough("Tutorial", TutorialPages), 11);
    EXPECT_FALSE(player.Sees("NextTutorial"));
    player.Tap("Tutorial/Close");
    // Gives a tutorial started by closing the book time to appear and cover the settings menu.
    player.Wait(2);
    EXPECT_TRUE(player.CanTap("Settings/Close"));
}

TEST_F(Pages, ANumberOutsideTheBookShowsABlankPage) {
    // The story has 14 pages, so 15 lies just past its end, and 0 lies just before the tutorial's
    // first.
    player.Game().StoryAreaInfo->ShowStory(15, false);
    EXPECT_EQ(player.Text("StoryDesc"), "");
    EXPECT_EQ(player.Find("StoryImage").GetImage().Picture, nullptr);
    player.Game().StoryAreaInfo->ShowTutorial(0, false);
    EXPECT_EQ(player.Text("TutorialHint"), "");
}

} // namespace
} // namespace ombrekin::test

/*
 * Plays through the journal's screens as a player would and then tests the storage behind them.
 * The fixture opens the journal from the town's settings, and each test goes on from the list of
 * heroes by tapping objects by name and reading what they show. The last test calls UtilSystem
 * directly on a fresh set of pages.
 */
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "engine/Text.h"
#include "support/Player.h"

#include <gtest/gtest.h>

namespace ombrekin::test {
namespace {

class Journal : public testing::Test {
protected:
    Journal() {
        player.LaunchInTown();
        player.Tap("Town/OpenSettings");
        player.Tap("OpenJournal");
    }

    // Compares the picture shown with the icon that the game itself finds under that name, so the
    // rating is checked without reading pixels.
    bool ShowsStars(std::string_view object, std::string_view stars) {
        return player.Find(object).GetImage().Picture == player.Game().UtilSys->GetDamageTypeIconByName(stars);
    }

    std::string Explain(const std::string& button) {
        player.Tap("JournalTarget/" + button);
        return player.ReadMessage();
    }

    Player player;
};

TEST_F(Journal, ListsTheClassesOnThreePages) {
    player.Snap("journal-heroes");
    EXPECT_EQ(player.Text("Entry1"), "Dwarf");
    EXPECT_FALSE(player.CanTap("PreviousJournal"));
    EXPECT_FALSE(player.CanTap("JournalHeroes"));

    player.Tap("NextJournal");
    player.Tap("NextJournal");
    EXPECT_EQ(player.Text("Entry2"), "Vanguard");
    EXPECT_EQ(player.Text("JournalPage"), "3 / 3");
    // The last page is only partly filled: rows without an entry cannot be tapped, and neither can
    // the button for a next page.
    EXPECT_FALSE(player.CanTap("Entry3"));
    EXPECT_FALSE(player.CanTap("NextJournal"));

    // Changing lists on page 3 starts the new list at its first page, so Entry1 is the first
    // monster.
    player.Tap("JournalMonsters");
    EXPECT_EQ(player.Text("Entry1"), "Bloodthirsty Zombie");
    player.Tap("Journal/Close");
    EXPECT_FALSE(player.Sees("Entry1"));
}

TEST_F(Journal, AMonstersEntryExplainsItsSkillsAndItsEquipmentDrops) {
    player.Tap("JournalMonsters");
    player.Tap("Entry1");
    player.Snap("journal-monster-entry");
    EXPECT_EQ(player.Text("BeastName"), "Entry for Bloodthirsty Zombie");
    EXPECT_EQ(player.Text("WeakBeast"), "Projectile");
    EXPECT_TRUE(ShowsStars("JournalDex", "3 Stars"));
    EXPECT_TRUE(ShowsStars("JournalFire", "1 Stars"));
    EXPECT_TRUE(ShowsStars("JournalIce", "3 Stars"));
    EXPECT_TRUE(ShowsStars("JournalPoison", "5 Stars"));

    EXPECT_EQ(Explain("Skill1"), "Self Regeneration: Heals 2% HP at the Start of Each Turn (Legendary)");
    EXPECT_EQ(Explain("Skill6"), "Cloth Helm (Helm): Max 1 Defense (Max 2 Sockets)");
    EXPECT_EQ(Explain("Skill9"), "Molten Dagger (Dagger): Max 20 Damage (Max 2 Sockets)");
    // The five drops follow on the buttons from Skill5 on: Wood, Cloth Helm, Knife, the shard and
    // Molten Dagger. Only equipment explains itself, so the currency and the shard cannot be
    // tapped. Skill4 is hidden because a monster has just three skills.
    EXPECT_EQ(player.Text("JournalTarget/Skill8"), "Shard of Damage");
    EXPECT_FALSE(player.CanTap("JournalTarget/Skill8"));
    EXPECT_FALSE(player.CanTap("JournalTarget/Skill5"));
    EXPECT_FALSE(player.Sees("JournalTarget/Skill4"));
}

TEST_F(Journal, AClassesEntryShowsNothingOfTheMonsterBeforeIt) {
    // Opens a monster first, so that anything its entry leaves behind would show in the class's
    // entry.
    player.Tap("JournalMonsters");
    player.Tap("Entry1");
    player.Tap("JournalTarget/Back");
    player.Tap("JournalHeroes");
    player.Tap("Entry2");
    player.Snap("journal-hero-entry");

    for (const auto* object : {"ResBeast", "DropsTitle", "ExamineText"})
        EXPECT_FALSE(player.Sees(object)) << object;
    // A class fills all ten buttons with skills, including those that show drops for a monster.
    for (int number = 1; number <= 10; ++number)
        EXPECT_TRUE(player.CanTap(engine::Numbered("JournalTarget/Skill", number))) << number;
    EXPECT_EQ(Explain("Skill5"), "Low Vigor: Double Your Damage when Under 10% health (Passive)");
}

// A missing look, star or icon is a fault of the scene, which fails the test.
TEST_F(Journal, EveryMonsterHasAnEntry) {
    player.Tap("JournalMonsters");
    int entries = 0;
    for (bool more = true; more;) {
        // Ends at the fifth row or at the first that cannot be tapped. Going back must return to
        // the same page, or the next row would belong to another. The 264 entries fill 52 pages
        // and leave 4, so the last one is in Entry4.
        for (int row = 1; row <= 5 && player.CanTap(engine::Numbered("Entry", row)); ++row, ++entries) {
            player.Tap(engine::Numbered("Entry", row));
            player.Tap("JournalTarget/Back");
        }
        more = player.CanTap("NextJournal");
        if (more)
            player.Tap("NextJournal");
    }
    EXPECT_EQ(entries, 264);
    EXPECT_EQ(player.Text("Entry4"), "Empyrion Diety");
    player.Snap("journal-monsters");
}

TEST_F(Journal, WhatFindsNoRoomGoesToTheOverflow) {
    UtilSystem& util = *player.Game().UtilSys;
    // Holds one page more than JournalPages, because page 0 is the overflow and the numbered pages
    // start at 1.
    auto& pages = player.Account().Journal = FreshArray<JournalData>(JournalPages + 1);
    // Drop1 is given twice but recorded once, so Drop10 fills the last place and Drop11 goes to
    // entry 0.
    for (const int drop : {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
        util.AddJournal("Ghoul", true, engine::Numbered("Drop", drop));
    EXPECT_EQ(pages[1]->Entry[10], "Drop10");
    EXPECT_EQ(pages[1]->Entry[0], "Drop11");

    // The Ghoul has page 1, so these names fill the pages from 2 on, and the last finds none free
    // and lands on page 0.
    for (int page = 2; page <= JournalPages + 1; ++page)
        util.AddJournal(engine::Numbered("Monster", page), true, "");
    EXPECT_EQ(util.GetJournalLoc("Monster120"), 120);
    EXPECT_EQ(util.GetJournalLoc("Monster121"), 0);
    EXPECT_EQ(pages[0]->Name, "Monster121");
}

} // namespace
} // namespace ombrekin::test

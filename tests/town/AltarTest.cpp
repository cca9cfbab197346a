/*
 * Tests the altar, where a hero from the barracks is given up for a scroll. The party is a single
 * Knight, and the heroes to sacrifice are written straight into the account at a chosen index.
 * OpenScreen sets the altar's level before it opens the sacrifice screen, since the level decides
 * which gifts can be tapped.
 */
#include "core/UtilSystem.h"
#include "items/ItemSystem.h"
#include "items/QuestSystem.h"
#include "support/Fighter.h"
#include "support/Reserves.h"

#include <gtest/gtest.h>

namespace ombrekin::test {
namespace {

class Altar : public testing::Test {
protected:
    Altar() { player.LaunchInTown({"Knight"}, 40); }

    // Level 32 is the lowest that the altar takes. The values sit on either side of its limits:
    // Wisdom 19 and Growth 4 can be given as scrolls, while Strength 18 cannot.
    CharacterData& AddVeteran(int index, const std::string& name) {
        CharacterData& hero = AddReserve(player, index, "Wizard", name, 32);
        GiveSkills(hero, {"Fireball", "Lightning Vulnerability"});
        hero.BaseStr = 18;
        hero.BaseWis = 19;
        hero.BaseGrowth = 4;
        hero.Strong[0] = "Claw";
        hero.Weak[0] = "Axe";
        return hero;
    }

    // Works from town and from the altar itself, which is still open after the sacrifice screen
    // has been left with Back.
    void OpenScreen(int altarLevel) {
        player.Account().BuildingLevels[Building::Altar] = altarLevel;
        if (!player.Sees("Altar"))
            player.Tap("Town/ToAltar");
        player.Tap("ToSacrifice");
    }

    Player player;
};

// Wren is one level short, and the Knight has level 40 but belongs to the party, so nobody is left
// to offer.
TEST_F(Altar, TakesNeitherTheYoungNorPartyMembers) {
    AddReserve(player, 2, "Archer", "Wren", 31);
    OpenScreen(1);
    EXPECT_EQ(player.ReadMessage(), "You have no Level 32 or higher Characters in your Barracks");
    EXPECT_FALSE(player.Sees("SacrificeScreen"));
}

// The two skills can be given at each altar level, the inherited one from level 2 and the base
// stats at level 3. SacSkill3 stays shut because Maud has only two skills.
TEST_F(Altar, OffersMoreWithEachLevel) {
    AddVeteran(2, "Maud");
    for (int level = 1; level <= 3; ++level) {
        OpenScreen(level);
        EXPECT_TRUE(player.CanTap("SacSkill2"));
        EXPECT_FALSE(player.CanTap("SacSkill3"));
        EXPECT_EQ(player.CanTap("SacInherit"), level >= 2);
        EXPECT_EQ(player.CanTap("SacWIS"), level == 3);
        EXPECT_EQ(player.CanTap("SacGRO"), level == 3);
        EXPECT_FALSE(player.CanTap("SacSTR"));
        player.Snap("sacrifice");
        player.Tap("SacrificeScreen/Back");
    }
}

TEST_F(Altar, TurnsTheShownHeroIntoTheChosenScroll) {
    const std::pair<std::string, std::string> gifts[] = {
        {"SacWIS", "Scroll of Stat Wisdom"},
        {"SacStrong", "Scroll of Strong Against Claw"},
        {"SacWeak", "Scroll of Weak Against Axe"},
        {"SacInherit", "Scroll of Inherit Claw"},
        {"SacSkill2", "Scroll of Skill Lightning Vulnerability"},
    };
    // Maud at index 2 comes up first on the screen, so SacNext is needed to reach Wren. A
    // sacrifice that ignored the choice would take Maud and fail the check of the text.
    AddVeteran(2, "Maud");
    const int questBefore = player.Game().QuestSys->GetQuestProgress("Sacrifice");
    for (const auto& [button, scroll] : gifts) {
        // The sacrifice of the round before has blanked index 3, so each round puts a new Wren
        // there.
        AddVeteran(3, "Wren");
        OpenScreen(3);
        player.Tap("SacNext");
        player.Tap(button);
        player.Snap("sacrifice-check");
        player.Tap("SacrificeCheck/Yes");
        EXPECT_EQ(player.Text("DroppedText"), "You Sacrificed Wren for");
        if (button == "SacSkill2")
            player.Snap("sacrifice-reward");
        EXPECT_EQ(player.Account().Items[player.Game().ItemSys->GetLastInventory()]->ItemType, scroll);
        EXPECT_TRUE(player.Account().Hero[3]->IsBlank());
        // Progress is measured from before the loop: it stays level through the first four gifts
        // and has risen by one after the fifth.
        EXPECT_EQ(player.Game().QuestSys->GetQuestProgress("Sacrifice") - questBefore, button == "SacSkill2" ? 1 : 0);
        player.Tap("DropReward/Close");
    }
    // Starting again from the save leaves the Knight and Maud, so no Wren has come back.
    player.Launch();
    EXPECT_EQ(player.Game().UtilSys->GetNumTotalHeroes(), 2);
}

TEST_F(Altar, SparesTheHeroWhileTheBagsAreFull) {
    AddVeteran(2, "Maud");
    // InvAvailSlot answers 0 when no slot is free, which ends the loop with full bags.
    while (player.Game().ItemSys->InvAvailSlot() != 0)
        player.Game().ItemSys->GiveItem("Ring");
    OpenScreen(1);
    player.Tap("SacSkill1");
    EXPECT_TRUE(player.Sees("FullInv"));
    EXPECT_FALSE(player.Sees("SacrificeCheck"));
}

TEST_F(Altar, KnowsTheBaseStatsAndTheirCapsByName) {
    AddVeteran(2, "Maud");
    UtilSystem& util = *player.Game().UtilSys;
    // Growth is at its cap with 4. Wisdom is just below its own with 19 and reaches it through one
    // AddtoStat; the 2 in these calls is the hero's index. Luck is no base stat here and reads as
    // 0.
    EXPECT_TRUE(util.CharHasMaxStat("Growth", 2));
    EXPECT_FALSE(util.CharHasMaxStat("Wisdom", 2));
    util.AddtoStat("Wisdom", 2);
    EXPECT_TRUE(util.CharHasMaxStat("Wisdom", 2));
    EXPECT_EQ(util.GetCharStat("Luck", 2), 0);
}

} // namespace
} // namespace ombrekin::test

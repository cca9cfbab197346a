/*
 * Checks the tavern: hiring, the choice of difficulty, the advertised classes and the recommended
 * difficulty. The party holds two heroes, so slot 3 is the first free one unless a test fills it.
 * Tests write gold, levels and might straight into the account; where the tavern is already open,
 * they call UpdateTavernUI before reading labels that depend on them.
 */
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "support/Player.h"
#include "town/TownSystem.h"

#include <gmock/gmock.h>

namespace ombrekin::test {
namespace {

using testing::MatchesRegex;

class Tavern : public testing::Test {
protected:
    Tavern() { player.LaunchInTown({"Barbarian", "Priest"}, 6); }

    int& Gold() { return player.Account().Currencies->Gold; }

    // Fills the slots from first to last, both included, and overwrites whoever is there.
    void FillRoster(int first, int last) {
        for (int index = first; index <= last; ++index) {
            player.Account().Hero[index] = player.Game().StoryAreaInfo->GetCharacter("Knight", "");
            player.Account().Hero[index]->Name = "Knight" + std::to_string(index);
        }
    }

    // Defense goes to 0 so that the rating of the two heroes doesn't depend on the values they
    // were launched with.
    void SetMight(int first, int second) {
        for (const auto& [index, might] : {std::pair{1, first}, std::pair{2, second}}) {
            player.Account().Hero[index]->Damage = might;
            player.Account().Hero[index]->Defense = 0;
        }
    }

    Player player;
};

TEST_F(Tavern, ARecruitFillsTheFirstGapInTheRosterAndWaitsForAName) {
    // Slots 1, 2, 4 and 5 are taken, so the recruit must land in 3 and not after the last hero.
    FillRoster(4, 5);
    Gold() = 500;
    player.Tap("ToTavern");
    player.Tap("Tavern/Recruit");
    player.Snap("recruit-check");
    player.Tap("RecruitCheck/Yes");

    EXPECT_EQ(Gold(), 0);
    EXPECT_FALSE(player.Account().Hero[3]->IsBlank());
    EXPECT_EQ(player.Game().StoryAreaInfo->NamingHero, 3);
    EXPECT_EQ(player.Account().PartyIndex[3], 0);
    // The 500 Gold are spent, so the price of the next recruit must already show as out of reach.
    EXPECT_EQ(player.Find("RecruitNextCost").GetLabel().Color, GameSystem::NeedMaterialColor);
}

TEST_F(Tavern, RecruitingNeedsGoldAndRoom) {
    Gold() = 499;
    player.Tap("ToTavern");
    player.Tap("Tavern/Recruit");
    EXPECT_EQ(player.ReadMessage(), "You need 500 Gold to Recruit a Hero");

    // Now the gold suffices, which leaves the full roster as the one reason to refuse.
    Gold() = 500;
    FillRoster(3, RosterSlots);
    player.Tap("Tavern/Recruit");
    EXPECT_EQ(player.ReadMessage(), "You have the Maximum Amount of Heroes in your Barracks");
    EXPECT_FALSE(player.Sees("RecruitCheck"));
}

TEST_F(Tavern, DifficultyMovesWithinWhatIsUnlocked) {
    player.Tap("ToTavern");
    EXPECT_FALSE(player.CanTap("Tavern/LowerDif"));
    // The account starts at difficulty 1, where lowering is shut. Two raises lead to 3, where
    // raising is shut, and one step down leaves the 2 that must survive the new launch.
    for (const std::string name : {"Hard", "Expert"}) {
        player.Tap("RaiseDif");
        EXPECT_EQ(player.ReadMessage(), "You have Changed Your Difficulty to: " + name);
    }
    EXPECT_FALSE(player.CanTap("RaiseDif"));
    EXPECT_EQ(player.Text("DifBonusValue"), "300%");

    player.Tap("Tavern/LowerDif");
    player.Launch();
    EXPECT_EQ(player.Account().Difficulty, 2);
}

TEST_F(Tavern, ItsLevelDecidesWhatRecruitsAreAdvertisedWith) {
    const std::string eight = "Archer, Barbarian, Knight, Priest, Wizard, Sorcerer, Buffer, Debuffer";
    const std::string ten = eight + ", Acrobat, Assassin";
    // The levels sit where the advertisement changes: 4 adds three classes to those of 3, 9 raises
    // the quest skills to 2, and 10 the skills to 3. The unlocked Dwarf and Vanguard go to the two
    // ends of the list, whatever the level.
    const struct {
        int Level;
        bool Unlocked;
        std::string Classes, Skills, QuestSkills;
    } cases[]{
        {3, false, "Archer, Barbarian, Knight, Priest", "1", "1"},
        {4, true, "Dwarf, " + eight + ", Vanguard", "1", "1"},
        {8, false, ten, "2", "1"},
        {9, false, ten, "2", "2"},
        {10, true, "Dwarf, " + ten + ", Vanguard", "3", "2"},
    };
    player.Tap("ToTavern");
    Gold() = 500;
    for (const auto& c : cases) {
        player.Account().BuildingLevels[Building::Tavern] = c.Level;
        player.Account().Dwarf = player.Account().Vanguard = c.Unlocked;
        player.Game().TownSys->UpdateTavernUI();
        EXPECT_EQ(player.Text("RecruitNames"), c.Classes);
        EXPECT_EQ(player.Text("NumSkillsValue"), c.Skills);
        EXPECT_EQ(player.Text("NumQuestsValue"), c.QuestSkills);
    }
    player.Snap("tavern-top-level");

    Gold() = 0;
    player.Game().TownSys->UpdateTavernUI();
    EXPECT_EQ(player.Find("RecruitNextCost").GetLabel().Color, GameSystem::NeedMaterialColor);
}

// Normal is shown without a rating of its own, and Mythic without a next difficulty, since none
// lies above it. The patterns leave the ratings open and fix just the wording around them.
TEST_F(Tavern, RecommendsTheHighestDifficultyBelowThePartysRating) {
    const UtilSystem& util = *player.Game().UtilSys;
    SetMight(1000, 10);
    EXPECT_EQ(util.GetPartyRating(), 175);
    EXPECT_THAT(util.RecommendDifficulty(),
                MatchesRegex("Expert \\([0-9]+\\)\n Next Difficulty \\([0-9]+\\)\n\\(for Level 6 Monsters\\)"));
    SetMight(1, 1);
    EXPECT_THAT(util.RecommendDifficulty(), MatchesRegex("Normal\n Next Difficulty \\([0-9]+\\)\n.*"));
    SetMight(1'000'000, 1);
    EXPECT_THAT(util.RecommendDifficulty(), MatchesRegex("Mythic \\([0-9]+\\)\n\\(for Level 6 Monsters\\)"));
}

TEST_F(Tavern, ItsButtonsAreWhereTheTutorialPoints) {
    // Enough for a recruit, as the second tap would otherwise bring up the refusal instead of the
    // check.
    Gold() = 500;
    // Taps by position and not by name, so moving a button breaks this test even if the button
    // still works. The first two points open the tavern and press Recruit; the last two lead from
    // there to the world map.
    player.TapAt({-5, -335});
    player.TapAt({-100, -775});
    EXPECT_TRUE(player.Sees("RecruitCheck"));
    player.Tap("RecruitCheck/No");
    player.TapAt({385, -800});
    player.TapAt({10, -730});
    EXPECT_TRUE(player.Sees("World"));
}

} // namespace
} // namespace ombrekin::test

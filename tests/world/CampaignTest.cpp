/*
 * Checks the campaign's fixed tables against each other and against the lookups that read them.
 * The Campaign tests follow names and exit numbers from row to row: a zone's main exit must give
 * the number of the next zone, and side exits must cover the side areas. The Rosters tests pin
 * which monster a position yields, including positions outside the tables, where an empty name is
 * expected. Nothing is generated here except the seeded draws of the last test.
 */
#include "world/Campaign.h"

#include "core/StoryAreaData.h"
#include "rules/Monsters.h"
#include "rules/Table.h"
#include "world/Rosters.h"
#include "world/TileSets.h"
#include "world/Worlds.h"
#include "world/Zones.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace ombrekin {
namespace {

using testing::ElementsAre;

// A name counts if any one of three tables holds it, so a zone's boss may come from the ordinary
// variants as well as from the bosses.
bool IsMonster(std::string_view name) {
    return FindByName(MonsterVariants(), name) || FindByName(SpecialMonsters(), name) || FindByName(Bosses(), name);
}

TEST(Campaign, EveryZoneNamesThingsThatExist) {
    for (const ZoneEntry& zone : Zones) {
        SCOPED_TRACE(zone.Name);
        // Compares addresses, so the loop must bind rows by reference. Two rows with the same name
        // would also fail here, because one name gives one number and so one row.
        EXPECT_EQ(FindZone(ZoneNumberOf(zone.Name)), &zone);
        EXPECT_NE(FindByName(TileSets, RecipeOf(zone.Number).TileSet), nullptr);
        EXPECT_TRUE(zone.Boss.empty() || IsMonster(zone.Boss));
        EXPECT_TRUE(std::ranges::all_of(MonstersOf(zone.Number), IsMonster));
    }
}

TEST(Campaign, MainExitsLeadThroughEveryWorldInTurn) {
    // Carried over from world to world, so the last zone of one world must lead to the first zone
    // of the next, and the last zone of all to CampaignComplete.
    int reached = TutorialZone + 1;
    for (const WorldEntry& world : Worlds) {
        for (int place = 1; place <= world.ZoneCount; ++place) {
            ASSERT_EQ(reached, world.Zone(place));
            reached = FindZone(reached)->Main.Progress;
        }
        for (int place = 1; place <= world.SideCount; ++place) {
            EXPECT_EQ(FindZone(world.SideZone(place))->Name, "Side Area " + std::to_string(world.SideOffset + place));
        }
    }
    EXPECT_EQ(reached, CampaignComplete);
}

TEST(Campaign, EachSideAreaIsOpenedByExactlyOneExit) {
    // A multiset keeps repeats, so a side area opened by two exits shows up as a count of 2. The
    // total of 25 then leaves no room for a number outside 1 to 25.
    std::multiset<int> opened;
    std::set<int> hidden;
    for (const ZoneEntry& zone : Zones) {
        for (const ZoneExit& exit : {zone.Side1, zone.Side2}) {
            if (exit.On != Edge::None) {
                opened.insert(exit.Progress);
            }
            // Read whether or not the exit has an edge, so an unused exit marked hidden would add
            // its number to the set too.
            if (exit.Hidden) {
                hidden.insert(exit.Progress);
            }
        }
    }
    EXPECT_EQ(opened.size(), 25U);
    for (int sideArea = 1; sideArea <= 25; ++sideArea) {
        EXPECT_EQ(opened.count(sideArea), 1U) << sideArea;
    }
    EXPECT_THAT(hidden, ElementsAre(22, 23, 24, 25));
}

TEST(Campaign, RecipesFollowTheirRows) {
    const CreateZoneData swamp = RecipeOf(ZoneNumberOf("Swamp 10"));
    EXPECT_EQ(std::tie(swamp.TileSet, swamp.EntranceOn, swamp.ExitOn, swamp.BossName),
              std::tuple("Forest", "Top", "Bottom", "Soul Reaper"));
    EXPECT_EQ(std::tie(swamp.ExitProgress, swamp.MonsterLevel, swamp.BossLevel), std::tuple(15, 5, 8));
    EXPECT_EQ(RecipeOf(ZoneNumberOf("Lair 3")).TileSet, "Cobblestone");
    EXPECT_EQ(RecipeOf(SkyCityZone).TileSet, "Forest");
    EXPECT_THAT(MonstersOf(ZoneNumberOf("Side Area 6")), ElementsAre("Wildebeest", "Android", "Blob"));
    EXPECT_THAT(MonstersOf(ZoneNumberOf("Secluded Lair")), ElementsAre("Fox", "Penguin", "Wildebeest"));
    EXPECT_THAT(MonstersOf(ZoneNumberOf("Ice 3")),
                ElementsAre("Ferocious Goblin", "Duplicitous Gremlin", "Ogre Sentinel"));
}

TEST(Campaign, NamesAndOffsetsAtTheEnds) {
    EXPECT_EQ(ZoneNumberOf("Tutorial"), 1);
    EXPECT_EQ(ZoneNumberOf("Sky City Completed"), 116);
    // Names must match whole and in case: a longer name or a small first letter gives 0, the
    // answer for no such zone.
    EXPECT_EQ(ZoneNumberOf("Tutorial Level"), 0);
    EXPECT_EQ(ZoneNumberOf("swamp 1"), 0);
    EXPECT_EQ(StoryAreaData::GetWorldStartingProgress(10, false), 101);
    EXPECT_EQ(StoryAreaData::GetWorldStartingProgress(10, true), 18);
    EXPECT_EQ(StoryAreaData::GetWorldStartingProgress(11, false), 999);
    EXPECT_EQ(StoryAreaData::GetWorldStartingProgress(11, true), 0);
    EXPECT_EQ(StoryAreaData::GetWorldStartingProgress(12, false), 0);
}

TEST(Rosters, AZoneTakesItsGroupOfItsWorldsRoster) {
    // Places 1 and 2 of map 1 share a monster while place 2 of map 2 has another, so the grouping
    // depends on the map. Act 0 with map 3 answers like act 1 with map 1; an act of 6, or a place
    // or pick of 0, gives an empty name.
    const struct {
        int Act, Map, Place, Which;
        std::string_view Monster;
    } cases[]{
        {1, 1, 1, 1, "Bloodthirsty Zombie"},
        {1, 1, 2, 1, "Bloodthirsty Zombie"},
        {1, 2, 2, 1, "Monstrous Bat"},
        {1, 1, 9, 3, "Etheral Wraith"},
        {1, 1, 10, 3, "Etheral Wraith"},
        {1, 2, 9, 3, "Dire Wolf"},
        {0, 3, 1, 1, "Bloodthirsty Zombie"},
        {6, 1, 1, 1, ""},
        {2, 2, 1, 0, ""},
        {2, 2, 0, 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RosterMonster(c.Act, c.Map, c.Place, c.Which), c.Monster) << c.Act << c.Map << c.Place << c.Which;
    }
}

TEST(Rosters, SideMonstersRepeatAFewTimesAndThenRunOut) {
    EXPECT_EQ(SideMonster(0, 1), "Android");
    // The seventh pick of side area 1 is expected to be Android, while picks 0 and 13 lie outside
    // the list and give an empty name.
    EXPECT_EQ(SideMonster(1, 7), "Android");
    EXPECT_EQ(SideMonster(25, 3), "Coyote");
    EXPECT_EQ(SideMonster(1, 0), "");
    EXPECT_EQ(SideMonster(1, 13), "");
}

TEST(Rosters, TheNumberedListHoldsEveryMonsterOnce) {
    // A set drops repeats, so one name listed under two numbers would leave it short of 264.
    std::set<std::string_view> names;
    for (int number = 1; number <= MonsterCount(true); ++number) {
        names.insert(NumberedMonster(number));
    }
    EXPECT_EQ(names.size(), 264U);

    const std::pair<int, std::string_view> landmarks[]{
        {94, "Mutliated Deformed"},
        {241, "Android"},
        {247, "Unicorn"},
        {248, "Dusk Vanguard"},
        {250, "Grim Reaper"},
        {263, "Secluded Dragon"},
        {264, "Empyrion Diety"},
        {265, ""},
        {-1, ""},
    };
    for (const auto& [number, name] : landmarks) {
        EXPECT_EQ(NumberedMonster(number), name);
    }
}

TEST(Rosters, OnlyTheJournalDrawsTheFinalBosses) {
    engine::SeededRandom random(1);
    for (const bool withFinalBosses : {false, true}) {
        std::set<std::string_view> drawn;
        // 10,000 draws average about 38 for each of 264 names, enough to expect each to turn up.
        // The fixed seed makes the outcome repeatable, and the second pass goes on from where the
        // first left the generator.
        for (int i = 0; i < 10'000; ++i) {
            drawn.insert(DrawMonster(withFinalBosses, random));
        }
        EXPECT_EQ(drawn.size(), withFinalBosses ? 264U : 262U);
        EXPECT_EQ(drawn.contains("Secluded Dragon"), withFinalBosses);
    }
}

} // namespace
} // namespace ombrekin

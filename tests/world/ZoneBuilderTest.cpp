/*
 * Builds zones and single areas and checks the layout that comes out. The broad tests run real
 * seeded generators over many zones and rifts and leave the judging to FaultsOfZone, which returns
 * an empty list for a sound zone. The OneArea tests swap the generator for LoadedDice, so that a
 * chosen roll leads to a known exit, monster count or tile. Those tests depend on the order in
 * which the builder draws, so a new draw in the builder shifts their scripts.
 */
#include "world/ZoneBuilder.h"

#include "world/ZoneSurvey.h"
#include "world/Zones.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <deque>

namespace ombrekin {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int SeedsPerZone = 12;

/// Gives the listed draws, and then always the highest.
struct LoadedDice final : engine::Random {
    // The end is exclusive, hence end - 1 for the highest. A listed draw is handed out without a
    // check against the range, so a script must hold values that suit each request.
    int Range(int /*lowest*/, int end) override {
        if (Draws.empty()) {
            return end - 1;
        }
        const int draw = Draws.front();
        Draws.pop_front();
        return draw;
    }
    float Real(float /*lowest*/, float highest) override { return highest; }

    std::deque<int> Draws;
};

int MonstersIn(const AreaData& area) {
    return static_cast<int>(std::ranges::count_if(area.EnemyName, [](const auto& name) { return !name.empty(); }));
}

TEST(ZoneBuilder, EveryCampaignZoneIsSoundOverManySeeds) {
    // One account serves all the builds, so anything a build leaves behind from the zone before it
    // can show up as a fault.
    GameData100 account;
    for (const ZoneEntry& zone : Zones) {
        for (int seed = 0; seed < SeedsPerZone; ++seed) {
            // Gives each zone and seed a generator of its own: zone 2 uses 24 to 35 and zone 3
            // uses 36 to 47, so a failure can be repeated from the zone and seed in its message.
            engine::SeededRandom random(zone.Number * SeedsPerZone + seed);
            ZoneBuilder builder(random);
            ASSERT_TRUE(builder.BuildZone(account, zone.Number));
            ASSERT_THAT(FaultsOfZone(account, *builder.ZoneData), IsEmpty()) << zone.Name << ", seed " << seed;
        }
    }
}

TEST(ZoneBuilder, RiftsOfEveryLevelAreSound) {
    GameData100 account;
    engine::SeededRandom random(7);
    ZoneBuilder builder(random);
    for (int level = 1; level <= 120; ++level) {
        builder.BuildRift(account, level);
        const CreateZoneData& recipe = *builder.ZoneData;
        ASSERT_THAT(FaultsOfZone(account, recipe), IsEmpty()) << "level " << level;
        EXPECT_EQ(ExitTarget::Zone(recipe.ExitProgress), 1900);
        // The survey requires the start direction to be opposite the entrance, so this puts a
        // rift's way on across from its way in.
        EXPECT_EQ(recipe.ExitOn, account.StartDirection);
        EXPECT_EQ(recipe.BossLevel, level + 5);
        EXPECT_EQ(std::ranges::count(recipe.MonsterNames, ""), 8);
    }
}

TEST(ZoneBuilder, ANumberWithoutARecipeLeavesTheCurrentZoneAlone) {
    GameData100 account;
    engine::SeededRandom random(1);
    ZoneBuilder builder(random);
    builder.BuildZone(account, 11);
    account.CurrentAreaNumber = 4;
    // Must be a copy: a reference would compare the zone with itself after the refused builds.
    const auto zone = account.Zone;

    for (const int number : {0, -3, CampaignComplete, 900}) {
        EXPECT_FALSE(builder.BuildZone(account, number));
    }
    EXPECT_EQ(account.Zone, zone);
    EXPECT_EQ(account.CurrentAreaNumber, 4);
    // A refused number must leave the recipe of the last successful build in place as well.
    EXPECT_EQ(builder.ZoneData->BossName, "Soul Reaper");
}

TEST(ZoneBuilder, TheTutorialLeadsThroughItsFixedAreas) {
    GameData100 account;
    engine::SeededRandom random(1);
    ZoneBuilder(random).BuildZone(account, TutorialZone);
    const auto& zone = account.Zone;

    EXPECT_EQ(account.MapNumOfZoneStart, 41);
    // Element 0 is unused; the four party places start at element 1, as slots and tiles do.
    EXPECT_THAT(zone[1]->Entrances[1]->StartHero, ElementsAre(0, 38, 39, 32, 33));
    EXPECT_EQ(zone[1]->Area[24]->ExitInfo->ToMap, 2);
    EXPECT_EQ(zone[2]->Area[24]->ExitInfo->ToMap, 5);
    EXPECT_EQ(zone[2]->Area[27]->TileImageNum, 78);
    EXPECT_EQ(zone[2]->EnemyStartTile[1], 28);
    EXPECT_TRUE(zone[3]->Area[24]->Blocked && !zone[3]->Area[25]->Blocked);
    EXPECT_EQ(zone[3]->Area[38]->Interact->Number, 2);
    EXPECT_EQ(MonstersIn(*zone[4]), 3);
    // The search skips element 0, so the distance from begin() is the tile's own number. If no
    // tile leads to 902, the distance is the size of the array, which isn't among the accepted
    // tiles.
    const auto wayOut = std::find_if(zone[5]->Area.begin() + 1, zone[5]->Area.end(),
                                     [](const auto& tile) { return tile->ExitInfo->ToMap == 902; });
    EXPECT_THAT(wayOut - zone[5]->Area.begin(), AnyOf(18, 24, 30, 36));
    EXPECT_FALSE(zone[6]->IsBuilt());
}

class OneArea : public testing::Test {
protected:
    OneArea() {
        builder.ZoneData->TileSet = "Forest";
        builder.ZoneData->MonsterLevel = 1;
        builder.ZoneData->MonsterNames[0] = "Blob";
        builder.NextAreaNum = 7;
    }

    /// The first draw, for its exits, is made here and gives none.
    const AreaData& Build(int number, std::deque<int> draws) {
        dice.Draws = std::move(draws);
        dice.Draws.push_front(0);
        builder.ZoneAreaNum = number;
        builder.SetRoom(account, 41);
        return *account.Zone[number];
    }

    GameData100 account;
    LoadedDice dice;
    ZoneBuilder builder{dice};
};

TEST_F(OneArea, PlacesNoMoreOnceTheSpawnTilesRunOut) {
    // With no draws listed, each pick takes the highest choice, so the spawn tiles go from the
    // end: the chest on 34, obstacles on 33, 28 and 27, then monsters on 22, 21, 16 and 15. That
    // uses up the tiles, and slots 5 and 6 stay 0.
    const AreaData& area = Build(6, {});
    EXPECT_EQ(area.Area[34]->Interact->ImageName, "Treasure");
    EXPECT_TRUE(area.Area[33]->Blocked && area.Area[28]->Blocked && area.Area[27]->Blocked);
    EXPECT_THAT(area.EnemyStartTile, ElementsAre(0, 22, 21, 16, 15, 0, 0));
}

TEST_F(OneArea, EncounterSkillsShiftTheMonsterCountWithinOneToFive) {
    // The rows with both skills fix the order: the minus applies first and is held at one, then
    // the plus is held at five. A roll of 200 goes 1, 1, 2, and 996 goes 5, 4, 5; the other order
    // would end 996 at 4.
    const struct {
        std::string Minus, Plus;
        int Roll, Monsters;
    } cases[]{
        {"", "", 200, 1},
        {"", "", 201, 2},
        {"", "", 995, 4},
        {"", "", 996, 5},
        {"Encounter Minus", "", 200, 1},
        {"Encounter Minus", "", 501, 2},
        {"", "Encounter Plus", 996, 5},
        {"Encounter Minus", "Encounter Plus", 996, 5},
        {"Encounter Minus", "Encounter Plus", 200, 2},
    };
    CharacterData& hero = *account.Hero[1];
    // Equipped slots hold the index of a learned skill, so both slots stay filled and a case turns
    // a skill off by leaving its learned name empty.
    hero.EquippedSkills[5] = 1;
    hero.EquippedSkills[9] = 2;
    for (const auto& c : cases) {
        hero.LearnedSkills[1] = c.Minus;
        hero.LearnedSkills[2] = c.Plus;
        // The roll that sets the count is the third draw, after the 0 that Build puts in front and
        // the 0 listed here.
        EXPECT_EQ(MonstersIn(Build(1, {0, c.Roll})), c.Monsters) << c.Minus << c.Plus << c.Roll;
    }
}

TEST_F(OneArea, TheExitRollAddsSidesUpToItsLimit) {
    const ZoneBuilder::ExitChoices open{{}, {true, true, true, true}};
    // The flags run top, right, left, bottom. The first four set top and left, which are part of
    // the result even at a roll of 60 that adds nothing; 61 adds one side and 91 adds two.
    const ZoneBuilder::ExitChoices two{{true, false, true, false}, {true, true, true, true}};
    const auto exits = [&](const ZoneBuilder::ExitChoices& choices, int roll) {
        dice.Draws = {roll};
        return builder.SetExitForRoom(choices);
    };
    EXPECT_EQ(exits(open, 5), "");
    EXPECT_EQ(exits(open, 6), "R");
    EXPECT_EQ(exits(open, 91), "RLB");
    EXPECT_EQ(exits(two, 60), "TL");
    EXPECT_EQ(exits(two, 61), "TLR");
    EXPECT_EQ(exits(two, 91), "TLRB");
}

TEST_F(OneArea, AnExitsTileDecidesWhereThePartyArrives) {
    const struct {
        int Tile, Image;
        std::string_view Heading;
        std::vector<int> Arrivals;
        bool FacingRight;
    } cases[]{
        {2, 66, "Bottom", {0, 8, 7, 3, 1}, true},
        {46, 67, "Top", {0, 40, 41, 47, 45}, false},
        {13, 77, "Right", {0, 14, 20, 19, 7}, true},
        {36, 68, "Left", {0, 35, 41, 42, 30}, false},
    };
    const Ref<AreaData> area = builder.MakeBasicLevel("Forest");
    for (const auto& c : cases) {
        // Must be looked up before the exit is added, because adding it fills this slot and the
        // next lookup would give another one.
        const EntranceData& entrance = *area->Entrances[FreeEntranceSlot(*area)];
        // The direction passed is "Top" in each case, yet the image, heading and arrival tiles
        // must follow the tile: 13, on the left side, gives the heading "Right".
        builder.AddExitLocation("Top", 2, c.Tile, false);
        EXPECT_EQ(area->Area[c.Tile]->TileImageNum, c.Image);
        EXPECT_EQ(entrance.ExitedDirection, c.Heading);
        EXPECT_EQ(entrance.StartHero, c.Arrivals);
        EXPECT_EQ(entrance.CharFacingRight, c.FacingRight);
    }
}

TEST_F(OneArea, AnUnknownTileSetKeepsThePreviousGround) {
    builder.LoadTileSet("Desert");
    const Ref<AreaData> area = builder.MakeBasicLevel("Swamp");
    std::vector<int> images;
    // The four corners, one tile from each side and one from the middle of the grid, six tiles
    // wide and eight high, so each kind of ground is sampled once.
    for (const int tile : {1, 3, 6, 19, 21, 24, 43, 45, 48}) {
        images.push_back(area->Area[tile]->TileImageNum);
    }
    EXPECT_THAT(images, ElementsAre(156, 157, 158, 163, 159, 164, 160, 165, 162));
    EXPECT_THAT(builder.CurrentTileSet.ObstacleTiles, ElementsAre(166, 167, 168, 169, 170, 171));
}

} // namespace
} // namespace ombrekin

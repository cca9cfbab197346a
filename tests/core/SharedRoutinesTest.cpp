/*
 * Checks the small rules that board, battle and town have in common: tile offsets and numbering,
 * status lists, wording, dates, what a tile holds and which heroes count as the party. Rules that
 * need no game are called directly with plain values. The others go through the UtilSys of a game
 * that the test starts for itself, in town or in a fight laid out as text, so that they read live
 * state and no test depends on another.
 */
#include "core/Combatant.h"
#include "core/Party.h"
#include "core/UtilSystem.h"
#include "support/Player.h"
#include "support/Skirmish.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrekin {
namespace {

using Names = std::vector<std::string>;

TEST(Board, EachRingHoldsEveryTileAtItsDistance) {
    // Rows are 6 tiles wide, so tile 22 stands in the fourth column of the fourth row, and two
    // steps any way stay on the board.
    constexpr int middle = 22;
    for (int distance = 0; distance <= 2; ++distance) {
        for (const int offset : board::Ring(distance))
            EXPECT_EQ(board::Distance(middle, middle + offset), distance) << offset;
    }
    // 12 is two rows, and 5 and 7 are one row less or plus a tile: the eight tiles exactly two
    // steps away. Rings 0 to 3 hold 1, 4, 8 and 12 tiles, so 20 below is 8 + 12, and 25 is all
    // four together.
    EXPECT_EQ(UtilSystem::GetTileVariancesInRange(2, true), (std::vector{2, -2, 12, -12, 5, -5, 7, -7}));
    EXPECT_EQ(UtilSystem::GetTileVariancesInRange(3, true).size(), 20U);
    EXPECT_EQ(UtilSystem::GetTileVariancesInRange(1, false).size(), 25U);
    EXPECT_TRUE(UtilSystem::GetTileVariancesInRange(-1, true).empty());
    // Tiles count from 1 and coordinates from 0: 47 % 6 = 5 and 47 / 6 = 7. The map is 9 wide, so
    // 81 gives 80 % 9 = 8 and 80 / 9 = 8.
    EXPECT_EQ(UtilSystem::AreaNumToCoords(48), (Coords{5, 7}));
    EXPECT_EQ(UtilSystem::MapNumToCoords(81), (Coords{8, 8}));
}

TEST(Board, NamesGiveTheirNumbers) {
    EXPECT_EQ(UtilSystem::NameToNum("Area17"), 17);
    EXPECT_EQ(UtilSystem::NameToNum("BSlot2"), 2);
    // A prefix that the routine does not take gives 0, even though a number follows it.
    EXPECT_EQ(UtilSystem::NameToNum("Map3"), 0);
}

TEST(Statuses, FillTheFirstGapOnceAndPushOutTheOldest) {
    Names statuses{"", "A", "", "B", "D", ""};
    // C goes to slot 2, the first gap after slot 0, which stays unused throughout. B is already
    // there and is not added twice.
    AddStatus(statuses, "C");
    AddStatus(statuses, "B");
    EXPECT_EQ(statuses, (Names{"", "A", "C", "B", "D", ""}));
    // E takes the last gap. F then finds the list full, so A in slot 1 drops out, the others move
    // up one and F goes to the end.
    AddStatus(statuses, "E");
    AddStatus(statuses, "F");
    EXPECT_EQ(statuses, (Names{"", "C", "B", "D", "E", "F"}));
}

TEST(Statuses, RemovingMovesTheLaterOnesUpAndKeepsTheGaps) {
    Names statuses{"", "A", "", "B", "C", ""};
    // The name passed is an entry of the very list being changed, so it has to hold good while
    // entries move. C moves from slot 4 to 3, and the gap at 2 stays where it was.
    RemoveStatus(statuses, statuses[3]);
    EXPECT_EQ(statuses, (Names{"", "A", "", "C", "", ""}));
}

TEST(Wording, Plurals) {
    EXPECT_EQ(UtilSystem::CheckPlural("Mythril Knife"), "Mythril Knives");
    EXPECT_EQ(UtilSystem::CheckPlural("Iron Gloves"), "Iron Gloves");
    EXPECT_EQ(UtilSystem::CheckPlural("Grey Wolf"), "Grey Wolfs");
}

TEST(Wording, StrikingThroughKeepsCharactersWhole) {
    // The stroke is a combining mark put after each character. An é takes more than one byte in
    // UTF-8, so going byte by byte would tear it apart.
    EXPECT_EQ(UtilSystem::StrikeThrough("aé"), "a\u0336é\u0336");
}

TEST(Dates, TheNextFridayMayBeToday) {
    const engine::DateTime friday = *engine::ParseDateTime("2026-12-25 08:15:00");
    EXPECT_EQ(UtilSystem::GetNextWeekday(friday, std::chrono::Friday), friday);
    // Six days earlier is a Saturday, the furthest a day can be from the coming Friday. The time
    // of day is kept.
    EXPECT_EQ(UtilSystem::GetNextWeekday(friday - std::chrono::days{6}, std::chrono::Friday), friday);
}

TEST(Dates, AWaitEndsOnlyAfterItsLastSecondAndAnUnreadableDateIsNever) {
    test::Player player;
    player.LaunchInTown();
    player.Game().CollectTime = "2026-12-24 22:00:00";
    const UtilSystem& util = *player.Game().UtilSys;
    constexpr std::chrono::hours wait{22};

    // 03:05:59 plus 22 hours is 01:05:59 the next day, which is 3:05:59 after 22:00. The text
    // drops the seconds.
    EXPECT_EQ(UtilSystem::MustWaitText(util.WaitLeft("2026-12-24 03:05:59", wait).value(), "Tea"),
              "You Must Wait 3 Hours 5 Minutes Before Tea");
    // This wait ends at exactly 22:00:00, with nothing left, and still counts as waiting. Started
    // one second earlier, it is over.
    EXPECT_TRUE(util.WaitLeft("2026-12-24 00:00:00", wait));
    EXPECT_FALSE(util.WaitLeft("2026-12-23 23:59:59", wait));
    EXPECT_FALSE(util.WaitLeft("soon", wait));
}

TEST(Tiles, TellWhatTheyHoldAndWhichObjectShowsIt) {
    test::Skirmish game;
    // Read row by row from tile 1: the first string fills tiles 1 to 6, and the second begins at
    // tile 7.
    game.Fight({"12#CX.", "a....."});
    const UtilSystem& util = *game.Game().UtilSys;
    const struct {
        int Tile;
        std::string_view Content;
        const engine::SceneObject& Object;
    } cases[] = {
        {2, "Hero", game.Game().HeroObj[2]},
        {3, "Blocked", game.Game().AreaObj[3]},
        {4, "Interact", game.Game().InteractObj[1]},
        {5, "Exit", game.Game().AreaObj[5]},
        {6, "", game.Game().AreaObj[6]},
        {7, "Enemy", game.Game().EnemyObj[1]},
    };
    for (const auto& [tile, content, object] : cases) {
        EXPECT_EQ(util.TypeOfTile(tile), content);
        EXPECT_EQ(util.TileBlocked(tile), !content.empty()) << tile;
        // Compares addresses: it must be the scene's own object and not one that looks the same.
        EXPECT_EQ(&util.GetLinkedObjectByPos(tile, false), &object) << tile;
    }
    EXPECT_EQ(util.GetLinkedObjectByPos(4, true).Name, "Lost");
    // Tiles run from 1 to 48, so these are the first numbers outside at either end, and both count
    // as blocked.
    EXPECT_TRUE(util.TileBlocked(0) && util.TileBlocked(49));
}

TEST(BattleSides, TheSelectionSkipsTheFallenAndAlwaysShowsAHero) {
    test::Skirmish game;
    game.Fight({"1234.f"});
    const UtilSystem& util = *game.Game().UtilSys;
    // Heroes 1 and 3 fall, but this one uses up the status and stands again with 1 health, leaving
    // slots 2 and 4 to choose from.
    AddStatus(game.Hero(2).Buffs, "Resurrect");
    for (const int tile : {1, 2, 3})
        util.EraseCharData(tile);
    EXPECT_EQ(util.BattleHero(2).CurHP, 1);
    EXPECT_FALSE(HasStatus(game.Hero(2), "Resurrect"));

    int& selected = game.Game().SelectedHeroIndex;
    // No hero stands in slot 6, so the first one standing is shown instead.
    selected = 6;
    EXPECT_EQ(&util.ShownHero(), &game.Hero(2));
    // Going back from 6 gives 4, then 2, then round to 4 again. Going forward from there wraps to
    // 2 and then gives 4.
    for (const auto& [forward, slot] : {std::pair{false, 4}, {false, 2}, {false, 4}, {true, 2}, {true, 4}}) {
        util.SetSelectedHeroIndex(forward);
        EXPECT_EQ(selected, slot);
    }

    // Without the status hero 2 now falls for good. With nobody left standing, hero 1 is still
    // given, so callers get a hero in any case.
    util.EraseCharData(2);
    util.EraseCharData(4);
    EXPECT_EQ(&util.ShownHero(), &game.Hero(1));
}

TEST(Party, AGapInThePartyIsSkippedAndTheRostersFirstSlotIsNeverRead) {
    test::Player player;
    player.LaunchInTown({"Knight", "Archer"});
    GameData100& account = player.Account();
    // Moves Archer to party slot 3 and leaves slot 2 as a gap between the two heroes.
    std::swap(account.PartyIndex[2], account.PartyIndex[3]);
    // A hero that nobody may find: roster slot 0 is no slot.
    account.Hero[0] = Fresh<CharacterData>();
    CharacterData& stray = *account.Hero[0];
    stray.ImageName = "Wizard";
    // Learned and equipped, so the skill check below would come out true if an empty party slot
    // were looked up as roster slot 0.
    stray.LearnedSkills[1] = "Experience Plus";
    stray.EquippedSkills[5] = 1;

    EXPECT_EQ(PartyOf(account),
              (std::vector{account.Hero[account.PartyIndex[1]], account.Hero[account.PartyIndex[3]]}));
    EXPECT_FALSE(PartyHasSkill(account, "Experience Plus"));
    const UtilSystem& util = *player.Game().UtilSys;
    util.ReloadParty();
    // Battle slots keep the party's positions, gap included, whereas PartyOf closes it up. The
    // slot holds the roster's own hero and no copy, hence the comparison of addresses.
    EXPECT_TRUE(util.BattleHero(2).IsBlank());
    EXPECT_EQ(&util.BattleHero(3), account.Hero[account.PartyIndex[3]].get());
}

} // namespace

} // namespace ombrekin

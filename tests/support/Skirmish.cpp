/*
 * Builds a battle board from a text drawing, puts a party on it and reads the lit tiles back as
 * text. Enter draws the area, launches as many heroes in town as the drawing has start marks,
 * swaps the drawn areas into the account and sends the party into the first; Fight goes on from
 * there by ending the opening turn. The lit tiles follow from the state of the battle, so whatever
 * changes that state directly has to call Repaint before it reads Colors.
 */
#include "support/Skirmish.h"

#include "battle/AreaSystem.h"
#include "battle/PathSystem.h"
#include "battle/TileColors.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "engine/Text.h"
#include "support/Fighter.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ombrekin::test {
namespace {

constexpr int GrassPicture = 231;
constexpr int BushPicture = 226;
constexpr int ExitPicture = 235;
constexpr std::string_view MonsterName = "Walking Corpse";

// Missing rows at the bottom become open ground, but a row that is present needs all its marks,
// because at() throws on a short one.
Ref<AreaData> DrawArea(const Skirmish::Rows& drawing) {
    const Ref<AreaData> area = Fresh<AreaData>();
    for (int number = 1; number <= board::LastTile; ++number) {
        const Coords place = board::CoordsOf(number);
        const char mark = place.y < std::ssize(drawing) ? drawing[place.y].at(place.x) : '.';
        AreaTile& tile = *area->Area[number];
        tile.TileImageNum = GrassPicture;
        if (mark >= '1' && mark <= '4') {
            // The digit or letter picks the slot and the tile number fills it: a 3 on tile 14 sets
            // StartHero[3] to 14, and a b sets up enemy slot 2.
            area->Entrances[1]->StartHero[mark - '0'] = number;
        } else if (mark >= 'a' && mark <= 'f') {
            const int slot = mark - 'a' + 1;
            area->EnemyName[slot] = MonsterName;
            area->EnemyLevel[slot] = 1;
            area->EnemyStartTile[slot] = number;
        } else if (mark == '#') {
            tile.Blocked = true;
            tile.TileImageNum = BushPicture;
        } else if (mark == 'C') {
            tile.Interact->ImageName = "Treasure";
            tile.Interact->Number = 1;
        } else if (mark != '.') {
            *tile.ExitInfo = {mark == '>' ? 2 : ExitTarget::Town, "Right", mark == 'H'};
            // Whatever no branch above has matched becomes an exit, so an unknown mark leads to
            // town just as X does.
            tile.TileImageNum = ExitPicture;
        }
    }
    return area;
}

// A colour outside the table gives a question mark, so it shows up in the compared rows instead of
// stopping the test.
char MarkOf(engine::Color32 color) {
    constexpr std::pair<engine::Color32, char> marks[] = {
        {GameSystem::OrigColor, '.'},    {GameSystem::ActiveColor, '+'}, {GameSystem::EnemyActiveColor, '-'},
        {GameSystem::HeroColor, 'h'},    {GameSystem::EnemyColor, 'e'},  {GameSystem::InteractColor, '!'},
        {GameSystem::BlockedColor, '#'},
    };
    for (const auto& [known, mark] : marks) {
        if (color == known)
            return mark;
    }
    return '?';
}

} // namespace

void Skirmish::Enter(const Rows& drawing, std::string_view music) {
    const Ref<AreaData> area = DrawArea(drawing);
    area->AreaMusic = music;
    // Tile numbers begin at 1, so 0 stands for a hero that was not drawn. Only the count matters
    // here: marks 1 to 3 launch three Knights.
    const auto heroes = std::ranges::count_if(area->Entrances[1]->StartHero, [](int tile) { return tile != 0; });
    LaunchInTown(std::vector<std::string>(heroes, "Knight"), 10);

    // Both areas must be in place before LeaveArea is called for area 1 below. The second one is
    // where a > exit leads.
    Account().Zone[1] = area;
    Account().Zone[2] = DrawArea({"12....", "34....", "......", "......", "......", "......", "......", ".....a"});
    Account().LevelName = "Swamp 1";
    Account().MapNumOfZoneStart = 41;
    Game().TownObj.Find("Town").Hide();
    Game().AreaSys->LeaveArea(1, "Right");

    for (const std::string_view side : {"Hero", "Enemy"}) {
        for (const Ref<CharacterData>& fighter : Game().UtilSys->Fighters(side)) {
            GiveSkills(*fighter, {});
            fighter->MoveRange = 2;
            fighter->AttackRange = 1;
        }
    }
    Repaint();
}

// FirstTurn is cleared only once Enter has started the battle, and the board is painted again
// because Enter painted it for the opening turn.
void Skirmish::Fight(const Rows& drawing, std::string_view music) {
    Enter(drawing, music);
    Game().FirstTurn = 0;
    Repaint();
}

CharacterData& Skirmish::Hero(int slot) {
    return *Account().Hero[slot];
}

CharacterData& Skirmish::Monster(int slot) {
    return *Game().CurrentChars->Enemy[slot];
}

std::string Skirmish::Acting() {
    return Game().UtilSys->ActingFigure().Name;
}

void Skirmish::Repaint() {
    // Afresh, so that nothing is left pending from the board as it was before the test changed it.
    Game().CurrentActivation.Begin();
    Game().PathSys->LightActingChar();
    Game().UISys->LoadUI();
    Game().BlockMovement = false;
}

// Tiles are numbered from 1 along the rows, so two rows of six read tiles 1 to 12, and each mark
// is appended to its row from left to right.
Skirmish::Rows Skirmish::Colors(int rows) {
    Rows marks(rows);
    for (int tile = 1; tile <= rows * board::Width; ++tile)
        marks[board::CoordsOf(tile).y] += MarkOf(TileColor(Game(), tile));
    return marks;
}

} // namespace ombrekin::test

/*
 * Generates a random zone into an account from the recipe in ZoneData. LayOutAreas walks outward
 * from a cell on the entrance's side; for each cell SetRoom chooses the exits, numbers the cells
 * they newly reach, which keeps the walk going, and has Populate fill the area. UpdateZoneExits
 * then adds the ways to the town, the next zone and the side areas. The steps share MapLocOfArea,
 * NextAreaNum, ZoneAreaNum and Level, so their order matters.
 */
#include "core/Board.h"
#include "core/Party.h"
#include "rules/Table.h"
#include "world/ZoneBuilder.h"
#include "world/ZoneMap.h"

#include <algorithm>
#include <span>

namespace ombrekin {
namespace {

constexpr int FirstArea = 1;
constexpr int FewestAreas = 9;
/// Areas are numbered outward from the entrance, so these keep rewards a walk away from it.
constexpr int FirstExitArea = 11;
constexpr int FirstTreasureArea = 6;
constexpr int DieSides = 1000;
constexpr int LowestTreasureRoll = 951;
constexpr int MostMonsters = 5;
/// Tiles between the board's edge and the spawn tiles, where the party arrives.
constexpr int SpawnMargin = 2;

// Each of these that a roll beats adds one to the count.
constexpr std::array ExitRolls{5, 60, 90};
constexpr std::array ObstacleRolls{500, 700, 990};
constexpr std::array ExtraMonsterRolls{200, 500, 750, 995};

// A roll of 720 against ObstacleRolls beats 500 and 700 and gives 2.
int RollCount(std::span<const int> thresholds, engine::Random& random) {
    return CountBelow(thresholds, random.Between(0, DieSides));
}

// The list must not be empty. Removing the value is what keeps chests, obstacles and monsters of
// one area on different tiles.
int TakeOne(std::vector<int>& from, engine::Random& random) {
    const auto chosen = from.begin() + random.Range(0, static_cast<int>(from.size()));
    const int value = *chosen;
    from.erase(chosen);
    return value;
}

// Encounter Minus never takes the last monster, and Encounter Plus never goes past MostMonsters.
// With both, 3 drops to 2 and returns to 3, while 1 becomes 2.
int RollMonsterCount(const GameData100& account, engine::Random& random) {
    int count = 1 + RollCount(ExtraMonsterRolls, random);
    if (count > 1 && PartyHasSkill(account, "Encounter Minus"))
        --count;
    if (count < MostMonsters && PartyHasSkill(account, "Encounter Plus"))
        ++count;
    return count;
}

bool HasSide(std::string_view letters, Edge side) {
    return letters.find(LetterOf(side)) != std::string_view::npos;
}

} // namespace

void ZoneBuilder::CreateRandomZone(GameData100& account) {
    // NextAreaNum is one past the last area, so a layout of 8 areas leaves it at 9 and is thrown
    // away, while one of 9 passes.
    do {
        LayOutAreas(account);
        // CreateZoneExit only ever sets this flag, so each attempt has to clear it first.
        ExitFailed = false;
        UpdateZoneExits(account);
    } while (ExitFailed || NextAreaNum <= FewestAreas);
}

void ZoneBuilder::LayOutAreas(GameData100& account) {
    // Forgets the cells of an earlier attempt, which GetZoneNumFromMapNum would otherwise still
    // find as areas.
    MapLocOfArea = {};
    account.MapNumOfZoneStart = MapLocOfArea[FirstArea] = random_.Pick(GetZonePossibles(ZoneData->EntranceOn));
    NextAreaNum = FirstArea + 1;
    // Areas are numbered as they are found, so counting through them is a breadth-first walk.
    for (int area = FirstArea; area < NextAreaNum; ++area) {
        ZoneAreaNum = area;
        SetRoom(account, MapLocOfArea[area]);
    }
}

ZoneBuilder::ExitChoices ZoneBuilder::ChoicesAt(const GameData100& account, int cell) const {
    ExitChoices choices;
    for (std::size_t i = 0; i < AllEdges.size(); ++i) {
        const int next = NeighbourCell(cell, AllEdges[i]);
        // Both flags stay false, so no exit can lead off the map.
        if (next == 0)
            continue;
        const int neighbour = GetZoneNumFromMapNum(next);
        const std::string letters = neighbour != 0 ? ExitLetters(*account.Zone[neighbour]) : "";
        // An exit that the neighbour has toward this cell must be answered from here. A left
        // neighbour with the letters TR makes Left required, because its R points back; one with
        // TB rules Left out. Without any letters the side is allowed but not required.
        choices.Required[i] = HasSide(letters, Opposite(AllEdges[i]));
        choices.Allowed[i] = letters.empty() || choices.Required[i];
    }
    return choices;
}

std::vector<int> ZoneBuilder::SetRoom(GameData100& account, int MapAreaNum) {
    const std::string letters = SetExitForRoom(ChoicesAt(account, MapAreaNum));
    MakeBasicLevel(ZoneData->TileSet);

    std::vector<int> newCells;
    for (const Edge side : AllEdges) {
        if (!HasSide(letters, side))
            continue;
        const int cell = NeighbourCell(MapAreaNum, side);
        int neighbour = GetZoneNumFromMapNum(cell);
        // Taking a new number also raises the bound of the loop in LayOutAreas, so the walk comes
        // to this cell later.
        if (neighbour == 0) {
            neighbour = NextAreaNum++;
            MapLocOfArea[neighbour] = cell;
            newCells.push_back(cell);
        }
        AddExitLocation(NameOf(side), neighbour, 0, false);
    }

    Populate(account);
    account.Zone[ZoneAreaNum] = Level;
    return newCells;
}

std::string ZoneBuilder::SetExitForRoom(ExitChoices ExitDirs) {
    std::string letters;
    std::vector<int> candidates;
    for (int i = 0; i < std::ssize(AllEdges); ++i) {
        if (ExitDirs.Required[i]) {
            letters += LetterOf(AllEdges[i]);
        } else if (ExitDirs.Allowed[i]) {
            candidates.push_back(i);
        }
    }

    // One roll serves all three steps, and a step adds an exit only while there are no more than
    // its own count: one, two, then three. With enough candidates, a roll of 70 passes the first
    // two steps and brings one required exit up to three. The first area has none required and
    // gets two.
    const int roll = random_.Between(0, 100);
    for (std::size_t step = 0; step < ExitRolls.size(); ++step) {
        if (roll > ExitRolls[step] && letters.size() <= step + 1 && !candidates.empty())
            letters += LetterOf(AllEdges[TakeOne(candidates, random_)]);
    }
    return letters;
}

void ZoneBuilder::Populate(const GameData100& account) {
    std::vector<int> spawns = CreateSpawns();
    const int level = ZoneData->MonsterLevel;

    if (ZoneAreaNum >= FirstTreasureArea && random_.Between(1, DieSides) >= LowestTreasureRoll)
        AddTreasure(TakeOne(spawns, random_), level);
    for (int left = RollCount(ObstacleRolls, random_); left > 0; --left)
        AddObstruct(TakeOne(spawns, random_));

    // Counts the names that are filled in. They have to stand at the front of the list, since the
    // index drawn below stays under this count.
    const auto kinds = std::ssize(ZoneData->MonsterNames) - std::ranges::count(ZoneData->MonsterNames, "");
    for (int left = RollMonsterCount(account, random_); left > 0 && !spawns.empty(); --left) {
        const int tile = TakeOne(spawns, random_);
        const std::string& name = ZoneData->MonsterNames[random_.Range(0, static_cast<int>(kinds))];
        // One level either way, but never below 1: a MonsterLevel of 1 gives 1 or 2.
        AddMonster(name, random_.Between(std::max(level - 1, 1), level + 1), tile);
    }
}

void ZoneBuilder::UpdateZoneExits(GameData100& account) {
    // An empty side in the recipe means that there is no such side area.
    const auto addSideExit = [&](std::string_view side, int sideArea, bool hidden) {
        if (!side.empty())
            CreateZoneExit(account, side, ExitTarget::SideArea(sideArea), false, false, hidden);
    };
    CreateZoneExit(account, ZoneData->EntranceOn, ExitTarget::Town, true, false, false);
    if (!ZoneData->ExitOn.empty())
        CreateZoneExit(account, ZoneData->ExitOn, ExitTarget::Zone(ZoneData->ExitProgress), false, true, false);
    addSideExit(ZoneData->Side1ExitOn, ZoneData->Side1Progress, ZoneData->Side1Hidden);
    addSideExit(ZoneData->Side2ExitOn, ZoneData->Side2Progress, ZoneData->Side2Hidden);
}

void ZoneBuilder::CreateZoneExit(GameData100& account, std::string_view Direction, int Progress, bool Entrance,
                                 bool Boss, bool Hidden) {
    int area = FirstArea;
    if (!Entrance) {
        std::vector<int> candidates;
        for (const int cell : GetZonePossibles(Direction)) {
            const int there = GetZoneNumFromMapNum(cell);
            // Every exit but the entrance needs an area numbered 11 or higher on the right side of
            // the map. A zone with such an exit therefore has at least 11 areas, whatever
            // FewestAreas allows.
            if (there >= FirstExitArea && account.Zone[there]->IsBuilt())
                candidates.push_back(there);
        }
        if (candidates.empty()) {
            // Makes CreateRandomZone throw the whole layout away and start again.
            ExitFailed = true;
            return;
        }
        area = random_.Pick(candidates);
    }

    Level = account.Zone[area];
    // Level is now an area built earlier, while ExitsOnMap may still belong to another one, so it
    // is taken afresh before the exit is added.
    ExitsOnMap = FreeEntranceSlot(*Level);
    AddExitLocation(Direction, Progress, 0, Hidden);
    if (Boss && !ZoneData->BossName.empty()) {
        Level->AreaMusic = "Boss";
        // The boss takes over slot 1 by name and level; the slot's start tile stays as it was.
        Level->EnemyName[1] = ZoneData->BossName;
        Level->EnemyLevel[1] = ZoneData->BossLevel;
    }
}

int ZoneBuilder::GetZoneNumFromMapNum(int MapNum) const {
    return SlotHolding(MapLocOfArea, MapNum);
}

std::vector<int> ZoneBuilder::GetZonePossibles(std::string_view EntranceDirection) {
    return EdgeCells(EdgeNamed(EntranceDirection));
}

std::vector<int> ZoneBuilder::CreateSpawns() {
    std::vector<int> tiles;
    for (int row = SpawnMargin; row < board::Height - SpawnMargin; ++row) {
        for (int column = SpawnMargin; column < board::Width - SpawnMargin; ++column)
            tiles.push_back(board::NumberAt({column, row}));
    }
    return tiles;
}

} // namespace ombrekin

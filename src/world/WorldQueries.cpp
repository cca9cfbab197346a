// The rule book's face of the zone catalogue, the rosters and the zone builder.
#include "core/GameSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "world/Campaign.h"
#include "world/Rosters.h"
#include "world/Worlds.h"
#include "world/ZoneMap.h"
#include "world/Zones.h"

namespace ombrekin {
namespace {

/// Further than any progress, which keeps the way on from the last world closed.
constexpr int BeyondLastWorld = 999;
constexpr int AskForMonsterCount = 999;

} // namespace

// Without ChangeZone only the recipe is loaded into ZoneData, and the account's zone is left
// alone. With it the zone is built into the account.
void StoryAreaData::LoadZone(int ZoneID, bool ChangeZone) {
    if (!ChangeZone) {
        *ZoneData = RecipeOf(ZoneID);
    } else if (BuildZone(*GameState->AccountData, ZoneID) && ZoneID != TutorialZone) {
        // Gives the heroes their blessing once the new zone stands. A failed build and the
        // tutorial both skip it.
        SkillPhoenix(false);
    }
}

void StoryAreaData::LoadRift(int MonsterLevel) {
    BuildRift(*GameState->AccountData, MonsterLevel);
    SkillPhoenix(false);
}

int StoryAreaData::GetZoneNumber(std::string_view LevelName) {
    return ZoneNumberOf(LevelName);
}

// The third world, for example, answers 25 for the campaign and 6 for the side areas.
int StoryAreaData::GetWorldStartingProgress(int WorldNum, bool SideProgress) {
    if (const WorldEntry* world = FindWorld(WorldNum))
        return SideProgress ? world->SideOffset : world->ZoneOffset;
    // World 11 exists only as this answer for the campaign; any other unknown number gives 0.
    return WorldNum == WorldCount + 1 && !SideProgress ? BeyondLastWorld : 0;
}

std::string StoryAreaData::GetMonsterNameByLevel(int Act, int Map, int LevelNum, int WhichMonster) {
    return std::string(RosterMonster(Act, Map, LevelNum, WhichMonster));
}

std::string StoryAreaData::GetSideMonsterName(int AreaNum, int MonsterNum) {
    return std::string(SideMonster(AreaNum, MonsterNum));
}

// Override 0 draws at random, 999 asks for the number of monsters as text, and any other value
// picks that entry of the list, or the empty text outside it. CheckForJournal decides whether the
// last bosses count, and makes no difference to a picked entry.
std::string StoryAreaData::RandomEnemy(int Override, bool CheckForJournal) {
    if (Override == AskForMonsterCount)
        return std::to_string(MonsterCount(CheckForJournal));
    return std::string(Override == 0 ? DrawMonster(CheckForJournal, random_) : NumberedMonster(Override));
}

// An unknown name becomes Edge::None and comes back as the empty text.
std::string UtilSystem::OppositeDirection(std::string_view Direction) {
    return std::string(NameOf(Opposite(EdgeNamed(Direction))));
}

std::string UtilSystem::RandomDirection() const {
    return std::string(NameOf(DrawEdge(GameState->Random)));
}

int UtilSystem::GetNextExitNum(const AreaData& Level) {
    return FreeEntranceSlot(Level);
}

} // namespace ombrekin

/*
 * Turns a zone number or a monster level into a zone on the account. Both builders wipe the old
 * zone first, then complete the shared ZoneData record, and only then call Generate, which reads
 * the entrance from it. The tutorial skips that last step, because its areas are loaded
 * ready-made.
 */
#include "world/Campaign.h"
#include "world/Rosters.h"
#include "world/ZoneBuilder.h"
#include "world/ZoneMap.h"
#include "world/Zones.h"

#include <algorithm>

namespace ombrekin {
namespace {

// The centre of a nine by nine map whose cells count from 1: 4 * 9 + 4 + 1.
constexpr int MiddleCell = 41;
constexpr int RiftBossLevelBonus = 5;
constexpr int RiftMonsterKinds = 4;

void ClearZone(GameData100& account) {
    account.CurrentAreaNumber = 1;
    account.Zone = FreshArray<AreaData>(ZoneAreaSlots + 1);
}

} // namespace

bool ZoneBuilder::BuildZone(GameData100& account, int zoneNumber) {
    // Checked before the clearing, so that a refused launch does not wipe the zone in progress.
    if (!CanLaunch(zoneNumber))
        return false;
    ClearZone(account);
    *ZoneData = RecipeOf(zoneNumber);

    if (zoneNumber == TutorialZone) {
        account.MapNumOfZoneStart = MiddleCell;
        for (int area = 1; area <= TutorialAreaCount; ++area)
            account.Zone[area] = LoadSetArea(area);
    } else {
        std::ranges::copy(MonstersOf(zoneNumber), ZoneData->MonsterNames.begin());
        Generate(account);
    }
    return true;
}

void ZoneBuilder::BuildRift(GameData100& account, int monsterLevel) {
    ClearZone(account);
    *ZoneData = {};
    ZoneData->TileSet = RandomTileSet();
    const Edge entrance = DrawEdge(random_);
    ZoneData->EntranceOn = NameOf(entrance);
    ZoneData->ExitOn = NameOf(Opposite(entrance));
    ZoneData->ExitProgress = ExitTarget::ZoneNumberOf(ExitTarget::RiftCleared);
    ZoneData->MonsterLevel = monsterLevel;
    ZoneData->BossLevel = monsterLevel + RiftBossLevelBonus;
    ZoneData->BossName = DrawMonster(false, random_);
    std::generate_n(ZoneData->MonsterNames.begin(), RiftMonsterKinds, [this] { return DrawMonster(false, random_); });
    Generate(account);
}

void ZoneBuilder::Generate(GameData100& account) {
    // An entrance on the left gives the start direction right, into the map.
    account.StartDirection = NameOf(Opposite(EdgeNamed(ZoneData->EntranceOn)));
    CreateRandomZone(account);
}

} // namespace ombrekin

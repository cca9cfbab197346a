#include "town/Departure.h"

#include "core/GameSystem.h"
#include "core/records/GameData100.h"
#include "town/TownSystem.h"

namespace ombrekin {

bool IsInTown(const GameData100& account) {
    return account.CurrentAreaNumber == ExitTarget::Town;
}

void CloseTown(GameSystem& game) {
    for (engine::SceneObject* object : game.TownObj.All()) {
        const bool standsInLayer = object->Parent()->Parent() == &game.Scene.Root();
        if (standsInLayer)
            object->Hide();
    }
    game.ArenaObj.Find("Leaderboard").Hide();
    game.TownSys->Disband = false;
    game.JustViewLeader = false;
}

} // namespace ombrekin

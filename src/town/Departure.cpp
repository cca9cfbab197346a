#include "town/Departure.h"

#include "core/GameSystem.h"
#include "core/records/GameData100.h"
#include "town/TownSystem.h"

namespace ombrekin {

bool IsInTown(const GameSystem& game) {
    // A restored backup still names the area where it was made, though the party stands in town.
    return game.AccountData->CurrentAreaNumber == ExitTarget::Town || game.TownObj.Find("Town").IsActive() ||
           game.TownObj.Find("World").IsActive();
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

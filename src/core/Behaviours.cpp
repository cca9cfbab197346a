/*
 * Registers the area click on the game itself, then has each behaviour register its own
 * operations. A behaviour added to the class must be added here too, or the scene's controls
 * cannot reach it.
 */
#include "core/Behaviours.h"

#include "core/GameSystem.h"
#include "engine/Bindings.h"

namespace ombrekin {

void Behaviours::Bind(engine::Bindings& bindings) {
    bindings.Bind("GameSystem.OnAreaClick", game_, &GameSystem::OnAreaClick);
    Settings.Bind(bindings);
    Sound.Bind(bindings);
    Special.Bind(bindings);
    Danger.Bind(bindings);
    NextTurn.Bind(bindings);
    Portal.Bind(bindings);
    Map.Bind(bindings);
    ResistanceInfo.Bind(bindings);
    Effective.Bind(bindings);
    SkillInfo.Bind(bindings);
    Buff.Bind(bindings);
    Info.Bind(bindings);
    Inventory.Bind(bindings);
    Quest.Bind(bindings);
    CharScreen.Bind(bindings);
    Town.Bind(bindings);
}

} // namespace ombrekin

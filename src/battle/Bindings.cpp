/*
 * Registers the battle buttons' handlers with the engine, each under a "Class.Method" name tied to
 * one object and one of its methods. Nothing runs here beyond the registration; a handler acts
 * only when its name is called for. The names are plain strings that the compiler does not compare
 * with the methods, so renaming a method leaves its string as it was, and whatever refers to that
 * string must change along with it.
 */
#include "battle/BuffBehaviour.h"
#include "battle/DangerBehaviour.h"
#include "battle/EffectiveBehaviour.h"
#include "battle/InfoBehaviour.h"
#include "battle/MapBehaviour.h"
#include "battle/NextTurnBehaviour.h"
#include "battle/PortalBehaviour.h"
#include "battle/ResistanceInfoBehaviour.h"
#include "battle/SkillInfoBehaviour.h"

#include "engine/Bindings.h"

namespace ombrekin {

void DangerBehaviour::Bind(engine::Bindings& bindings) {
    // The handler takes a bool, so one name serves both for showing the zone and for hiding it on
    // release.
    bindings.Bind("DangerBehaviour.DangerZone", *this, &DangerBehaviour::DangerZone);
}

void NextTurnBehaviour::Bind(engine::Bindings& bindings) {
    bindings.Bind("NextTurnBehaviour.NextTurn", *this, &NextTurnBehaviour::NextTurn);
}

void PortalBehaviour::Bind(engine::Bindings& bindings) {
    // Three separate names, because asking, going and cancelling are calls of their own.
    bindings.Bind("PortalBehaviour.Portal", *this, &PortalBehaviour::Portal);
    bindings.Bind("PortalBehaviour.PortalGo", *this, &PortalBehaviour::PortalGo);
    bindings.Bind("PortalBehaviour.PortalCancel", *this, &PortalBehaviour::PortalCancel);
}

void MapBehaviour::Bind(engine::Bindings& bindings) {
    bindings.Bind("MapBehaviour.Map", *this, &MapBehaviour::Map);
    bindings.Bind("MapBehaviour.CloseMap", *this, &MapBehaviour::CloseMap);
}

void ResistanceInfoBehaviour::Bind(engine::Bindings& bindings) {
    bindings.Bind("ResistanceInfoBehaviour.ResistanceInfo", *this, &ResistanceInfoBehaviour::ResistanceInfo);
}

void EffectiveBehaviour::Bind(engine::Bindings& bindings) {
    // Takes a bool as DangerZone does, hence no separate closing handler.
    bindings.Bind("EffectiveBehaviour.EffectiveInfo", *this, &EffectiveBehaviour::EffectiveInfo);
}

void SkillInfoBehaviour::Bind(engine::Bindings& bindings) {
    bindings.Bind("SkillInfoBehaviour.SkillInfo", *this, &SkillInfoBehaviour::SkillInfo);
    bindings.Bind("SkillInfoBehaviour.CloseSkillInfo", *this, &SkillInfoBehaviour::CloseSkillInfo);
}

void BuffBehaviour::Bind(engine::Bindings& bindings) {
    bindings.Bind("BuffBehaviour.OpenBuffMenu", *this, &BuffBehaviour::OpenBuffMenu);
    bindings.Bind("BuffBehaviour.CloseBuffMenu", *this, &BuffBehaviour::CloseBuffMenu);
}

void InfoBehaviour::Bind(engine::Bindings& bindings) {
    bindings.Bind("InfoBehaviour.Info", *this, &InfoBehaviour::Info);
    bindings.Bind("InfoBehaviour.CloseFakeAttack", *this, &InfoBehaviour::CloseFakeAttack);
}

} // namespace ombrekin

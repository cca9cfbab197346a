/*
 * Holds the behaviours of battle, core, items and town in one object, all built on the same
 * GameSystem. Constructing it only creates them; Bind is the separate step that makes their
 * operations callable by name.
 */
#pragma once

#include "battle/BuffBehaviour.h"
#include "battle/DangerBehaviour.h"
#include "battle/EffectiveBehaviour.h"
#include "battle/InfoBehaviour.h"
#include "battle/MapBehaviour.h"
#include "battle/NextTurnBehaviour.h"
#include "battle/PortalBehaviour.h"
#include "battle/ResistanceInfoBehaviour.h"
#include "battle/SkillInfoBehaviour.h"
#include "core/SettingsBehaviour.h"
#include "core/SoundBehaviour.h"
#include "core/SpecialBehaviour.h"
#include "items/CharScreenBehaviour.h"
#include "items/InventoryBehaviour.h"
#include "items/QuestBehaviour.h"
#include "town/TownBehaviour.h"

namespace ombrekin {

/// One of each behaviour: everything that the scene's controls can call.
class Behaviours {
public:
    explicit Behaviours(GameSystem& game) : game_(game) {}
    // The bindings refer to the members of one particular object, so a copy would be a second set
    // that no control calls.
    Behaviours(const Behaviours&) = delete;
    Behaviours& operator=(const Behaviours&) = delete;

    /// The bindings refer to this object, so it must outlive the scene that uses them.
    void Bind(engine::Bindings& bindings);

private:
    // Must stay above the behaviours: members are initialised in the order of their declaration,
    // and each initialiser below reads this reference.
    GameSystem& game_;

public:
    SettingsBehaviour Settings{game_};
    SoundBehaviour Sound{game_};
    SpecialBehaviour Special{game_};
    DangerBehaviour Danger{game_};
    NextTurnBehaviour NextTurn{game_};
    PortalBehaviour Portal{game_};
    MapBehaviour Map{game_};
    ResistanceInfoBehaviour ResistanceInfo{game_};
    EffectiveBehaviour Effective{game_};
    SkillInfoBehaviour SkillInfo{game_};
    BuffBehaviour Buff{game_};
    InfoBehaviour Info{game_};
    InventoryBehaviour Inventory{game_};
    QuestBehaviour Quest{game_};
    CharScreenBehaviour CharScreen{game_};
    TownBehaviour Town{game_};
};

} // namespace ombrekin

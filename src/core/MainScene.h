#pragma once

#include "core/Behaviours.h"
#include "core/GameSystem.h"
#include "engine/Bindings.h"
#include "engine/Scene.h"

namespace ombrekin {

/// The game proper: the scene of all its screens, wired to the controller.
class MainScene {
public:
    static constexpr std::string_view Name = "Ombrekin";

    /// Loads the scene's files, or throws an engine::DataError. `onHandler` hears the name of each handler called.
    MainScene(const engine::Assets& assets, const engine::Services& services, const Config& config,
              engine::Scene::FaultHandler onFault, std::function<void(const std::string&)> onHandler = {});

    /// Advances the game by one tick of its clock.
    void Tick();

    engine::Scene Scene;
    GameSystem Controller;
    Behaviours Handlers;
    engine::Bindings Names;
};

} // namespace ombrekin

#pragma once

#include "engine/Scene.h"
#include "engine/Services.h"

namespace ombrekin {

/// The boot scene: shows the title for a while, then asks for the main scene.
class StartGame {
public:
    /// Loads the scene's file, or throws an engine::DataError.
    StartGame(const engine::Assets& assets, engine::Host& host, engine::Action loadMainScene);

    void WaitForLoad(float Seconds);
    /// Only writes a line to the log.
    void LoadMainScene() const;

    engine::Scene Scene;

private:
    engine::Host& host_;
    engine::Action loadMainScene_;
};

} // namespace ombrekin

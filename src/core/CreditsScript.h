/*
 * Sets the text half its scaled height below its origin when enabled, then lifts it every tick
 * until it has passed MaxHeight and jumps back down.
 */
#pragma once

#include "engine/SceneObject.h"

namespace ombrekin {

/// Rolls the credits upward, over and over.
class CreditsScript final : public engine::Script {
public:
    void OnEnable(engine::SceneObject& text) override {
        TextHeight = text.Size.y * text.Scale.y;
        MaxHeight = TextHeight / 2;
        StartingHeight = -TextHeight / 2;
        text.Position = {0, StartingHeight};
    }

    void Update(engine::SceneObject& text) override {
        const engine::Vec2 at = text.WorldPosition();
        // With a TextHeight of 800 and a speed of 1, y climbs from -400 to 401, then returns to
        // -400.
        text.SetWorldPosition({at.x, at.y > MaxHeight ? -MaxHeight : at.y + ScrollSpeed});
    }

    float TextHeight = 0;
    /// In units a tick.
    float ScrollSpeed = 1;
    float MaxHeight = 0;
    float StartingHeight = 0;
};

} // namespace ombrekin

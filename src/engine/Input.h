#pragma once

#include "engine/Scene.h"

namespace engine {

/// The topmost visible object at a point of the canvas that takes or swallows taps.
SceneObject* HitTest(Scene& scene, Vec2 point);

/// Turns the one finger, or the mouse, and the keys into the events of a scene's controls.
class Input {
public:
    explicit Input(Scene& scene) : scene_(scene) {}

    void Press(Vec2 point);
    void Drag(Vec2 point);
    /// A button is clicked when the finger comes up on it as well.
    void Release(Vec2 point);
    /// Lets go without a click, as when the window loses the pointer.
    void Cancel();

    /// Whether a text input is waiting for keys.
    bool WantsKeyboard() const { return scene_.ActiveInput() != nullptr; }
    /// Adds UTF-8 text, without its control characters, as far as the input's limit.
    void Type(std::string_view text);
    void Backspace();
    void Submit();

private:
    Scene& scene_;
};

} // namespace engine

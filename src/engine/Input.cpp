/*
 * Turns pointer and key events into changes of the scene and calls to its controls' actions. Press
 * finds the topmost object that takes taps and keeps it in the scene's Pressed, which Drag and
 * Release then work on until Cancel clears it. Keys go to the scene's active input, and only while
 * a hit test at its position still finds it.
 */
#include "engine/Input.h"

#include "engine/Text.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

SceneObject* Hit(SceneObject& object, Vec2 pointInParent) {
    if (!object.IsActive())
        return nullptr;
    // Each level takes the point into its own coordinates, where the box is centred on zero.
    // Children may reach outside a parent's box and still be hit, unless the parent clips them.
    const Vec2 point = object.LocalTransform().Inverse().Apply(pointInParent);
    const bool inside = std::abs(point.x) <= object.Size.x / 2 && std::abs(point.y) <= object.Size.y / 2;
    if (!inside && object.ClipsChildren)
        return nullptr;

    // The last child is drawn on top, so it is the first to be asked.
    const auto& children = object.Children();
    for (std::size_t left = children.size(); left > 0; --left)
        if (SceneObject* hit = Hit(*children[left - 1], point))
            return hit;
    const bool takesTaps = object.BlocksTaps || object.AsButton || object.AsSlider || object.AsInput;
    return inside && takesTaps ? &object : nullptr;
}

void Run(const Action& action) {
    if (action)
        action();
}

// Like a tap, a key must not reach a field that a dialog has covered.
SceneObject* UncoveredInput(Scene& scene) {
    SceneObject* field = scene.ActiveInput();
    return field && field->AsInput && HitTest(scene, field->WorldPosition()) == field ? field : nullptr;
}

// The first byte decides, since every byte of a longer UTF-8 character is at least 0x80. Without
// the unsigned cast those could be negative and count as below a blank.
bool IsControlCharacter(std::string_view character) {
    const auto byte = static_cast<unsigned char>(character.front());
    return byte < ' ' || byte == 0x7f;
}

} // namespace

SceneObject* HitTest(Scene& scene, Vec2 point) {
    return Hit(scene.Root(), point);
}

void Input::Press(Vec2 point) {
    // Lets go of what an earlier press still holds, so its OnRelease isn't lost.
    Cancel();
    SceneObject* hit = HitTest(scene_, point);
    // A disabled button swallows the press: nothing beneath it is tried, and focus and selection
    // stay.
    if (!hit || (hit->AsButton && !hit->AsButton->Interactable))
        return;

    scene_.Pressed = scene_.Selected = hit;
    if (hit->AsInput)
        scene_.Focused = hit;
    if (hit->AsButton)
        Run(hit->AsButton->OnPress);
    // A slider jumps to the finger at once, without waiting for a move.
    Drag(point);
}

void Input::Drag(Vec2 point) {
    SceneObject* pressed = scene_.Pressed;
    if (!pressed || !pressed->AsSlider)
        return;
    // From the middle to a share of the width: on a slider 200 wide, x = 50 gives 0.75. The finger
    // may leave the box; the value then stops at 0 or 1.
    const float along = pressed->WorldTransform().Inverse().Apply(point).x / pressed->Size.x + 0.5F;
    pressed->AsSlider->Value = std::clamp(along, 0.0F, 1.0F);
    Run(pressed->AsSlider->OnChange);
}

void Input::Release(Vec2 point) {
    SceneObject* pressed = scene_.Pressed;
    // Clears Pressed and runs OnRelease before any OnClick, hence the copy of the pointer above.
    Cancel();
    if (pressed && pressed->AsButton && pressed->AsButton->Interactable && HitTest(scene_, point) == pressed)
        Run(pressed->AsButton->OnClick);
}

void Input::Cancel() {
    const SceneObject* pressed = std::exchange(scene_.Pressed, nullptr);
    if (pressed && pressed->AsButton)
        Run(pressed->AsButton->OnRelease);
}

void Input::Type(std::string_view text) {
    SceneObject* field = UncoveredInput(scene_);
    if (!field)
        return;
    std::string& typed = field->GetLabel().Text;
    auto room = field->AsInput->Limit - std::ssize(Characters(typed));
    // Control characters use up no room. With one place left, "a", a newline and "b" add only "a".
    for (const std::string_view character : Characters(text))
        if (!IsControlCharacter(character) && room-- > 0)
            typed += character;
}

void Input::Backspace() {
    SceneObject* field = UncoveredInput(scene_);
    if (!field || field->Text().empty())
        return;
    std::string& typed = field->GetLabel().Text;
    // Takes off all the bytes of the last character, so no broken UTF-8 stays behind.
    typed.resize(typed.size() - Characters(typed).back().size());
}

void Input::Submit() {
    if (SceneObject* field = UncoveredInput(scene_))
        Run(field->AsInput->OnSubmit);
}

} // namespace engine

#include "engine/SceneObject.h"

#include "engine/Scene.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {
namespace {

SceneObject* FindDescendant(const SceneObject& object, std::string_view name) {
    // Searches all of one child's subtree before the next child, so a match deep under the first
    // child beats a later direct child.
    for (SceneObject* child : object.Children())
        if (SceneObject* found = child->Name == name ? child : FindDescendant(*child, name))
            return found;
    return nullptr;
}

} // namespace

void SceneObject::SetActive(bool active) {
    const bool appears = active && !active_;
    active_ = active;
    // Under a hidden ancestor nothing starts yet; the ancestor's own BecameVisible reaches this
    // object later, as long as those between are active.
    if (appears && IsVisible())
        BecameVisible();
}

bool SceneObject::IsVisible() const {
    return active_ && (!parent_ || parent_->IsVisible());
}

void SceneObject::BecameVisible() {
    if (AsAnimator)
        AsAnimator->Restart();
    if (script_)
        script_->OnEnable(*this);
    for (SceneObject* child : children_)
        if (child->active_)
            child->BecameVisible();
}

SceneObject& SceneObject::Child(int index) {
    return index >= 0 && index < std::ssize(children_) ? *children_[index] : Missing(fmt::format("child {}", index));
}

SceneObject& SceneObject::Child(std::string_view name) {
    SceneObject* found = FindDescendant(*this, name);
    return found ? *found : Missing(fmt::format("child \"{}\"", name));
}

void SceneObject::SetParent(SceneObject& parent) {
    if (parent_)
        std::erase(parent_->children_, this);
    parent_ = &parent;
    // Going to the end of the list draws it over its siblings, even when the parent is the one it
    // already had.
    parent.children_.push_back(this);
}

Transform SceneObject::LocalTransform() const {
    return Transform::Of(Position, Rotation, Scale);
}

Transform SceneObject::WorldTransform() const {
    return parent_ ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

void SceneObject::SetWorldPosition(Vec2 position) {
    // Position is local, so the parent's transform is undone: under an unrotated parent at (100,
    // 50) with scale 2, the world point (120, 50) becomes (10, 0).
    Position = parent_ ? parent_->WorldTransform().Inverse().Apply(position) : position;
}

void SceneObject::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    // Removed first so that it is listed once at most; an object listed twice would move twice a
    // tick.
    std::erase(scene_.moving_, this);
    if (velocity != Vec2{})
        scene_.moving_.push_back(this);
}

Image& SceneObject::GetImage() {
    return AsImage ? *AsImage : Missing("image").GetImage();
}

Label& SceneObject::GetLabel() {
    if (AsLabel)
        return *AsLabel;
    // Only direct children are tried, unlike the search by name in Child.
    for (SceneObject* child : children_)
        if (child->AsLabel)
            return *child->AsLabel;
    return Missing("label").GetLabel();
}

Button& SceneObject::GetButton() {
    return AsButton ? *AsButton : Missing("button").GetButton();
}

Slider& SceneObject::GetSlider() {
    return AsSlider ? *AsSlider : Missing("slider").GetSlider();
}

Animator& SceneObject::GetAnimator() {
    return AsAnimator ? *AsAnimator : Missing("animator").GetAnimator();
}

void SceneObject::SetColor(Color32 color) {
    if (AsAnimator)
        AsAnimator->Color = color;
    else if (AsImage)
        AsImage->Color = color;
    else
        GetLabel().Color = color;
}

SceneObject& SceneObject::Missing(std::string_view what) {
    return scene_.Fault(fmt::format("\"{}\" has no {}", Name, what));
}

} // namespace engine

#pragma once

#include "engine/Animator.h"
#include "engine/Components.h"
#include "engine/Geometry.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Scene;
class SceneObject;

/// Code that lives on a scene object.
class Script {
public:
    virtual ~Script() = default;

    /// The object has just become visible.
    virtual void OnEnable(SceneObject& /*object*/) {}
    /// Called every tick while the object is visible.
    virtual void Update(SceneObject& /*object*/) {}
};

/// A named node of the scene's tree. Children are drawn over their parent, and later ones over earlier ones.
/// Asking for a component or a child that the object lacks is reported as a fault and changes nothing that shows.
class SceneObject {
public:
    SceneObject(Scene& scene, std::string name) : Name(std::move(name)), scene_(scene) {}
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // Showing

    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    bool IsActive() const { return active_; }
    /// Active, and so are all its ancestors.
    bool IsVisible() const;

    // The tree

    SceneObject* Parent() const { return parent_; }
    const std::vector<SceneObject*>& Children() const { return children_; }
    SceneObject& Child(int index);
    /// The first descendant of that name.
    SceneObject& Child(std::string_view name);
    /// Makes it the last child of `parent`. It keeps its local position.
    void SetParent(SceneObject& parent);

    // Place and motion

    Transform LocalTransform() const;
    Transform WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().Origin; }
    void SetWorldPosition(Vec2 position);
    Vec2 Velocity() const { return velocity_; }
    /// In units a second.
    void SetVelocity(Vec2 velocity);

    // Components

    Image& GetImage();
    /// Its own label, or else that of the first child that has one.
    Label& GetLabel();
    Button& GetButton();
    Slider& GetSlider();
    Animator& GetAnimator();

    const std::string& Text() { return GetLabel().Text; }
    void SetText(std::string_view text) { GetLabel().Text = text; }
    void SetSprite(const Sprite* sprite) { GetImage().Picture = sprite; }
    /// Tints its figure, or else its image, or else its label.
    void SetColor(Color32 color);
    bool IsInteractable() { return GetButton().Interactable; }
    void SetInteractable(bool interactable) { GetButton().Interactable = interactable; }

    std::string Name;
    /// Of its centre, from its parent's centre.
    Vec2 Position;
    Vec2 Size;
    Vec2 Scale{1, 1};
    /// Degrees, counter-clockwise.
    float Rotation = 0;
    /// Faces left. Only its own picture is mirrored, never its children.
    bool Mirrored = false;
    /// Swallows the taps on it, as every control does anyway.
    bool BlocksTaps = false;
    /// Covers the whole canvas, so that nothing under it need be drawn.
    bool Opaque = false;
    /// Its children are cut off at its edges.
    bool ClipsChildren = false;
    /// Its children are drawn from the top of the canvas down, so that the nearer figure covers the farther.
    bool SortsChildren = false;

    std::optional<Image> AsImage;
    std::optional<Label> AsLabel;
    std::optional<Button> AsButton;
    std::optional<Slider> AsSlider;
    std::optional<TextInput> AsInput;
    std::optional<Animator> AsAnimator;

private:
    friend class Scene;

    void BecameVisible();
    SceneObject& Missing(std::string_view what);

    Scene& scene_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    bool active_ = true;
    Vec2 velocity_;
    std::unique_ptr<Script> script_;
};

} // namespace engine

#pragma once

#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/SceneObject.h"

#include <deque>

namespace engine {

/// A list of scene objects that the scene's files fill and the game finds by name or by number.
class Registry {
public:
    Registry(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

    /// False when the name is taken.
    bool Add(SceneObject& object);
    SceneObject* TryFind(std::string_view name) const;

    /// A miss is reported as a fault and gives an object that nobody sees.
    SceneObject& Find(std::string_view name) const;
    /// Counted from 1, in the order of the files. A miss is handled as by Find.
    SceneObject& operator[](int number) const;
    const std::vector<SceneObject*>& All() const { return objects_; }

private:
    Scene& scene_;
    std::string name_;
    std::vector<SceneObject*> objects_;
    ByName<SceneObject*> byName_;
};

/// The tree of objects on the canvas, with the clock that moves them.
class Scene {
public:
    /// Hears of every broken promise between the code and the scene's files, such as a name that is not there.
    using FaultHandler = std::function<void(const std::string&)>;

    Scene(const Assets& assets, FaultHandler onFault);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const Assets& Library() const { return assets_; }
    Clock& Time() { return clock_; }
    SceneObject& Root() { return objects_.front(); }
    Registry& GetRegistry(std::string_view name);

    SceneObject& Create(std::string name, SceneObject& parent);
    void Attach(SceneObject& object, std::unique_ptr<Script> script);

    /// Reports a fault, and gives a stand-in with every component so that the caller can carry on.
    SceneObject& Fault(const std::string& what);

    /// Advances by one tick: motion, then scripts, then the work that has come due.
    void Tick();

    /// The text input that has the keys, if it is in sight.
    SceneObject* ActiveInput() const { return Focused && Focused->IsVisible() ? Focused : nullptr; }

    /// The control pressed last: for a handler, the one that called it.
    SceneObject* Selected = nullptr;
    /// The control that the finger is down on.
    SceneObject* Pressed = nullptr;
    /// The text input that takes the keys, for as long as it is visible.
    SceneObject* Focused = nullptr;

private:
    friend class SceneObject;

    const Assets& assets_;
    FaultHandler onFault_;
    Clock clock_;
    std::deque<SceneObject> objects_;
    SceneObject standIn_;
    ByName<Registry> registries_;
    std::vector<SceneObject*> moving_;
    std::vector<SceneObject*> scripted_;
};

} // namespace engine

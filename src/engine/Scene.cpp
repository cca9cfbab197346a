#include "engine/Scene.h"

#include <fmt/format.h>

namespace engine {

bool Registry::Add(SceneObject& object) {
    if (!byName_.emplace(object.Name, &object).second)
        return false;
    // Reached only when the name was new, so a refused duplicate leaves the list and its numbering
    // as they were.
    objects_.push_back(&object);
    return true;
}

SceneObject* Registry::TryFind(std::string_view name) const {
    SceneObject* const* found = engine::Find(byName_, name);
    return found ? *found : nullptr;
}

SceneObject& Registry::Find(std::string_view name) const {
    SceneObject* found = TryFind(name);
    return found ? *found : scene_.Fault(fmt::format("{} has no \"{}\"", name_, name));
}

SceneObject& Registry::operator[](int number) const {
    if (number < 1 || number > std::ssize(objects_))
        return scene_.Fault(fmt::format("{} has no number {}", name_, number));
    return *objects_[number - 1];
}

Scene::Scene(const Assets& assets, FaultHandler onFault)
    : assets_(assets), onFault_(std::move(onFault)), standIn_(*this, "(missing)") {
    objects_.emplace_back(*this, "Canvas").Size = CanvasSize;
    standIn_.AsImage = Image{};
    standIn_.AsLabel = Label{};
    standIn_.AsButton = Button{};
    standIn_.AsSlider = Slider{};
    standIn_.AsAnimator.emplace(clock_);
}

Registry& Scene::GetRegistry(std::string_view name) {
    return registries_.try_emplace(std::string(name), *this, std::string(name)).first->second;
}

SceneObject& Scene::Create(std::string name, SceneObject& parent) {
    SceneObject& object = objects_.emplace_back(*this, std::move(name));
    object.SetParent(parent);
    return object;
}

void Scene::Attach(SceneObject& object, std::unique_ptr<Script> script) {
    object.script_ = std::move(script);
    scripted_.push_back(&object);
    if (object.IsVisible())
        object.script_->OnEnable(object);
}

SceneObject& Scene::Fault(const std::string& what) {
    onFault_(what);
    return standIn_;
}

// Hidden objects keep moving, while their scripts wait until they are visible.
void Scene::Tick() {
    for (SceneObject* object : moving_)
        object->Position = object->Position + object->velocity_ * SecondsPerTick;
    // By index, since a script may attach another.
    for (std::size_t i = 0; i < scripted_.size(); ++i) // NOLINT(modernize-loop-convert)
        if (SceneObject& object = *scripted_[i]; object.IsVisible())
            object.script_->Update(object);
    clock_.Advance();
}

} // namespace engine

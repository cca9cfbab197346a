#pragma once

#include "engine/Geometry.h"
#include "engine/SceneObject.h"

#include <string_view>

namespace ombrekin {

/// Makes its label pop up, drift upward, fade and hide itself.
class FloatingText final : public engine::Script {
public:
    /// `tColor` is "Green", "Blue" or "Red".
    static void SetText(engine::SceneObject& damageText, std::string_view text, std::string_view tColor);

    void OnEnable(engine::SceneObject& damageText) override;
    void Update(engine::SceneObject& damageText) override;

private:
    engine::Vec2 origin_;
    engine::Color32 color_;
    engine::Color32 outline_;
    int ticks_ = 0;
};

/// The numbers and words that rise over the figures during a fight.
class FloatingTextController {
public:
    /// `text` is an amount or a status word such as "Regen". It starts at `location` and does not follow it.
    static void CreateFloatingText(engine::Scene& scene, std::string_view text, const engine::SceneObject& location,
                                   bool Dodge = false, bool Crit = false, bool Heal = false);
};

} // namespace ombrekin

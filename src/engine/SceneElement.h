#pragma once

#include "engine/Bindings.h"
#include "engine/Expression.h"
#include "engine/Scene.h"

#include <optional>

namespace engine {

/// The attributes of one element of a scene file. Each is taken as it is read, so those left over are mistakes.
/// Values that make no sense throw std::invalid_argument.
class Attributes {
public:
    Attributes(ByName<std::string> values, const Variables& variables, const ByName<Color32>& colors)
        : values_(std::move(values)), variables_(variables), colors_(colors) {}

    std::optional<std::string> Take(std::string_view name);
    std::string Text(std::string_view name) { return Take(name).value_or(""); }
    float Number(std::string_view name, float otherwise);
    bool Flag(std::string_view name, bool otherwise);
    Color32 Color(std::string_view name, Color32 otherwise);
    /// The position of the value among `choices`.
    int Choice(std::string_view name, std::initializer_list<std::string_view> choices, int otherwise);

    void ExpectNoneLeft() const;

private:
    ByName<std::string> values_;
    const Variables& variables_;
    const ByName<Color32>& colors_;
};

/// "#rrggbb" or "#rrggbbaa".
Color32 ParseColor(std::string_view text);

/// Makes `object` what an element with that tag and those attributes describes.
void Furnish(SceneObject& object, std::string_view tag, Attributes& attributes, Scene& scene, const Bindings& bindings);

} // namespace engine

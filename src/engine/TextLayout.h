#pragma once

#include "engine/Components.h"
#include "engine/Geometry.h"

#include <vector>

namespace engine {

struct TextLayout {
    std::vector<std::string> Lines;
    float Size = 0;
};

/// The width of a line of text at size 1.
using MeasureText = std::function<float(std::string_view)>;

/// Breaks a text into lines, at the largest size up to the style's own at which it fits the box.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box, const MeasureText& measure);

} // namespace engine

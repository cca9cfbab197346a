#pragma once

#include "engine/Components.h"
#include "engine/Geometry.h"

#include <optional>
#include <vector>

namespace engine {

class Scene;

/// An upright rectangle on the canvas.
struct Bounds {
    Vec2 Center;
    Vec2 Size;

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

/// One thing to draw, in a box of `Size` about the origin of `Placement`.
struct DrawCommand {
    enum class Kind { Solid, Picture, Text };

    Kind Draws = Kind::Solid;
    Transform Placement;
    Vec2 Size;
    Color32 Color;
    std::optional<Bounds> Clip;

    const Sprite* Picture = nullptr;
    bool Stretched = false;
    /// A part of a figure: mostly empty, and always on the move.
    bool Animated = false;

    std::string Text;
    TextStyle Style;

    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

/// A frame, back to front. Two equal lists give the same picture, so an unchanged one need not be drawn again.
using DrawList = std::vector<DrawCommand>;

DrawList ListDraws(Scene& scene);

} // namespace engine

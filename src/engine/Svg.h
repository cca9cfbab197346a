#pragma once

#include "engine/Assets.h"

namespace engine {

struct Svg {
    std::string Text;
    /// In the drawing's own units.
    Vec2 Size;
};

/// The drawing of a sprite, with its palette applied and only its own parts. Throws a DataError.
Svg ComposeSvg(const Sprite& sprite);

struct SvgOutline {
    Vec2 Size;
    /// The ids of its groups, back to front.
    std::vector<std::string> Parts;
};

SvgOutline ReadSvgOutline(const std::filesystem::path& file);

} // namespace engine

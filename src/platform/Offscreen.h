#pragma once

#include "engine/DrawList.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Drawing without a window, for the gallery and for checks of what a player would see.
namespace platform {

/// Draws frames into memory, keeping its pictures from one frame to the next as a window does.
class OffscreenCanvas {
public:
    /// Shows the part of the world that is `size` units about the origin, at `scale` pixels to the unit.
    explicit OffscreenCanvas(engine::Vec2 size = engine::CanvasSize, float scale = 0.5F);
    ~OffscreenCanvas();

    void Draw(const engine::DrawList& frame);
    void SavePng(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// Draws the part of the world that is `size` units about the origin, at `scale` pixels to the unit, into a PNG file.
void RenderToPng(const engine::DrawList& frame, const std::string& path, engine::Vec2 size = engine::CanvasSize,
                 float scale = 0.5F);

/// The texts of a frame that fit their boxes only at a size below `smallest`.
std::vector<std::string> CrampedTexts(const engine::DrawList& frame, float smallest);

/// Where the letters of a text laid out in a box of `box` lie, about the box's centre: what its glyphs ink.
engine::Bounds InkedText(std::string_view text, const engine::TextStyle& style, engine::Vec2 box);

/// The share, 0..1, of a sprite's pixels that are not transparent.
float InkCoverage(const engine::Sprite& sprite);

/// How far in from each side of a square picture `side` units wide its pixels that are at least half opaque reach, at
/// the deepest, along the middle third of that side, clear of posts in the corners: how deep a frame drawn along the
/// side goes.
engine::Inset InkReach(const engine::Sprite& sprite, float side);

/// Where a picture drawn in a box of `box` units inks, about the box's centre.
engine::Bounds InkedPicture(const engine::Sprite& sprite, engine::Vec2 box);

} // namespace platform

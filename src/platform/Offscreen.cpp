/*
 * Draws frames into memory through a software renderer, and measures texts and sprites by looking
 * at what they would ink. An OffscreenCanvas passes each frame to its Canvas, whose renderer draws
 * into a surface kept beside it, so a frame is drawn before it is saved. The measuring functions
 * share no state: those for texts build a Typesetter, those for sprites rasterise one picture at
 * scale 1.
 */
#include "platform/Offscreen.h"

#include "platform/Canvas.h"
#include "platform/Ink.h"

#include <algorithm>
#include <span>

namespace platform {

// The renderer draws into Target and Pictures draws through the renderer, so the members must be
// built in this order and destroyed in reverse.
struct OffscreenCanvas::Impl {
    Impl(engine::Vec2 size, float scale)
        : Target(Require(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x * scale),
                                                        static_cast<int>(size.y * scale), 32, SDL_PIXELFORMAT_RGB888),
                         "an offscreen canvas")),
          Drawer(Require(SDL_CreateSoftwareRenderer(Target.get()), "an offscreen canvas")), Pictures(*Drawer, size) {}

    Surface Target;
    Renderer Drawer;
    Canvas Pictures;
};

OffscreenCanvas::OffscreenCanvas(engine::Vec2 size, float scale) : impl_(std::make_unique<Impl>(size, scale)) {}

// Defined here because unique_ptr needs the whole of Impl to delete it.
OffscreenCanvas::~OffscreenCanvas() = default;

void OffscreenCanvas::Draw(const engine::DrawList& frame) {
    impl_->Pictures.Prepare(frame);
    impl_->Pictures.Draw(frame);
}

void OffscreenCanvas::SavePng(const std::string& path) const {
    impl_->Pictures.SavePng(path);
}

void RenderToPng(const engine::DrawList& frame, const std::string& path, engine::Vec2 size, float scale) {
    OffscreenCanvas canvas(size, scale);
    canvas.Draw(frame);
    canvas.SavePng(path);
}

std::vector<std::string> CrampedTexts(const engine::DrawList& frame, float smallest) {
    Typesetter typesetter;
    std::vector<std::string> cramped;
    for (const engine::DrawCommand& draw : frame)
        if (!draw.Text.empty() && typesetter.LayOut(draw.Text, draw.Style, draw.Size).Size < smallest)
            cramped.push_back(draw.Text);
    return cramped;
}

engine::Bounds InkedText(std::string_view text, const engine::TextStyle& style, engine::Vec2 box) {
    Typesetter typesetter;
    return typesetter.Inked(text, style, box);
}

float InkCoverage(const engine::Sprite& sprite) {
    const Surface surface = Rasterize(sprite, {96, 96}, 1, false);
    const std::span pixels(static_cast<const Uint32*>(surface->pixels),
                           static_cast<std::size_t>(surface->w) * surface->h);
    // A faint pixel counts as much as an opaque one, and the share is of the picture's own pixels,
    // not of the 96 by 96 box.
    const auto inked =
        std::ranges::count_if(pixels, [&](Uint32 pixel) { return (pixel & surface->format->Amask) != 0; });
    return static_cast<float>(inked) / static_cast<float>(pixels.size());
}

engine::Inset InkReach(const engine::Sprite& sprite, float side) {
    const Surface surface = Rasterize(sprite, {side, side}, 1, false);
    const int size = surface->w;
    const int third = size / 3;
    const int half = size / 2;
    // What is at least half opaque in the middle third of each side's half of the picture.
    const auto inked = [&](SDL_Rect area) { return InkedBox(*surface, area, 128); };
    // With a size of 96 this looks at x 0 to 47 and y 32 to 63; ink from x 4 to 9 there gives a
    // reach of 4 + 6 = 10.
    const SDL_Rect left = inked({0, third, half, third});
    const SDL_Rect top = inked({third, 0, third, half});
    const SDL_Rect right = inked({size - half, third, half, third});
    const SDL_Rect bottom = inked({third, size - half, third, half});
    const auto units = [&](int pixels) { return static_cast<float>(pixels) * side / static_cast<float>(size); };
    return {.Left = units(SDL_RectEmpty(&left) ? 0 : left.x + left.w),
            .Top = units(SDL_RectEmpty(&top) ? 0 : top.y + top.h),
            .Right = units(SDL_RectEmpty(&right) ? 0 : size - right.x),
            .Bottom = units(SDL_RectEmpty(&bottom) ? 0 : size - bottom.y)};
}

/// Where a picture drawn in `box` inks, about the box's middle.
engine::Bounds InkedPicture(const engine::Sprite& sprite, engine::Vec2 box) {
    const Surface surface = Rasterize(sprite, box, 1, false);
    const SDL_Rect ink = InkedBox(*surface);
    const engine::Vec2 whole{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    const engine::Vec2 from{static_cast<float>(ink.x) + static_cast<float>(ink.w) / 2,
                            static_cast<float>(ink.y) + static_cast<float>(ink.h) / 2};
    // Rows count downwards but the result's y upwards: in a 100 by 100 picture, ink 20 wide and
    // high at (10, 10) has its middle at (20, 20), which becomes (-30, 30).
    return {{from.x - whole.x / 2, whole.y / 2 - from.y}, {static_cast<float>(ink.w), static_cast<float>(ink.h)}};
}

} // namespace platform

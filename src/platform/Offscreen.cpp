#include "platform/Offscreen.h"

#include "platform/Canvas.h"

#include <algorithm>
#include <span>

namespace platform {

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
    const auto inked =
        std::ranges::count_if(pixels, [&](Uint32 pixel) { return (pixel & surface->format->Amask) != 0; });
    return static_cast<float>(inked) / static_cast<float>(pixels.size());
}

engine::Inset InkReach(const engine::Sprite& sprite, float side) {
    const Surface surface = Rasterize(sprite, {side, side}, 1, false);
    const int size = surface->w;
    const auto opaque = [&](int x, int y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        return (row[x] & surface->format->Amask) >> surface->format->Ashift >= 128;
    };
    // From a side inward: the depth of the deepest of the middle third's lines that are opaque from the edge on.
    const auto reach = [&](const auto& at) {
        int deepest = 0;
        for (int along = size / 3; along < size * 2 / 3; ++along) {
            int depth = 0;
            while (depth < size / 2 && opaque(at(along, depth).first, at(along, depth).second))
                ++depth;
            deepest = std::max(deepest, depth);
        }
        return static_cast<float>(deepest) * side / static_cast<float>(size);
    };
    const int last = size - 1;
    return {.Left = reach([](int along, int depth) {
                return std::pair{depth, along};
            }),
            .Top = reach([](int along, int depth) {
                return std::pair{along, depth};
            }),
            .Right = reach([&](int along, int depth) {
                return std::pair{last - depth, along};
            }),
            .Bottom = reach([&](int along, int depth) {
                return std::pair{along, last - depth};
            })};
}

} // namespace platform

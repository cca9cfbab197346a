#include "platform/Offscreen.h"

#include "platform/Canvas.h"

#include <algorithm>
#include <span>

namespace platform {

void RenderToPng(const engine::DrawList& frame, const std::string& path, engine::Vec2 size, float scale) {
    const auto width = static_cast<int>(size.x * scale);
    const auto height = static_cast<int>(size.y * scale);
    const Surface target(Require(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), path));
    const Renderer renderer(Require(SDL_CreateSoftwareRenderer(target.get()), path));
    Canvas canvas(*renderer, size);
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

float InkCoverage(const engine::Sprite& sprite) {
    const Surface surface = Rasterize(sprite, {96, 96}, 1, false);
    const std::span pixels(static_cast<const Uint32*>(surface->pixels),
                           static_cast<std::size_t>(surface->w) * surface->h);
    const auto inked =
        std::ranges::count_if(pixels, [&](Uint32 pixel) { return (pixel & surface->format->Amask) != 0; });
    return static_cast<float>(inked) / static_cast<float>(pixels.size());
}

} // namespace platform

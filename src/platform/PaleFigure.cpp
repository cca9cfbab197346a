#include "platform/PaleFigure.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace platform {
namespace {

/// A tint whose weakest channel is this much below its strongest draws a figure pale.
constexpr int ColouredTint = 40;
/// The lightness (0..1) of the outline and all that is darker, which a pale figure keeps.
constexpr float InkLightness = 0.16F;
/// How much steeper than its own lightness a pale figure's grey climbs at white. It pulls apart the light colours,
/// where a pale monster's colours and shades lie close together, and stays below white, so that no two of them
/// become one; in return the middle greys come a little closer, while the dark ones keep their distance from the
/// outline.
constexpr float LightSpread = 0.4F;
/// How much of its colour a pale figure keeps about its grey.
constexpr float KeptColour = 0.1F;

/// The grey that stands for `lightness` (above the outline's) in a pale figure. From the
/// outline it climbs as the lightness does, at white 1 + `LightSpread` times as steeply, and it is never lighter than
/// the lightness itself.
float PaleGrey(float lightness) {
    const float above = (lightness - InkLightness) / (1 - InkLightness);
    const float spread = above + LightSpread * above * above * (above - 1);
    return InkLightness + (1 - InkLightness) * spread;
}

} // namespace

bool DrawsPale(engine::Color32 tint) {
    const auto [weakest, strongest] = std::minmax({tint.r, tint.g, tint.b});
    return strongest - weakest >= ColouredTint;
}

void Pale(SDL_Surface& figure) {
    auto* const pixels = static_cast<Uint32*>(figure.pixels);
    for (int y = 0; y < figure.h; ++y) {
        for (Uint32& pixel : std::span(pixels + y * figure.pitch / 4, figure.w)) {
            Uint8 r = 0;
            Uint8 g = 0;
            Uint8 b = 0;
            Uint8 a = 0;
            SDL_GetRGBA(pixel, figure.format, &r, &g, &b, &a);
            const float lightness = (0.299F * r + 0.587F * g + 0.114F * b) / 255;
            if (lightness <= InkLightness)
                continue;
            const float pale = PaleGrey(lightness);
            const auto repaint = [&](Uint8 channel) {
                const float colour = pale + KeptColour * (static_cast<float>(channel) / 255 - lightness);
                return static_cast<Uint8>(std::lround(std::clamp(colour, 0.0F, 1.0F) * 255));
            };
            pixel = SDL_MapRGBA(figure.format, repaint(r), repaint(g), repaint(b), a);
        }
    }
}

} // namespace platform

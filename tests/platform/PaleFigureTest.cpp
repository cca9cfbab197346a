#include "platform/PaleFigure.h"

#include "platform/Sdl.h"
#include "rules/Tints.h"

#include <algorithm>
#include <cstdlib>
#include <gmock/gmock.h>
#include <vector>

namespace platform {
namespace {

TEST(PaleFigure, DrawsAFigurePaleUnderAColouredTintSoThatItsShadeOutlineAndFaceSurviveTheMultiply) {
    for (const ombrekin::Tint& tint : ombrekin::Tints)
        EXPECT_EQ(DrawsPale(tint.Color), tint.Name != "Original" && tint.Name != "Dark") << tint.Name;

    // A skin, its shade, an orange of about the same red, the outline, and a transparent pixel.
    const std::vector<engine::Color32> drawn{
        {233, 177, 132}, {201, 138, 94}, {240, 143, 68}, {36, 28, 46}, {0, 0, 0, 0}};
    const Surface figure(
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(drawn.size()), 1, 32, SDL_PIXELFORMAT_RGBA32));
    auto* const pixels = static_cast<Uint32*>(figure->pixels);
    for (std::size_t x = 0; x < drawn.size(); ++x)
        pixels[x] = SDL_MapRGBA(figure->format, drawn[x].r, drawn[x].g, drawn[x].b, drawn[x].a);
    Pale(*figure);
    std::vector<engine::Color32> pale;
    for (std::size_t x = 0; x < drawn.size(); ++x) {
        engine::Color32& color = pale.emplace_back();
        SDL_GetRGBA(pixels[x], figure->format, &color.r, &color.g, &color.b, &color.a);
    }

    for (const ombrekin::Tint& tint : ombrekin::Tints) {
        if (!DrawsPale(tint.Color))
            continue;
        const auto strongest = [&](engine::Color32 color) {
            const engine::Color32 shown = color * tint.Color;
            return std::max({shown.r, shown.g, shown.b});
        };
        const auto gap = [&](const std::vector<engine::Color32>& colors, std::size_t a, std::size_t b) {
            return std::abs(strongest(colors[a]) - strongest(colors[b]));
        };
        // The shade stands further from its colour than it did, and the two oranges no longer merge.
        EXPECT_GE(gap(pale, 0, 1), std::max(gap(drawn, 0, 1), 40)) << tint.Name;
        EXPECT_GE(gap(pale, 0, 2), 20) << tint.Name;
        // Everything stays well lighter than the outline, which stays as dark as it was.
        EXPECT_GE(gap(pale, 1, 3), 80) << tint.Name;
        EXPECT_LE(strongest(pale[3]), strongest(drawn[3])) << tint.Name;
    }
    EXPECT_EQ(pale[4].a, 0);
}

} // namespace
} // namespace platform

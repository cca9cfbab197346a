#include "platform/PaleFigure.h"

#include "platform/Sdl.h"
#include "rules/Tints.h"

#include <algorithm>
#include <cstdlib>
#include <gmock/gmock.h>
#include <string_view>
#include <vector>

namespace platform {
namespace {

/// The colours of a figure, repainted pale.
std::vector<engine::Color32> Paled(const std::vector<engine::Color32>& drawn) {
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
    return pale;
}

float Luma(engine::Color32 color) {
    return (0.299F * static_cast<float>(color.r) + 0.587F * static_cast<float>(color.g) +
            0.114F * static_cast<float>(color.b)) /
           255;
}

TEST(PaleFigure, DrawsAFigurePaleUnderAColouredTintSoThatItsOutlineAndFaceSurviveTheMultiply) {
    for (const ombrekin::Tint& tint : ombrekin::Tints)
        EXPECT_EQ(DrawsPale(tint.Color), tint.Name != "Original" && tint.Name != "Dark") << tint.Name;

    // A skin, its shade, an orange of about the same red, the outline, and a transparent pixel.
    const std::vector<engine::Color32> drawn{
        {233, 177, 132}, {201, 138, 94}, {240, 143, 68}, {36, 28, 46}, {0, 0, 0, 0}};
    const std::vector<engine::Color32> pale = Paled(drawn);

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
        // The skin and an orange of about its red stay apart.
        EXPECT_GE(gap(pale, 0, 2), 20) << tint.Name;
        // Everything stays well lighter than the outline, which stays as dark as it was.
        EXPECT_GE(gap(pale, 1, 3), 80) << tint.Name;
        EXPECT_LE(strongest(pale[3]), strongest(drawn[3])) << tint.Name;
    }
    EXPECT_EQ(pale[4].a, 0);
}

TEST(PaleFigure, KeepsTheLightAndShadeOfPaleAndDarkFiguresUnderEveryColouredTint) {
    // Two colours of a figure that a player must tell apart, the lighter first.
    struct Pair {
        std::string_view Name;
        engine::Color32 Lighter;
        engine::Color32 Darker;
    };
    const std::vector<Pair> pairs{
        {"white belly on pale fur", {255, 255, 255}, {236, 230, 242}},
        {"sparkle on a pale body", {255, 255, 255}, {244, 238, 210}},
        {"white dress and its shade", {253, 250, 242}, {214, 208, 210}},
        {"pale skin and its blush", {243, 220, 200}, {240, 138, 128}},
        {"pale skin and its shade", {243, 220, 200}, {208, 173, 154}},
        {"skin and its shade", {233, 177, 132}, {201, 138, 94}},
        {"light bark and its shade", {200, 170, 120}, {150, 118, 80}},
        {"dark cloth and its shade", {92, 96, 150}, {64, 66, 108}},
        {"dark cloth and the outline", {64, 66, 108}, {36, 28, 46}},
    };
    std::vector<engine::Color32> drawn;
    for (const Pair& pair : pairs)
        drawn.insert(drawn.end(), {pair.Lighter, pair.Darker});
    const std::vector<engine::Color32> pale = Paled(drawn);

    for (const ombrekin::Tint& tint : ombrekin::Tints) {
        if (!DrawsPale(tint.Color))
            continue;
        // How light a colour looks under the tint, from black (0) to the tint itself (1).
        const auto shown = [&](engine::Color32 color) { return Luma(color * tint.Color) / Luma(tint.Color); };
        for (std::size_t p = 0; p < pairs.size(); ++p) {
            const float before = Luma(drawn[2 * p]) - Luma(drawn[2 * p + 1]);
            const float after = shown(pale[2 * p]) - shown(pale[2 * p + 1]);
            // At least nearly as far apart as they are untinted, and in the same order.
            EXPECT_GE(after, std::max(0.8F * before, 0.04F)) << tint.Name << ": " << pairs[p].Name;
        }
    }
}

} // namespace
} // namespace platform

#include "platform/TextureCache.h"

#include "rules/Tints.h"
#include "support/Eventually.h"
#include "support/Player.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <gmock/gmock.h>

namespace platform {
namespace {

engine::DrawCommand PageSized(std::string_view name) {
    const engine::Sprite* page = engine::Find(ombrekin::test::GameAssets().Set("StorySprite"), name);
    return {.Draws = engine::DrawCommand::Kind::Picture, .Size = {960, 960}, .Picture = page};
}

TEST(TextureCache, DrawsTheFirstFrameWholeAndRasterisesLargePicturesLaterInTheBackground) {
    const Surface target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888));
    const Renderer renderer(SDL_CreateSoftwareRenderer(target.get()));
    TextureCache cache(*renderer, true);
    const engine::DrawCommand first = PageSized("House");
    const engine::DrawCommand later = PageSized("Eclipse");
    const engine::DrawCommand small{
        .Draws = engine::DrawCommand::Kind::Picture, .Size = {96, 96}, .Picture = later.Picture};
    ASSERT_TRUE(first.Picture && later.Picture);

    cache.BeginFrame(1);
    EXPECT_TRUE(cache.Picture(first).Pixels);

    cache.BeginFrame(1);
    EXPECT_FALSE(cache.Picture(later).Pixels);
    EXPECT_TRUE(cache.Waiting());
    EXPECT_TRUE(cache.Picture(small).Pixels);
    EXPECT_TRUE(ombrekin::test::Eventually([&] {
        cache.BeginFrame(1);
        return cache.Picture(later).Pixels != nullptr;
    }));
    EXPECT_FALSE(cache.Waiting());
    EXPECT_EQ(cache.Picture(later).Size.x, 960);

    // A page that is left before its picture is ready keeps nothing waiting.
    engine::DrawCommand left = first;
    left.Size = {900, 900};
    cache.BeginFrame(1);
    EXPECT_FALSE(cache.Picture(left).Pixels);
    EXPECT_TRUE(cache.Waiting());
    cache.BeginFrame(1);
    EXPECT_FALSE(cache.Waiting());
}

TEST(TextureCache, DrawsAFigurePaleUnderAColouredTintSoThatItsShadeOutlineAndFaceSurviveTheMultiply) {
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

TEST(TextureCache, MakesWhatAFrameLacksOnOtherThreadsAndUntilItsDeadlineOrAtOnce) {
    const Surface target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888));
    const Renderer renderer(SDL_CreateSoftwareRenderer(target.get()));
    TextureCache cache(*renderer, true);
    cache.BeginFrame(1);
    cache.BeginFrame(1);

    // Three pictures, the first twice, a text, and the same again at another size.
    std::vector<engine::DrawCommand> frame;
    for (const float size : {96.0F, 120.0F}) {
        for (const char* name : {"House", "Eclipse", "Years", "House"})
            frame.push_back({.Draws = engine::DrawCommand::Kind::Picture,
                             .Size = {size, size},
                             .Picture = PageSized(name).Picture});
        frame.push_back(
            {.Draws = engine::DrawCommand::Kind::Text, .Size = {size * 6, 100}, .Text = "Life was peaceful."});
    }
    std::vector<const engine::DrawCommand*> shown;
    for (const engine::DrawCommand& draw : frame)
        shown.push_back(&draw);
    const auto firstHalf = std::span(shown).first(5);

    EXPECT_FALSE(cache.Prepare(firstHalf, TextureCache::Clock::now())) << "what it lacks is made later";
    EXPECT_EQ(cache.PicturesMade(), 0);
    EXPECT_EQ(cache.TextsMade(), 0);
    // A deadline that nothing reaches lets it make the text, while the pictures are made on the other threads.
    EXPECT_TRUE(ombrekin::test::Eventually(
        [&] { return cache.Prepare(firstHalf, TextureCache::Clock::now() + ombrekin::test::Patience); }));
    EXPECT_EQ(cache.PicturesMade(), 3);
    EXPECT_EQ(cache.TextsMade(), 1);
    EXPECT_TRUE(cache.Prepare(firstHalf, TextureCache::Clock::now())) << "nothing is left to make";

    EXPECT_TRUE(cache.Prepare(shown)) << "with no deadline, all at once";
    EXPECT_EQ(cache.PicturesMade(), 6);
    EXPECT_EQ(cache.TextsMade(), 2);

    // A large picture is made in the background, and the frame lacks it until it has become a texture.
    const engine::DrawCommand large = PageSized("Present");
    shown.push_back(&large);
    EXPECT_FALSE(cache.Prepare(shown));
    EXPECT_TRUE(ombrekin::test::Eventually([&] { return cache.Prepare(shown, TextureCache::Clock::now()); }));
    EXPECT_EQ(cache.PicturesMade(), 7);
    cache.BeginFrame(1);
    EXPECT_EQ(cache.Picture(large).Size.x, 960);
    EXPECT_EQ(cache.PicturesMade(), 7);
}

} // namespace
} // namespace platform

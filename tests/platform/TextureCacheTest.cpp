#include "platform/TextureCache.h"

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

#include "platform/TextureCache.h"

#include "support/Player.h"

#include <chrono>
#include <gmock/gmock.h>
#include <thread>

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
    int frames = 1;
    for (; !cache.Picture(later).Pixels && frames < 500; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        cache.BeginFrame(1);
    }
    EXPECT_LT(frames, 500);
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

} // namespace
} // namespace platform

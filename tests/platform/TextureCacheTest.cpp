/*
 * Follows pictures and texts through TextureCache one step at a time. Prepare queues a job for a
 * picture that it lacks, RunAll runs the queued jobs on the test's own thread, and the next
 * Prepare turns their results into textures; texts are set inside Prepare itself. Most cases
 * repeat this round and look at the entries between its steps. The last two use the shared pool
 * with its threads, and a bare pool without a cache.
 */
#include "platform/TextureCache.h"

#include "platform/WorkerPool.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using State = TextureCache::Entry::State;
using Readiness = TextureCache::Readiness;
using namespace std::chrono_literals;

// The command holds a pointer to a sprite, not a copy, so whatever owns the sprite has to outlive
// the command's use. An unknown name shows up as a null picture, which the first test asserts
// against.
engine::DrawCommand Page(std::string_view name, float side = 96) {
    const engine::Sprite* page = engine::Find(ombrekin::test::GameAssets().Set("StorySprite"), name);
    return {.Draws = engine::DrawCommand::Kind::Picture, .Size = {side, side}, .Picture = page};
}

engine::DrawCommand Words(std::string text) {
    return {.Draws = engine::DrawCommand::Kind::Text, .Size = {600, 100}, .Text = std::move(text)};
}

/// A cache whose pool has no threads, so that the test says when each picture is rasterised.
class CacheOnItsOwn : public testing::Test {
protected:
    CacheOnItsOwn() { cache->UseScale(1); }

    // A minute is far more than these frames need, so time plays no part unless a test passes its
    // own limit.
    Readiness Prepare(const std::vector<const engine::DrawCommand*>& shown, TextureCache::Clock::duration time = 1min) {
        return cache->Prepare(shown, time);
    }
    // Runs jobs until the queue is empty and returns how many there were, which tells a test how
    // many pictures were asked for.
    int RunAll() {
        int jobs = 0;
        for (; pool.RunOne(); ++jobs) {
        }
        return jobs;
    }

    // Members are destroyed in reverse order, so the cache goes before the pool and the renderer
    // it refers to, and the renderer before the surface it draws on.
    const Surface target{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888)};
    const Renderer renderer{SDL_CreateSoftwareRenderer(target.get())};
    // No threads, and room for two waiting jobs.
    WorkerPool pool{0, 2};
    // Optional, so that a test can destroy the cache while its jobs are still queued.
    std::optional<TextureCache> cache{std::in_place, *renderer, pool};
};

TEST_F(CacheOnItsOwn, EveryPictureIsMadeByThePoolAndTheFrameLacksItUntilThen) {
    const engine::DrawCommand small = Page("House");
    const engine::DrawCommand large = Page("Eclipse", 960);
    const engine::DrawCommand text = Words("Life was peaceful.");
    ASSERT_TRUE(small.Picture && large.Picture);

    EXPECT_EQ(Prepare({&small, &large, &small, &text}), Readiness::Lacking);
    EXPECT_EQ(cache->Picture(small).Made, State::Queued);
    EXPECT_FALSE(cache->Picture(large).Pixels);
    EXPECT_EQ(cache->TextsMade(), 1) << "texts are set on this thread while there is time";
    EXPECT_EQ(RunAll(), 2) << "a picture drawn twice is made once";

    EXPECT_EQ(cache->PicturesMade(), 0) << "it becomes a texture on the cache's thread";
    EXPECT_EQ(Prepare({&small, &large, &text}), Readiness::Ready);
    EXPECT_EQ(cache->PicturesMade(), 2);
    EXPECT_EQ(cache->Picture(large).Made, State::Ready);
    EXPECT_EQ(cache->Picture(large).Size.x, 960);
    EXPECT_EQ(Prepare({&small, &large, &text}), Readiness::Ready);
    EXPECT_EQ(RunAll(), 0) << "nothing is asked for twice";
}

TEST_F(CacheOnItsOwn, WhatTheFullQueueCouldNotTakeIsAskedForLater) {
    // Three pictures for a queue of two: the first Prepare queues two and leaves the third
    // Missing, the second queues the third once there is room, and the third Prepare finds all of
    // them made.
    const engine::DrawCommand pages[] = {Page("House"), Page("Eclipse"), Page("Years")};
    const std::vector<const engine::DrawCommand*> shown{&pages[0], &pages[1], &pages[2]};

    EXPECT_EQ(Prepare(shown), Readiness::Lacking);
    EXPECT_EQ(cache->Picture(pages[2]).Made, State::Missing);
    EXPECT_EQ(RunAll(), 2);
    EXPECT_EQ(Prepare(shown), Readiness::Lacking);
    EXPECT_EQ(cache->Picture(pages[2]).Made, State::Queued);
    EXPECT_EQ(RunAll(), 1);
    EXPECT_EQ(Prepare(shown), Readiness::Ready);
}

TEST_F(CacheOnItsOwn, TexturesMadeAtAnotherScaleAreDrawnUntilTheirReplacementsAreMade) {
    const engine::DrawCommand page = Page("House", 200);
    const engine::DrawCommand text = Words("Osric");
    EXPECT_EQ(Prepare({&page, &text}), Readiness::Lacking);
    RunAll();
    EXPECT_EQ(Prepare({&page, &text}), Readiness::Ready);

    cache->UseScale(0.5F);
    // With no time left the text is not set again either. Whole means that everything has a
    // texture, though some are of another scale; Ready means that all are of the current one.
    EXPECT_EQ(Prepare({&page, &text}, 0s), Readiness::Whole) << "the frame has something to draw for all of it";
    // While the replacement is queued, the entry's scale and size still describe the old texture:
    // 200 units at scale 1 are 200 pixels. At scale 0.5 the new one has 100.
    EXPECT_EQ(cache->Picture(page).Made, State::Queued);
    EXPECT_EQ(cache->Picture(page).Scale, 1);
    EXPECT_EQ(cache->Picture(page).Size.x, 200);
    EXPECT_EQ(cache->Text(text).Scale, 1) << "an old text is drawn as it is";

    RunAll();
    EXPECT_EQ(Prepare({&page, &text}), Readiness::Ready);
    EXPECT_EQ(cache->Picture(page).Scale, 0.5F);
    EXPECT_EQ(cache->Picture(page).Size.x, 100);
    EXPECT_EQ(cache->Text(text).Scale, 0.5F);
}

TEST_F(CacheOnItsOwn, APictureMadeForAScaleLeftMeanwhileIsDrawnAndMadeAgain) {
    const engine::DrawCommand page = Page("House", 200);
    EXPECT_EQ(Prepare({&page}), Readiness::Lacking);
    // The queued job was asked for at scale 1 and runs after the change. Its picture is kept as
    // something to draw, and a second job makes it at 0.5.
    cache->UseScale(0.5F);
    RunAll();
    EXPECT_EQ(Prepare({&page}), Readiness::Whole);
    EXPECT_EQ(cache->Picture(page).Scale, 1);
    EXPECT_EQ(cache->Picture(page).Made, State::Queued);
    RunAll();
    EXPECT_EQ(Prepare({&page}), Readiness::Ready);
    EXPECT_EQ(cache->Picture(page).Size.x, 100);
}

TEST_F(CacheOnItsOwn, AJobOwnsWhatItReadsAndOutlivesTheCacheAndTheSprite) {
    // A copy that the test owns, so that it can be freed before the job runs.
    auto sprite = std::make_unique<engine::Sprite>(*Page("House").Picture);
    engine::DrawCommand page = Page("House", 300);
    page.Picture = sprite.get();
    EXPECT_EQ(Prepare({&page}), Readiness::Lacking);
    sprite.reset();
    cache.reset();
    // Sprite and cache are both gone by now, so a job that still referred to either would use
    // freed memory.
    EXPECT_EQ(RunAll(), 1);
}

TEST_F(CacheOnItsOwn, APictureThatCantBeMadeFailsWhereItIsCollected) {
    engine::Sprite broken = *Page("House").Picture;
    broken.File = "no-such-drawing.svg";
    engine::DrawCommand page = Page("House");
    page.Picture = &broken;
    EXPECT_EQ(Prepare({&page}), Readiness::Lacking);
    RunAll();
    // The job runs without throwing from RunAll; its error comes out of the Prepare that collects
    // the result.
    EXPECT_ANY_THROW(Prepare({&page}));
}

TEST(TextureCache, WithNoTimeLimitItWaitsForTheWholeFrame) {
    const Surface target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888));
    const Renderer renderer(SDL_CreateSoftwareRenderer(target.get()));
    TextureCache cache(*renderer, WorkerPool::Pictures());
    cache.UseScale(1);
    std::vector<engine::DrawCommand> frame;
    for (const char* name : {"House", "Eclipse", "Years", "Present"})
        frame.push_back(Page(name, 480));
    frame.push_back(Words("Life was peaceful."));
    // The pointers are taken after the last push_back, since a growing vector would move the
    // commands and leave them dangling.
    std::vector<const engine::DrawCommand*> shown;
    for (const engine::DrawCommand& draw : frame)
        shown.push_back(&draw);

    EXPECT_EQ(cache.Prepare(shown), Readiness::Ready);
    EXPECT_EQ(cache.PicturesMade(), 4);
    for (const engine::DrawCommand& draw : frame)
        EXPECT_EQ(draw.Picture ? cache.Picture(draw).Made : cache.Text(draw).Made, State::Ready);
}

// Each job adds a different power of ten, so the sum shows which have run. The refused job is
// dropped, not kept for later: 1, 10 and one 100 make 111, where a kept one would make 211.
TEST(WorkerPool, TakesNoMoreThanItsQueueHolds) {
    EXPECT_GE(WorkerPool::Pictures().Threads(), 1U);
    WorkerPool pool(0, 2);
    int done = 0;
    EXPECT_TRUE(pool.TrySubmit([&] { ++done; }));
    EXPECT_TRUE(pool.TrySubmit([&] { done += 10; }));
    EXPECT_FALSE(pool.TrySubmit([&] { done += 100; }));
    EXPECT_TRUE(pool.RunOne());
    EXPECT_EQ(done, 1) << "first come, first served";
    EXPECT_TRUE(pool.TrySubmit([&] { done += 100; }));
    EXPECT_TRUE(pool.RunOne());
    EXPECT_TRUE(pool.RunOne());
    EXPECT_FALSE(pool.RunOne());
    EXPECT_EQ(done, 111);
}

} // namespace
} // namespace platform

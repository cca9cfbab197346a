#pragma once

#include "engine/Assets.h"
#include "engine/DrawList.h"
#include "platform/PaleFigure.h"
#include "platform/Typesetter.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <span>

namespace platform {

class WorkerPool;

/// A sprite's drawing as pixels, as large as fits `box`; a sliced one at `scale` pixels to the unit instead.
Surface Rasterize(const engine::Sprite& sprite, engine::Vec2 box, float scale, bool cover);

/// The pictures and texts that have been turned into textures, each when it was first drawn. Every picture is
/// rasterised by the worker pool and becomes a texture on the renderer's thread once it is done; a text is set on the
/// renderer's thread, as long as the time given lasts.
class TextureCache {
public:
    using Clock = std::chrono::steady_clock;
    /// As the time that Prepare may spend: until everything is made, however long that takes.
    static constexpr Clock::duration UntilDone = Clock::duration::max();

    struct Entry {
        /// Whether it has been made at the scale in use: not yet, on its way from the worker pool (a picture), or done.
        /// Until it is, it keeps what was made at another scale, if anything, and that is drawn scaled.
        enum class State { Missing, Queued, Ready };
        State Made = State::Missing;
        /// Null while nothing has been made.
        Texture Pixels;
        /// Of a text that has an outline.
        Texture Outline;
        /// In pixels.
        engine::Vec2 Size;
        engine::Vec2 OutlineSize;
        /// The pixels to the unit that the textures were made at.
        float Scale = 0;
        /// Of a picture: the part of it that the texture holds, in a unit square about its centre.
        engine::Bounds Ink{{}, {1, 1}};
        /// Of a text: from the top of its first line to the bottom of its last, in canvas units.
        float TextHeight = 0;
        std::int64_t LastFrame = 0;
    };

    /// Has its pictures rasterised by the pool, which must outlive it.
    TextureCache(SDL_Renderer& renderer, WorkerPool& pool);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// `scale` is the window's, in pixels to the unit. What was made at another is made again, and drawn scaled
    /// meanwhile.
    void UseScale(float scale);
    void BeginFrame();
    /// How much of a frame has been made: not all of it; something to draw for all of it, some perhaps made at another
    /// scale; or all of it at the scale in use.
    enum class Readiness { Lacking, Whole, Ready };
    /// Makes what the draws that a frame shows still lack at the scale in use: asks the pool for their pictures, makes
    /// textures of those that it has finished, and sets their texts for as long as `time` lasts. With UntilDone, it
    /// waits for the pictures too.
    Readiness Prepare(std::span<const engine::DrawCommand* const> shown, Clock::duration time = UntilDone);
    /// What to draw of a picture; nothing is made here, and its Pixels stay null until it has been.
    const Entry& Picture(const engine::DrawCommand& draw);
    /// What to draw of a text; one that has nothing yet is set at once.
    const Entry& Text(const engine::DrawCommand& draw);

    /// How many pictures and texts have become textures since the cache was made.
    std::int64_t PicturesMade() const { return picturesMade_; }
    std::int64_t TextsMade() const { return textsMade_; }

    /// Frees what has not been drawn in the last `frames` frames.
    void ReleaseOlderThan(std::int64_t frames);

    /// What a picture is rasterised from. The order owns all of it, so that a worker reads nothing that the game may
    /// change or free meanwhile.
    struct Order {
        engine::Sprite Sprite;
        /// In pixels.
        engine::Vec2 Box;
        float Scale;
        bool Animated;
        bool Stretched;
        /// A figure drawn from its pale version; see Pale.
        bool Pale;
    };
    struct Rasterized {
        Surface Pixels;
        engine::Bounds Ink{{}, {1, 1}};
    };

private:
    /// The sprite, the box, whether it is stretched and whether it is drawn pale.
    using PictureKey = std::tuple<const engine::Sprite*, float, float, bool, bool>;
    using TextKey = std::tuple<std::string, float, float, float, float, int, int, bool, bool>;
    /// A picture that the pool has rasterised at `Scale`, or failed to.
    struct Done {
        PictureKey Key;
        float Scale;
        Rasterized Made;
        std::exception_ptr Fault;
    };
    /// What the pool has done and the cache has not yet taken; shared with the jobs, so that a job that ends after the
    /// cache has gone writes into what it still holds.
    struct Finished;

    /// The box that a picture is rasterised to fill, in canvas units; none for a sliced one, which is rasterised at its
    /// own size.
    static engine::Vec2 BoxOf(const engine::DrawCommand& draw);
    static PictureKey KeyOf(const engine::DrawCommand& draw);
    Order OrderFor(const engine::DrawCommand& draw) const;
    /// Asks the pool for the picture, unless its queue is full.
    void Request(const engine::DrawCommand& draw, const PictureKey& key, Entry& entry);
    /// Makes textures of what the pool has finished, until `deadline`. Rethrows what a job that failed threw.
    void Collect(Clock::time_point deadline);
    /// Without `make`, a text that has not been made at the scale in use is left as it is.
    Entry& TextFor(const engine::DrawCommand& draw, bool make);
    Texture Upload(const Surface& surface, engine::Vec2& size);
    std::size_t Bytes() const;

    SDL_Renderer& renderer_;
    WorkerPool& pool_;
    std::shared_ptr<Finished> finished_;
    /// Taken from what the pool has finished, and not yet made textures of.
    std::vector<Done> collected_;
    Typesetter typesetter_;
    std::map<PictureKey, Entry> pictures_;
    std::map<TextKey, Entry> texts_;
    float scale_ = 0;
    std::int64_t frame_ = 0;
    bool grown_ = false;
    std::int64_t picturesMade_ = 0;
    std::int64_t textsMade_ = 0;
};

} // namespace platform

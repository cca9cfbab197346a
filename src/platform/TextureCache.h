#pragma once

#include "engine/DrawList.h"
#include "platform/PaleFigure.h"
#include "platform/Typesetter.h"

#include <chrono>
#include <cstdint>
#include <future>
#include <map>
#include <span>

namespace platform {

/// A sprite's drawing as pixels, as large as fits `box`; a sliced one at `scale` pixels to the unit instead.
Surface Rasterize(const engine::Sprite& sprite, engine::Vec2 box, float scale, bool cover);

/// The pictures and texts that have been turned into textures, each when it was first drawn.
class TextureCache {
public:
    struct Entry {
        Texture Pixels;
        /// Of a text that has an outline.
        Texture Outline;
        /// In pixels.
        engine::Vec2 Size;
        engine::Vec2 OutlineSize;
        /// Of a picture: the part of it that the texture holds, in a unit square about its centre.
        engine::Bounds Ink{{}, {1, 1}};
        /// Of a text: from the top of its first line to the bottom of its last, in canvas units.
        float TextHeight = 0;
        std::int64_t LastFrame = 0;
        /// Of a large picture that is being rasterised in the background; until then it has no pixels.
        std::future<Surface> Rasterizing;
    };

    /// With `background`, a picture too large to rasterise within a frame is rasterised on another thread, and is
    /// missing from the frames drawn meanwhile; except in the first frame.
    explicit TextureCache(SDL_Renderer& renderer, bool background = false)
        : renderer_(renderer), background_(background) {}

    using Clock = std::chrono::steady_clock;

    /// `scale` is the window's, in pixels to the unit. A change of it makes every texture useless.
    void UseScale(float scale);
    void BeginFrame(float scale);
    /// Makes what the draws that a frame shows still lack. With no deadline, at once: their pictures on all cores, a
    /// million pixels at a time, and their texts. With one, their pictures go on being rasterised on other threads, a
    /// million pixels at a time, and their texts are made until the deadline. Either way it starts or collects their
    /// large pictures in the background. Whether they now have everything.
    bool Prepare(std::span<const engine::DrawCommand* const> shown,
                 Clock::time_point deadline = Clock::time_point::max());
    const Entry& Picture(const engine::DrawCommand& draw);
    const Entry& Text(const engine::DrawCommand& draw);

    /// Whether a picture of the frame last drawn is still being rasterised in the background, so that the frame must be
    /// drawn again.
    bool Waiting() const;
    /// Whether the frame being drawn has made a texture.
    bool Grew() const { return grown_; }
    /// How many pictures and texts have become textures since the cache was made.
    std::int64_t PicturesMade() const { return picturesMade_; }
    std::int64_t TextsMade() const { return textsMade_; }

    /// Frees what has not been drawn in the last `frames` frames.
    void ReleaseOlderThan(std::int64_t frames);

    /// What a picture is rasterised from, copied so that another thread can do it while the frames change.
    struct Order {
        const engine::Sprite* Sprite;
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
    using TextKey = std::tuple<std::string, float, float, float, int, int, bool, bool>;
    using Job = std::pair<const engine::DrawCommand*, Entry*>;

    static engine::Vec2 BoxOf(const engine::DrawCommand& draw);
    static PictureKey KeyOf(const engine::DrawCommand& draw);
    /// About how many pixels the picture will take.
    float PixelsOf(const engine::DrawCommand& draw) const;
    Order OrderFor(const engine::DrawCommand& draw) const;
    /// On all cores at once, on this thread, a million pixels at a time.
    void RasterizeNow(std::span<const Job> jobs);
    /// Starts rasterising on other threads as many of the jobs as make a million pixels, unless some still are.
    void RasterizeLater(std::span<const Job> jobs);
    /// Makes textures of what was rasterised on other threads, once it is done or, with `wait`, once it will be.
    void CollectLater(bool wait);
    void Place(Entry& entry, Rasterized rasterized);
    bool InBackground(const engine::DrawCommand& draw, engine::Vec2 box) const;
    /// Of a picture that is rasterised in the background: starts that, or makes a texture of it once it is done.
    void Collect(const engine::DrawCommand& draw, engine::Vec2 box, Entry& entry);
    /// Without `make`, a text that has no texture yet is left without.
    Entry& TextFor(const engine::DrawCommand& draw, bool make);
    Texture Upload(const Surface& surface, engine::Vec2& size);
    std::size_t Bytes() const;

    SDL_Renderer& renderer_;
    Typesetter typesetter_;
    std::map<PictureKey, Entry> pictures_;
    std::map<TextKey, Entry> texts_;
    float scale_ = 0;
    std::int64_t frame_ = 0;
    bool grown_ = false;
    bool background_;
    std::int64_t picturesMade_ = 0;
    std::int64_t textsMade_ = 0;
    /// Pictures being rasterised on other threads, and the entries that they are for.
    std::vector<PictureKey> later_;
    float laterScale_ = 0;
    std::future<std::vector<Rasterized>> rasterizingLater_;
};

} // namespace platform

/*
 * Keeps textures of the pictures and texts that frames show, and makes them again when the scale
 * changes. Prepare queues missing pictures on the worker pool; the jobs leave their pixels in
 * Finished, and Collect turns those into textures on the calling thread, while texts are set there
 * directly. Picture and Text then look up what there is to draw and mark it as used. BeginFrame
 * frees old entries by those marks. The scale starts at 0, so UseScale has to come before anything
 * is made.
 */
#include "platform/TextureCache.h"

#include "platform/Ink.h"

#include "engine/Svg.h"
#include "platform/WorkerPool.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <iterator>
#include <mutex>
#include <span>
#include <utility>

namespace platform {
namespace {

using engine::Vec2;

constexpr std::size_t BudgetBytes = std::size_t{8} << 20;
constexpr std::int64_t FramesKeptAtFirst = 1024;
/// In pixels. It keeps an effect that sweeps the whole board from stalling the frame in which it starts.
constexpr float LargestFigure = 640;
/// As a share of the text's size.
constexpr float OutlineWidth = 0.09F;

/// How much an object's own scale enlarges it, in coarse steps, so that a pulsing figure keeps one texture.
float Enlargement(const engine::Transform& placement) {
    // The longer axis decides. A factor of 1.2 gives 1, 1.4 gives 2, and 5 is held to 3.
    const float factor = std::sqrt(std::max(placement.XAxis.SquaredLength(), placement.YAxis.SquaredLength()));
    return std::clamp(std::ceil(factor - 0.3F), 1.0F, 3.0F);
}

/// The part of a picture that is not transparent, with a margin for smoothing. `ink` is told where that lies.
Surface Crop(SDL_Surface& picture, engine::Bounds& ink) {
    SDL_Rect inked = InkedBox(picture);
    // The margin may reach past the picture's edge; the blit clips it there, and the new surface
    // stays transparent in that place.
    inked = {inked.x - 1, inked.y - 1, inked.w + 2, inked.h + 2};

    const auto share = [&](int length) { return static_cast<float>(length) / static_cast<float>(picture.w); };
    ink.Size = {share(inked.w), share(inked.h)};
    // Both directions are shares of the width, so the picture is taken to be square. In one 200
    // wide, a box at 50 that is 60 wide has size 0.3 and centre 0.25 - 0.35 = -0.1; y is turned to
    // point upwards.
    ink.Center = {share(inked.x) + (ink.Size.x - 1) / 2, (1 - ink.Size.y) / 2 - share(inked.y)};

    Surface cropped(
        Require(SDL_CreateRGBSurfaceWithFormat(0, inked.w, inked.h, 32, picture.format->format), "picture"));
    // Copies colour and alpha as they are; blending onto the empty surface would darken the soft
    // edges.
    SDL_SetSurfaceBlendMode(&picture, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&picture, &inked, cropped.get(), nullptr);
    return cropped;
}

/// Thread-safe.
TextureCache::Rasterized RasterizeOrder(const TextureCache::Order& order) {
    if (!order.Animated)
        return {Rasterize(order.Sprite, order.Box, order.Scale, order.Stretched)};
    const float side = std::min(order.Box.x, LargestFigure);
    const Surface whole = Rasterize(order.Sprite, {side, side}, order.Scale, false);
    TextureCache::Rasterized cropped;
    cropped.Pixels = Crop(*whole, cropped.Ink);
    if (order.Pale)
        Pale(*cropped.Pixels);
    return cropped;
}

} // namespace

Surface Rasterize(const engine::Sprite& sprite, Vec2 box, float scale, bool cover) {
    const engine::Svg svg = engine::ComposeSvg(sprite);
    // A drawing of 200 by 100 in a box of 100 by 100 has the ratios 0.5 and 1: it becomes 100 wide
    // to fit, or 200 wide to cover.
    const auto [smaller, larger] = std::minmax({box.x / svg.Size.x, box.y / svg.Size.y});
    const float fitting = cover ? larger : smaller;
    const int width = std::max(1, static_cast<int>(std::lround(svg.Size.x * (sprite.Slice > 0 ? scale : fitting))));

    // Reads straight from svg.Text, which must therefore outlive it.
    const Handle<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(svg.Text.data(), static_cast<int>(svg.Text.size())));
    return Surface(Require(IMG_LoadSizedSVG_RW(source.get(), width, 0), sprite.File.string()));
}

struct TextureCache::Finished {
    void Add(Done picture) {
        {
            const std::scoped_lock lock(Mutex);
            Pictures.push_back(std::move(picture));
        }
        Added.notify_all();
    }
    std::vector<Done> Take() {
        const std::scoped_lock lock(Mutex);
        return std::exchange(Pictures, {});
    }
    /// Or until a while has passed, in case what the pool does is another cache's.
    void AwaitOne() {
        std::unique_lock lock(Mutex);
        // The time limit also lets Prepare try again to queue a picture that found the pool full,
        // for which no notice would come.
        Added.wait_for(lock, std::chrono::milliseconds(10), [&] { return !Pictures.empty(); });
    }

    std::mutex Mutex;
    std::condition_variable Added;
    std::vector<Done> Pictures;
};

TextureCache::TextureCache(SDL_Renderer& renderer, WorkerPool& pool)
    : renderer_(renderer), pool_(pool), finished_(std::make_shared<Finished>()) {}

// Waits for no job, since each owns its order and a share of finished_. The renderer must still
// exist, as the textures are freed here.
TextureCache::~TextureCache() = default;

void TextureCache::UseScale(float scale) {
    if (scale == scale_)
        return;
    scale_ = scale;
    // Queued entries are left alone: Collect compares the scale of their job with the current one
    // when it arrives.
    const auto remake = [&](auto& entries) {
        for (auto& [key, entry] : entries)
            if (entry.Made == Entry::State::Ready && entry.Scale != scale)
                entry.Made = Entry::State::Missing;
    };
    remake(pictures_);
    remake(texts_);
}

void TextureCache::BeginFrame() {
    // Drops the longest unused first, halving the age from 1024 down to 1 until the rest fits.
    // Even the last round spares what the frame just ended has used, so the total can stay above
    // the budget.
    for (std::int64_t kept = FramesKeptAtFirst; grown_ && kept > 0 && Bytes() > BudgetBytes; kept /= 2)
        ReleaseOlderThan(kept);
    grown_ = false;
    // Counted up only after the freeing, or that frame's entries would already be one frame old
    // and could be freed.
    ++frame_;
}

Vec2 TextureCache::BoxOf(const engine::DrawCommand& draw) {
    // The empty box lets one texture serve a sliced sprite at every size.
    return draw.Picture->Slice > 0 ? Vec2{} : draw.Size * Enlargement(draw.Placement);
}

TextureCache::PictureKey TextureCache::KeyOf(const engine::DrawCommand& draw) {
    // The box is in canvas units, so a new scale remakes the same entry instead of adding another.
    const Vec2 box = BoxOf(draw);
    return {draw.Picture, box.x, box.y, draw.Stretched, draw.Animated && DrawsPale(draw.Color)};
}

TextureCache::Order TextureCache::OrderFor(const engine::DrawCommand& draw) const {
    return {*draw.Picture, BoxOf(draw) * scale_, scale_,
            draw.Animated, draw.Stretched,       draw.Animated && DrawsPale(draw.Color)};
}

void TextureCache::Request(const engine::DrawCommand& draw, const PictureKey& key, Entry& entry) {
    const bool queued = pool_.TrySubmit([order = OrderFor(draw), key, finished = finished_] {
        Done done{.Key = key, .Scale = order.Scale, .Made = {}, .Fault = nullptr};
        try {
            done.Made = RasterizeOrder(order);
        } catch (...) {
            // The exception travels with the result, to be rethrown by Collect on the cache's
            // thread.
            done.Fault = std::current_exception();
        }
        finished->Add(std::move(done));
    });
    // With a full queue the entry stays Missing, and a later Prepare asks again.
    if (queued)
        entry.Made = Entry::State::Queued;
}

void TextureCache::Collect(Clock::time_point deadline) {
    std::ranges::move(finished_->Take(), std::back_inserter(collected_));
    std::size_t placed = 0;
    std::exception_ptr fault;
    // The time is checked before each picture, so one upload may run over; what is left waits in
    // collected_ for the next call.
    for (; placed < collected_.size() && Clock::now() < deadline; ++placed) {
        Done& done = collected_[placed];
        // What was freed meanwhile is not kept.
        const auto found = pictures_.find(done.Key);
        if (found == pictures_.end() || found->second.Made != Entry::State::Queued)
            continue;
        Entry& entry = found->second;
        // Set before anything can fail, so that a failed picture can be asked for again.
        entry.Made = Entry::State::Missing;
        if (done.Fault) {
            fault = done.Fault;
            continue;
        }
        // Made at a scale that has changed since, it is still nearer than what the entry has.
        entry.Pixels = Upload(done.Made.Pixels, entry.Size);
        entry.Ink = done.Made.Ink;
        entry.Scale = done.Scale;
        entry.Made = done.Scale == scale_ ? Entry::State::Ready : Entry::State::Missing;
        ++picturesMade_;
    }
    // Done before the rethrow, so that a fault is not reported twice. If several jobs failed, the
    // last fault is the one thrown.
    collected_.erase(collected_.begin(), collected_.begin() + static_cast<std::ptrdiff_t>(placed));
    if (fault)
        std::rethrow_exception(fault);
}

TextureCache::Readiness TextureCache::Prepare(std::span<const engine::DrawCommand* const> shown, Clock::duration time) {
    const bool untilDone = time == UntilDone;
    // Adding the longest duration to the present time would overflow, hence the separate case.
    const auto deadline = untilDone ? Clock::time_point::max() : Clock::now() + time;
    Collect(deadline);
    std::vector<std::pair<const engine::DrawCommand*, Entry*>> pictures;
    std::vector<const engine::DrawCommand*> texts;
    for (const engine::DrawCommand* draw : shown) {
        if (draw->Draws == engine::DrawCommand::Kind::Text)
            texts.push_back(draw);
        if (draw->Draws != engine::DrawCommand::Kind::Picture || !draw->Picture)
            continue;
        const PictureKey key = KeyOf(*draw);
        // A map's entries do not move when others are added, so the pointers kept below stay good.
        Entry& entry = pictures_[key];
        // So that nothing made for a frame that is not drawn yet is freed before it is.
        entry.LastFrame = frame_;
        if (entry.Made == Entry::State::Missing)
            Request(*draw, key, entry);
        pictures.emplace_back(draw, &entry);
    }
    std::vector<const Entry*> made;
    for (const engine::DrawCommand* text : texts)
        made.push_back(&TextFor(*text, Clock::now() < deadline));

    const auto lacking = [&] {
        return std::ranges::any_of(pictures,
                                   [](const auto& picture) { return picture.second->Made != Entry::State::Ready; });
    };
    // Asks again for what the full queue refused or what came back at an old scale. A failed job
    // ends the loop, because Collect throws.
    while (untilDone && lacking()) {
        for (const auto& [draw, entry] : pictures)
            if (entry->Made == Entry::State::Missing)
                Request(*draw, KeyOf(*draw), *entry);
        finished_->AwaitOne();
        Collect(deadline);
    }
    for (const auto& [draw, entry] : pictures)
        made.push_back(entry);
    if (std::ranges::any_of(made, [](const Entry* entry) { return !entry->Pixels; }))
        return Readiness::Lacking;
    return std::ranges::all_of(made, [](const Entry* entry) { return entry->Made == Entry::State::Ready; })
               ? Readiness::Ready
               : Readiness::Whole;
}

const TextureCache::Entry& TextureCache::Picture(const engine::DrawCommand& draw) {
    Entry& entry = pictures_[KeyOf(draw)];
    entry.LastFrame = frame_;
    return entry;
}

const TextureCache::Entry& TextureCache::Text(const engine::DrawCommand& draw) {
    // A text made at another scale is good enough to draw, so only one without pixels is set here.
    Entry& entry = TextFor(draw, false);
    return entry.Pixels ? entry : TextFor(draw, true);
}

TextureCache::Entry& TextureCache::TextFor(const engine::DrawCommand& draw, bool make) {
    const engine::TextStyle& style = draw.Style;
    const bool outlined = style.Outline.a > 0;
    // Colours are not part of the key, only whether there is an outline, so a text that changes
    // colour keeps its entry.
    Entry& entry = texts_[{draw.Text, draw.Size.x, draw.Size.y, style.Size, style.Spacing, static_cast<int>(style.Font),
                           static_cast<int>(style.Across), style.Wraps, outlined}];
    if (entry.Made != Entry::State::Ready && make) {
        const engine::TextLayout layout = typesetter_.LayOut(draw.Text, style, draw.Size);
        // At size 40 and spacing 1.2, three lines are 40 * (1 + 1.2 * 2) = 136 high.
        entry.TextHeight = layout.Size * (1 + style.Spacing * static_cast<float>(layout.Lines.size() - 1));
        entry.Pixels = Upload(typesetter_.Render(layout, style, scale_, 0), entry.Size);
        if (outlined) {
            // Rounded up so that small text keeps an outline: size 40 at scale 0.5 gives 1.8,
            // hence 2 pixels.
            const int width = static_cast<int>(std::ceil(layout.Size * scale_ * OutlineWidth));
            entry.Outline = Upload(typesetter_.Render(layout, style, scale_, width), entry.OutlineSize);
        }
        entry.Scale = scale_;
        entry.Made = Entry::State::Ready;
        ++textsMade_;
    }
    entry.LastFrame = frame_;
    return entry;
}

// Ends the life of references that Picture and Text gave out for these entries. A queued picture
// may go too; Collect then drops its result.
void TextureCache::ReleaseOlderThan(std::int64_t frames) {
    const auto stale = [&](const auto& item) { return frame_ - item.second.LastFrame >= frames; };
    std::erase_if(pictures_, stale);
    std::erase_if(texts_, stale);
}

Texture TextureCache::Upload(const Surface& surface, Vec2& size) {
    Texture texture(Require(SDL_CreateTextureFromSurface(&renderer_, surface.get()), "cannot make a texture"));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
    // Tells the next BeginFrame that the total is worth counting again.
    grown_ = true;
    return texture;
}

// An estimate at four bytes a pixel: a text of 256 by 128 with an outline of 260 by 132 counts as
// 268,352.
std::size_t TextureCache::Bytes() const {
    float pixels = 0;
    const auto add = [&](const auto& entries) {
        for (const auto& [key, entry] : entries)
            pixels += entry.Size.x * entry.Size.y + entry.OutlineSize.x * entry.OutlineSize.y;
    };
    add(pictures_);
    add(texts_);
    return static_cast<std::size_t>(pixels) * 4;
}

} // namespace platform

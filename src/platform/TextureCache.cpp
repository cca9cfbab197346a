#include "platform/TextureCache.h"

#include "engine/Svg.h"

#include <SDL_image.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <span>
#include <thread>

namespace platform {
namespace {

using engine::Vec2;

constexpr std::size_t BudgetBytes = std::size_t{8} << 20;
constexpr std::int64_t FramesKeptAtFirst = 1024;
/// In pixels. It keeps an effect that sweeps the whole board from stalling the frame in which it starts.
constexpr float LargestFigure = 640;
/// In pixels: the most that are rasterised at once before they become textures.
constexpr float BatchPixels = 1 << 20;
/// In pixels: a picture this large takes longer than a frame to rasterise.
constexpr float LargePicture = 400 * 400;
/// As a share of the text's size.
constexpr float OutlineWidth = 0.09F;

/// How much an object's own scale enlarges it, in coarse steps, so that a pulsing figure keeps one texture.
float Enlargement(const engine::Transform& placement) {
    const float factor = std::sqrt(std::max(placement.XAxis.SquaredLength(), placement.YAxis.SquaredLength()));
    return std::clamp(std::ceil(factor - 0.3F), 1.0F, 3.0F);
}

/// The part of a picture that is not transparent, with a margin for smoothing. `ink` is told where that lies.
Surface Crop(SDL_Surface& picture, engine::Bounds& ink) {
    SDL_Rect inked{};
    const auto* const pixels = static_cast<const Uint32*>(picture.pixels);
    for (int y = 0; y < picture.h; ++y) {
        const std::span row(pixels + y * picture.w, picture.w);
        const auto isInk = [&](Uint32 pixel) { return (pixel & picture.format->Amask) != 0; };
        const int left = static_cast<int>(std::ranges::find_if(row, isInk) - row.begin());
        const int right = static_cast<int>(row.rend() - std::find_if(row.rbegin(), row.rend(), isInk));
        const SDL_Rect line{left, y, right - left, 1};
        SDL_UnionRect(&inked, &line, &inked);
    }
    inked = {inked.x - 1, inked.y - 1, std::max(inked.w, 0) + 2, std::max(inked.h, 0) + 2};

    const auto share = [&](int length) { return static_cast<float>(length) / static_cast<float>(picture.w); };
    ink.Size = {share(inked.w), share(inked.h)};
    ink.Center = {share(inked.x) + (ink.Size.x - 1) / 2, (1 - ink.Size.y) / 2 - share(inked.y)};

    Surface cropped(
        Require(SDL_CreateRGBSurfaceWithFormat(0, inked.w, inked.h, 32, picture.format->format), "picture"));
    SDL_SetSurfaceBlendMode(&picture, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&picture, &inked, cropped.get(), nullptr);
    return cropped;
}

/// Thread-safe.
TextureCache::Rasterized RasterizeOrder(const TextureCache::Order& order) {
    if (!order.Animated)
        return {Rasterize(*order.Sprite, order.Box, order.Scale, order.Stretched)};
    const float side = std::min(order.Box.x, LargestFigure);
    const Surface whole = Rasterize(*order.Sprite, {side, side}, order.Scale, false);
    TextureCache::Rasterized cropped;
    cropped.Pixels = Crop(*whole, cropped.Ink);
    if (order.Pale)
        Pale(*cropped.Pixels);
    return cropped;
}

/// On all cores at once: each thread takes the next picture that nobody has taken; they only read the drawings and
/// write their own. Rethrows what the first that failed threw.
std::vector<TextureCache::Rasterized> RasterizeAll(const std::vector<TextureCache::Order>& orders) {
    std::vector<TextureCache::Rasterized> done(orders.size());
    std::vector<std::exception_ptr> faults(orders.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t job = next++; job < orders.size(); job = next++) {
            try {
                done[job] = RasterizeOrder(orders[job]);
            } catch (...) {
                faults[job] = std::current_exception();
            }
        }
    };
    {
        const std::size_t helpers =
            std::min<std::size_t>(orders.size(), std::max(1U, std::thread::hardware_concurrency())) - 1;
        std::vector<std::jthread> threads;
        for (std::size_t helper = 0; helper < helpers; ++helper)
            threads.emplace_back(work);
        work();
    }
    for (const std::exception_ptr& fault : faults)
        if (fault)
            std::rethrow_exception(fault);
    return done;
}

} // namespace

Surface Rasterize(const engine::Sprite& sprite, Vec2 box, float scale, bool cover) {
    const engine::Svg svg = engine::ComposeSvg(sprite);
    const auto [smaller, larger] = std::minmax({box.x / svg.Size.x, box.y / svg.Size.y});
    const float fitting = cover ? larger : smaller;
    const int width = std::max(1, static_cast<int>(std::lround(svg.Size.x * (sprite.Slice > 0 ? scale : fitting))));

    const Handle<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(svg.Text.data(), static_cast<int>(svg.Text.size())));
    return Surface(Require(IMG_LoadSizedSVG_RW(source.get(), width, 0), sprite.File.string()));
}

void TextureCache::UseScale(float scale) {
    if (scale != scale_) {
        pictures_.clear();
        texts_.clear();
        typesetter_.CloseFonts();
        scale_ = scale;
    }
}

void TextureCache::BeginFrame(float scale) {
    UseScale(scale);
    for (std::int64_t kept = FramesKeptAtFirst; grown_ && kept > 0 && Bytes() > BudgetBytes; kept /= 2)
        ReleaseOlderThan(kept);
    grown_ = false;
    ++frame_;
}

Vec2 TextureCache::BoxOf(const engine::DrawCommand& draw) {
    return draw.Picture->Slice > 0 ? Vec2{} : draw.Size * Enlargement(draw.Placement);
}

TextureCache::PictureKey TextureCache::KeyOf(const engine::DrawCommand& draw) {
    const Vec2 box = BoxOf(draw);
    return {draw.Picture, box.x, box.y, draw.Stretched, draw.Animated && DrawsPale(draw.Color)};
}

bool TextureCache::InBackground(const engine::DrawCommand& draw, Vec2 box) const {
    // The first frame is drawn whole: it stays up, alone, while the rest of the game is made ready.
    return background_ && frame_ > 1 && !draw.Animated && box.x * box.y * scale_ * scale_ >= LargePicture;
}

void TextureCache::Collect(const engine::DrawCommand& draw, Vec2 box, Entry& entry) {
    if (!entry.Rasterizing.valid())
        entry.Rasterizing =
            std::async(std::launch::async, Rasterize, std::cref(*draw.Picture), box * scale_, scale_, draw.Stretched);
    if (entry.Rasterizing.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        entry.Pixels = Upload(entry.Rasterizing.get(), entry.Size);
        ++picturesMade_;
    }
}

TextureCache::Order TextureCache::OrderFor(const engine::DrawCommand& draw) const {
    return {draw.Picture,  BoxOf(draw) * scale_, scale_,
            draw.Animated, draw.Stretched,       draw.Animated && DrawsPale(draw.Color)};
}

float TextureCache::PixelsOf(const engine::DrawCommand& draw) const {
    const Vec2 box = draw.Size * Enlargement(draw.Placement) * scale_;
    const float side = std::min(box.x, LargestFigure);
    return draw.Animated ? side * side : box.x * box.y;
}

bool TextureCache::Prepare(std::span<const engine::DrawCommand* const> shown, Clock::time_point deadline) {
    const bool now = deadline == Clock::time_point::max();
    CollectLater(now);
    std::vector<Job> missing;
    std::vector<const engine::DrawCommand*> texts;
    bool whole = true;
    for (const engine::DrawCommand* draw : shown) {
        if (draw->Draws == engine::DrawCommand::Kind::Text)
            texts.push_back(draw);
        if (draw->Draws != engine::DrawCommand::Kind::Picture || !draw->Picture)
            continue;
        const Vec2 box = BoxOf(*draw);
        const PictureKey key = KeyOf(*draw);
        Entry& entry = pictures_[key];
        // So that nothing made for a frame that is not drawn yet is freed before it is.
        entry.LastFrame = frame_;
        if (entry.Pixels)
            continue;
        if (InBackground(*draw, box)) {
            Collect(*draw, box, entry);
            whole = whole && entry.Pixels;
        } else if (std::ranges::find(later_, key) != later_.end()) {
            whole = false;
        } else if (std::ranges::none_of(missing, [&](const Job& job) { return job.second == &entry; })) {
            missing.emplace_back(draw, &entry);
        }
    }
    if (now) {
        RasterizeNow(missing);
    } else {
        RasterizeLater(missing);
        whole = whole && missing.empty();
    }
    for (const engine::DrawCommand* text : texts)
        whole = TextFor(*text, Clock::now() < deadline).Pixels && whole;
    return whole;
}

void TextureCache::RasterizeNow(std::span<const Job> jobs) {
    // In batches, so that few pixels wait at once to become textures.
    for (std::size_t first = 0, last = 0; first < jobs.size(); first = last) {
        std::vector<Order> orders;
        for (float pixels = 0; last < jobs.size() && (last == first || pixels < BatchPixels); ++last) {
            pixels += PixelsOf(*jobs[last].first);
            orders.push_back(OrderFor(*jobs[last].first));
        }
        std::vector<Rasterized> done = RasterizeAll(orders);
        for (std::size_t job = first; job < last; ++job)
            Place(*jobs[job].second, std::move(done[job - first]));
    }
}

void TextureCache::RasterizeLater(std::span<const Job> jobs) {
    if (rasterizingLater_.valid() || jobs.empty())
        return;
    std::vector<Order> orders;
    for (float pixels = 0; orders.size() < jobs.size() && (orders.empty() || pixels < BatchPixels);) {
        const engine::DrawCommand& draw = *jobs[orders.size()].first;
        pixels += PixelsOf(draw);
        orders.push_back(OrderFor(draw));
        later_.push_back(KeyOf(draw));
    }
    laterScale_ = scale_;
    rasterizingLater_ = std::async(std::launch::async, RasterizeAll, std::move(orders));
}

void TextureCache::CollectLater(bool wait) {
    if (!rasterizingLater_.valid() ||
        (!wait && rasterizingLater_.wait_for(std::chrono::seconds(0)) != std::future_status::ready))
        return;
    std::vector<Rasterized> done = rasterizingLater_.get();
    // What was freed, or drawn at another scale, meanwhile, is not kept.
    for (std::size_t job = 0; job < done.size() && laterScale_ == scale_; ++job) {
        const auto entry = pictures_.find(later_[job]);
        if (entry != pictures_.end() && !entry->second.Pixels)
            Place(entry->second, std::move(done[job]));
    }
    later_.clear();
}

void TextureCache::Place(Entry& entry, Rasterized rasterized) {
    entry.Pixels = Upload(rasterized.Pixels, entry.Size);
    entry.Ink = rasterized.Ink;
    ++picturesMade_;
}

const TextureCache::Entry& TextureCache::Picture(const engine::DrawCommand& draw) {
    const Vec2 box = BoxOf(draw);
    Entry& entry = pictures_[KeyOf(draw)];
    if (!entry.Pixels && InBackground(draw, box)) {
        Collect(draw, box, entry);
    } else if (!entry.Pixels) {
        Place(entry, RasterizeOrder(OrderFor(draw)));
    }
    entry.LastFrame = frame_;
    return entry;
}

const TextureCache::Entry& TextureCache::Text(const engine::DrawCommand& draw) {
    return TextFor(draw, true);
}

TextureCache::Entry& TextureCache::TextFor(const engine::DrawCommand& draw, bool make) {
    const engine::TextStyle& style = draw.Style;
    const bool outlined = style.Outline.a > 0;
    Entry& entry = texts_[{draw.Text, draw.Size.x, draw.Size.y, style.Size, static_cast<int>(style.Font),
                           static_cast<int>(style.Across), style.Wraps, outlined}];
    if (!entry.Pixels && make) {
        const engine::TextLayout layout = typesetter_.LayOut(draw.Text, style, draw.Size);
        entry.TextHeight = layout.Size * (1 + engine::LineSpacing * static_cast<float>(layout.Lines.size() - 1));
        entry.Pixels = Upload(typesetter_.Render(layout, style, scale_, 0), entry.Size);
        if (outlined) {
            const int width = static_cast<int>(std::ceil(layout.Size * scale_ * OutlineWidth));
            entry.Outline = Upload(typesetter_.Render(layout, style, scale_, width), entry.OutlineSize);
        }
        ++textsMade_;
    }
    entry.LastFrame = frame_;
    return entry;
}

bool TextureCache::Waiting() const {
    return std::ranges::any_of(pictures_, [&](const auto& item) {
        return item.second.Rasterizing.valid() && item.second.LastFrame == frame_;
    });
}

void TextureCache::ReleaseOlderThan(std::int64_t frames) {
    const auto stale = [&](const auto& item) { return frame_ - item.second.LastFrame >= frames; };
    std::erase_if(pictures_, stale);
    std::erase_if(texts_, stale);
}

Texture TextureCache::Upload(const Surface& surface, Vec2& size) {
    Texture texture(Require(SDL_CreateTextureFromSurface(&renderer_, surface.get()), "cannot make a texture"));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
    grown_ = true;
    return texture;
}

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

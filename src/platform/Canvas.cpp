/*
 * Paints a frame's draw commands with SDL, fitting a canvas of fixed size into whatever the
 * renderer's output measures. The canvas has its origin in the middle and y pointing up, while
 * pixels start at the top left with y pointing down; View converts between them. Draw drops what
 * can't be seen, gets textures from the cache at the current scale and sends each command to the
 * method for its kind. Prepare applies the same filter ahead of time, so it readies what Draw
 * would show.
 */
#include "platform/Canvas.h"

#include "engine/Assets.h"
#include "platform/WorkerPool.h"

#include <SDL_image.h>
#include <SDL_opengl.h>
#include <algorithm>
#include <array>

namespace platform {
namespace {

using engine::Bounds;
using engine::Color32;
using engine::DrawCommand;
using engine::Transform;
using engine::Vec2;

constexpr Color32 BarColor{16, 12, 24, 255};
// A count of frames, not a time: at 60 frames a second it is one minute.
constexpr std::int64_t RecentFrames = 3600;

int Round(float value) {
    // Halves go up on both sides of zero, so -0.5 gives 0 and 0.5 gives 1. Rounding away from zero
    // would shift edges differently left and right of the origin.
    return static_cast<int>(std::floor(value + 0.5F));
}

/// Neighbours that share an edge on the canvas share it in pixels too.
SDL_Rect ToPixels(const Transform& toPixels, Bounds box) {
    const Vec2 half{box.Size.x / 2, -box.Size.y / 2};
    const Vec2 topLeft = toPixels.Apply(box.Center - half);
    const Vec2 bottomRight = toPixels.Apply(box.Center + half);
    // The edges are rounded, not the size. Boxes from 10.4 to 20.6 and from 20.6 to 30.4 become 10
    // to 21 and 21 to 30: they are 11 and 9 wide but meet without a gap.
    return {Round(topLeft.x), Round(topLeft.y), Round(bottomRight.x) - Round(topLeft.x),
            Round(bottomRight.y) - Round(topLeft.y)};
}

bool IsUpright(const Transform& toPixels) {
    // YAxis.y is negative for an unturned box, because the view flips y. A mirrored or rotated one
    // fails the test.
    return toPixels.XAxis.y == 0 && toPixels.YAxis.x == 0 && toPixels.XAxis.x > 0 && toPixels.YAxis.y < 0;
}

void Tint(SDL_Texture* texture, Color32 color) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
}

/// Where the start, the middle and the end of a side are cut.
std::array<int, 4> Cuts(int start, int length, int border) {
    // The borders may take half each at most, so they never overlap: start 0, length 10 and border
    // 8 give {0, 5, 5, 10}, with an empty middle.
    const int kept = std::min(border, length / 2);
    return {start, start + kept, start + length - kept, start + length};
}

/// From the middle of a box to the middle of something aligned in it, toward the box's end.

} // namespace

Canvas::Canvas(SDL_Renderer& renderer, engine::Vec2 size)
    : renderer_(renderer), textures_(renderer, WorkerPool::Pictures()), size_(size) {}

Transform Canvas::View() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    // The smaller ratio wins, so the whole canvas fits: 400 by 300 on an output of 1000 by 600
    // gives min(2.5, 2) = 2, and VisibleArea spans x from 100 to 900. The lower bound keeps the
    // scale above zero when the output has no size.
    const float scale =
        std::max(0.01F, std::min(static_cast<float>(width) / size_.x, static_cast<float>(height) / size_.y));
    return Transform::Of({static_cast<float>(width) / 2, static_cast<float>(height) / 2}, 0, {scale, -scale});
}

SDL_Rect Canvas::VisibleArea() const {
    return ToPixels(View(), {{}, size_});
}

Canvas::Shown Canvas::ShownOf(const engine::DrawList& frame, const Transform& view) const {
    const SDL_Rect visible = VisibleArea();
    Shown shown;
    for (const DrawCommand& draw : frame) {
        SDL_Rect clip = draw.Clip ? ToPixels(view, *draw.Clip) : visible;
        // Clipping to the visible area keeps the bars free of drawing. The result points into
        // `frame`, which must outlive it, and keeps the frame's order, as later commands paint
        // over earlier ones.
        if (draw.Color.a != 0 && SDL_IntersectRect(&clip, &visible, &clip))
            shown.emplace_back(&draw, clip);
    }
    return shown;
}

TextureCache::Readiness Canvas::PrepareShown(const Shown& shown, TextureCache::Clock::duration time) {
    std::vector<const DrawCommand*> draws;
    for (const auto& [draw, clip] : shown)
        draws.push_back(draw);
    return textures_.Prepare(draws, time);
}

TextureCache::Readiness Canvas::Prepare(const engine::DrawList& frame, TextureCache::Clock::duration time) {
    const Transform view = View();
    textures_.UseScale(view.XAxis.x);
    return PrepareShown(ShownOf(frame, view), time);
}

void Canvas::Draw(const engine::DrawList& frame) {
    const Transform view = View();
    scale_ = view.XAxis.x;
    // The cache must know the scale before it is asked for a texture, here as in Prepare.
    textures_.UseScale(scale_);
    textures_.BeginFrame();
    const Shown shown = ShownOf(frame, view);
    missed_ = false;
    waiting_ = false;

    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer_, BarColor.r, BarColor.g, BarColor.b, BarColor.a);
    // SDL clears the whole target whatever the clip rectangle, so one left by the last frame does
    // no harm and the bars are painted too.
    SDL_RenderClear(&renderer_);

    for (const auto& [draw, clip] : shown) {
        SDL_RenderSetClipRect(&renderer_, &clip);
        const Transform toPixels = view * draw->Placement;
        switch (draw->Draws) {
        case DrawCommand::Kind::Solid: DrawQuad(nullptr, toPixels, {{}, draw->Size}, draw->Color); break;
        case DrawCommand::Kind::Picture: DrawPicture(*draw, toPixels); break;
        case DrawCommand::Kind::Text: DrawText(*draw, toPixels); break;
        }
    }
    ++framesDrawn_;
    // A frame counts once, however many of its pictures were missing.
    framesMissing_ += missed_ ? 1 : 0;
}

void Canvas::ClearAhead() {
    SDL_SetRenderDrawColor(&renderer_, BarColor.r, BarColor.g, BarColor.b, BarColor.a);
    SDL_RenderClear(&renderer_);
    SDL_RenderFlush(&renderer_);
    // SDL's flush only hands the clear to OpenGL, which may keep it until the frame is shown.
    if (SDL_GL_GetCurrentContext() == nullptr)
        return;
    using Flush = void(APIENTRY*)();
    // The function is looked up at run time and skipped when it is not found.
    if (const auto flush = reinterpret_cast<Flush>(SDL_GL_GetProcAddress("glFlush")))
        flush();
}

DrawStatistics Canvas::Statistics() const {
    return {.Pictures = textures_.PicturesMade(),
            .Texts = textures_.TextsMade(),
            .FramesDrawn = framesDrawn_,
            .FramesDrawnMissingPictures = framesMissing_};
}

void Canvas::DrawPicture(const DrawCommand& draw, const Transform& toPixels) {
    const TextureCache::Entry& picture = textures_.Picture(draw);
    // An entry that isn't ready may still have pixels to draw meanwhile, so waiting and missing
    // are tracked apart.
    waiting_ = waiting_ || picture.Made != TextureCache::Entry::State::Ready;
    if (!picture.Pixels) {
        missed_ = true;
        return;
    }
    if (draw.Picture->Slice > 0) {
        DrawSliced(draw, picture, toPixels);
        return;
    }
    if (draw.Animated) {
        // Both axes are multiplied by the width, as the ink box is measured in widths. Snap::No
        // keeps its edges at fractions of a pixel, so they don't jump between frames.
        const Bounds ink{picture.Ink.Center * draw.Size.x, picture.Ink.Size * draw.Size.x};
        DrawQuad(picture.Pixels.get(), toPixels, ink, draw.Color, Snap::No);
        return;
    }
    // The smaller ratio keeps the proportions: 200 by 100 in a box of 100 by 100 gives 100 by 50.
    // The test below works on squared pixels, so less than 4 means a difference under 2 pixels.
    const Vec2 fitted = picture.Size * std::min(draw.Size.x / picture.Size.x, draw.Size.y / picture.Size.y);
    // A picture within a pixel or two of its box fills it, so that rounding opens no seams.
    const bool fills = draw.Stretched || (draw.Size - fitted).SquaredLength() * scale_ * scale_ < 4;
    DrawQuad(picture.Pixels.get(), toPixels, {{}, fills ? draw.Size : fitted}, draw.Color);
}

void Canvas::DrawSliced(const DrawCommand& draw, const TextureCache::Entry& picture, const Transform& toPixels) {
    const SDL_Rect box = ToPixels(toPixels, {{}, draw.Size});
    // What was made at another scale has its border at that scale.
    const int border = Round(draw.Picture->Slice * scale_);
    // A border of 8 made at scale 1 and drawn at scale 2 is cut 8 pixels wide from the texture and
    // drawn 16 wide.
    const int madeBorder = Round(draw.Picture->Slice * picture.Scale);
    const auto fromX = Cuts(0, Round(picture.Size.x), madeBorder);
    const auto fromY = Cuts(0, Round(picture.Size.y), madeBorder);
    const auto toX = Cuts(box.x, box.w, border);
    const auto toY = Cuts(box.y, box.h, border);

    Tint(picture.Pixels.get(), draw.Color);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& x, const auto& y) {
                return SDL_Rect{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
            };
            const SDL_Rect from = cell(fromX, fromY);
            const SDL_Rect to = cell(toX, toY);
            if (!SDL_RectEmpty(&to))
                SDL_RenderCopy(&renderer_, picture.Pixels.get(), &from, &to);
        }
    }
}

void Canvas::DrawText(const DrawCommand& draw, const Transform& toPixels) {
    const TextureCache::Entry& text = textures_.Text(draw);
    waiting_ = waiting_ || text.Made != TextureCache::Entry::State::Ready;
    // The texture is measured in pixels at its own scale; dividing by that gives canvas units. The
    // offset down is negated because y points up on the canvas.
    const Vec2 size = text.Size * (1 / text.Scale);
    const Vec2 center{engine::AlignedOffset(draw.Style.Across, draw.Size.x - size.x),
                      -engine::AlignedOffset(draw.Style.Down, draw.Size.y - text.TextHeight)};
    if (text.Outline) {
        // The outline takes over the draw's alpha but not its tint, so it fades with the text. It
        // goes first, to lie beneath the letters.
        const Color32 color = draw.Style.Outline * Color32{255, 255, 255, draw.Color.a};
        DrawQuad(text.Outline.get(), toPixels, {center, text.OutlineSize * (1 / text.Scale)}, color);
    }
    DrawQuad(text.Pixels.get(), toPixels, {center, size}, draw.Color);
}

void Canvas::DrawQuad(SDL_Texture* texture, const Transform& toPixels, Bounds box, Color32 color, Snap snap) {
    if (texture && snap == Snap::ToPixels && IsUpright(toPixels)) {
        const SDL_Rect target = ToPixels(toPixels, box);
        Tint(texture, color);
        SDL_RenderCopy(&renderer_, texture, nullptr, &target);
        return;
    }

    const auto corner = [&](float u, float v) {
        // v grows downward and y upward, so corner (0, 0) of a box 4 by 2 lies at (-2, 1) from its
        // center.
        const Vec2 pixel = toPixels.Apply(box.Center + Vec2{(u - 0.5F) * box.Size.x, (0.5F - v) * box.Size.y});
        return SDL_Vertex{{pixel.x, pixel.y}, {color.r, color.g, color.b, color.a}, {u, v}};
    };
    const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    constexpr std::array triangles{0, 1, 2, 0, 2, 3};
    // The colour travels in the vertices here. A tint stays on a texture after a draw, so it is
    // set back to white.
    if (texture)
        Tint(texture, engine::White);
    SDL_RenderGeometry(&renderer_, texture, corners.data(), corners.size(), triangles.data(), triangles.size());
}

void Canvas::SavePng(const std::string& path) const {
    // Only the canvas is saved, without the bars.
    const SDL_Rect area = VisibleArea();
    const Surface shot(Require(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 24, SDL_PIXELFORMAT_RGB24), path));
    if (SDL_RenderReadPixels(&renderer_, &area, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), path.c_str()) != 0)
        ThrowSdlError("cannot write " + path);
}

void Canvas::ReleaseUnused() {
    textures_.ReleaseOlderThan(RecentFrames);
}

} // namespace platform

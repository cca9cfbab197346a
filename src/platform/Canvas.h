#pragma once

#include "platform/DrawStatistics.h"
#include "platform/TextureCache.h"

namespace platform {

/// Draws frames with a renderer, scaled to fit its output, with bars at the sides.
class Canvas {
public:
    /// `size` is the part of the world that is shown, in canvas units about the origin.
    explicit Canvas(SDL_Renderer& renderer, engine::Vec2 size = engine::CanvasSize);

    /// Draws the frame with what has been made, a picture made at another scale scaled. A text that has nothing yet is
    /// set at once; a picture that has nothing yet is left out. It asks for nothing: Prepare has the pictures made,
    /// and Waiting tells whether the frame must be drawn again once they are.
    void Draw(const engine::DrawList& frame);
    /// Makes what the frame lacks, for as long as `time` lasts (see TextureCache::Prepare).
    TextureCache::Readiness Prepare(const engine::DrawList& frame,
                                    TextureCache::Clock::duration time = TextureCache::UntilDone);
    /// Clears the output and starts the renderer on it, without showing it. Called in the turn after the output
    /// changed size, so that a renderer without a graphics card takes and first touches its new memory while the game
    /// waits for the next turn, rather than in the middle of the first frame drawn at the new size.
    void ClearAhead();
    /// Writes what was last drawn, without the bars. Throws when the file can't be written.
    void SavePng(const std::string& path) const;

    /// From a pixel of the output to the canvas.
    engine::Vec2 ToCanvas(engine::Vec2 pixel) const { return View().Inverse().Apply(pixel); }
    void ReleaseUnused();
    /// Whether the last frame drawn lacked something, or had it only as made at another scale, so that it must be
    /// drawn again once that has been made.
    bool Waiting() const { return waiting_; }
    /// Whether the last frame drawn was drawn without a picture.
    bool MissedPictures() const { return missed_; }
    /// All but the window's own figures.
    DrawStatistics Statistics() const;

private:
    /// What stands still is sharper on whole pixels; what moves is smoother between them.
    enum class Snap { ToPixels, No };

    engine::Transform View() const;
    SDL_Rect VisibleArea() const;
    /// The draws that show something, each with the part of the output that it is kept within.
    using Shown = std::vector<std::pair<const engine::DrawCommand*, SDL_Rect>>;
    Shown ShownOf(const engine::DrawList& frame, const engine::Transform& view) const;
    TextureCache::Readiness PrepareShown(const Shown& shown, TextureCache::Clock::duration time);
    void DrawPicture(const engine::DrawCommand& draw, const engine::Transform& toPixels);
    void DrawSliced(const engine::DrawCommand& draw, const TextureCache::Entry& picture,
                    const engine::Transform& toPixels);
    void DrawText(const engine::DrawCommand& draw, const engine::Transform& toPixels);
    void DrawQuad(SDL_Texture* texture, const engine::Transform& toPixels, engine::Bounds box, engine::Color32 color,
                  Snap snap = Snap::ToPixels);

    SDL_Renderer& renderer_;
    TextureCache textures_;
    engine::Vec2 size_;
    float scale_ = 1;
    std::int64_t framesDrawn_ = 0;
    std::int64_t framesMissing_ = 0;
    bool missed_ = false;
    bool waiting_ = false;
};

} // namespace platform

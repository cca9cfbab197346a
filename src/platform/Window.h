#pragma once

#include "engine/Assets.h"
#include "engine/DrawList.h"
#include "engine/Input.h"

#include <cstdint>
#include <memory>

namespace platform {

/// The game's one window: it shows frames, and hands the mouse, the finger and the keys to an Input.
class Window {
public:
    /// Throws when there is no display.
    Window(const std::string& title, const engine::Sprite* icon);
    ~Window();

    /// Handles what has happened since the last call. False once the player has closed the window.
    bool HandleEvents(engine::Input& input);
    /// Draws the frame, unless it is what the window already shows.
    void Present(engine::DrawList frame);
    /// Writes what the window shows. Throws when the file can't be written.
    void SavePng(const std::string& path);
    void ReleaseUnusedPictures();
    /// Whether the last frame presented needed no new picture and has none still on its way.
    bool Settled() const;
    /// What the window has done since it opened.
    struct Counts {
        /// That have become textures.
        std::int64_t Pictures = 0;
        std::int64_t Texts = 0;
        std::int64_t FramesDrawn = 0;
        /// Drawn while a large picture of theirs was still on its way, and so without it.
        std::int64_t FramesDrawnLacking = 0;
        /// Turns in which a frame was held back while what it lacks was made.
        std::int64_t FramesHeldBack = 0;
    };
    Counts Done() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform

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
    /// How many pictures and texts have become textures since the window opened.
    std::int64_t PicturesMade() const;
    std::int64_t TextsMade() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform

#pragma once

#include "engine/Assets.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "platform/DrawStatistics.h"

#include <chrono>
#include <functional>
#include <memory>

namespace platform {

/// The game's one window: it shows frames, and hands the mouse, the finger and the keys to an Input.
class Window {
public:
    using Clock = std::chrono::steady_clock;

    /// Throws when there is no display. `now` tells the time by which a new frame may be held back (see FrameGate).
    Window(
        const std::string& title, const engine::Sprite* icon,
        std::function<Clock::time_point()> now = [] { return Clock::now(); });
    ~Window();

    /// Handles what has happened since the last call. False once the player has closed the window. While a new frame
    /// is held back, the player has not seen what a tap would act on: presses and releases are dropped, as a loading
    /// screen would, and keys wait until the frame is shown. So it is after a tap until the next frame is presented:
    /// the pointer's further events wait, and are dropped if the tap changed what is shown.
    bool HandleEvents(engine::Input& input);
    /// Draws the frame, unless it is what the window already shows or it lacks pictures that are still being made.
    void Present(engine::DrawList frame);
    /// Writes what the window shows. Throws when the file can't be written.
    void SavePng(const std::string& path);
    void ReleaseUnusedPictures();
    /// Whether the last frame presented needed no new picture and has none still on its way.
    bool Settled() const;
    /// What the window has done since it opened.
    DrawStatistics Statistics() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform

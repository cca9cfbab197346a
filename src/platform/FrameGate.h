#pragma once

#include <chrono>
#include <optional>

namespace platform {

/// Decides whether the window draws a frame that differs from the one it shows. A frame that lacks pictures or texts is
/// held back while they are made, over as many turns as that takes, a few milliseconds of making in each, so that a new
/// screen shows whole and no turn stalls; the window meanwhile shows the last frame. One that has waited too long is
/// drawn without what it still lacks, as a window that can't wait would, and so is every frame after it until one is
/// whole, so that a screen that moves while a picture is late goes on moving.
class FrameGate {
public:
    using Clock = std::chrono::steady_clock;

    /// What a turn may spend making what a frame lacks; the turn that draws it also spends some 10 to 20 ms drawing and
    /// presenting.
    static constexpr auto MakingTime = std::chrono::milliseconds(8);
    /// A frame whose making took longer than this in its turn is drawn in the next.
    static constexpr auto DrawnAfterMaking = std::chrono::milliseconds(3);
    /// How long the window may go without a whole frame before it draws the one it has.
    static constexpr auto LongestWait = std::chrono::milliseconds(400);

    /// The rule: whether to draw a frame, given whether it has everything, how long this turn spent making what it
    /// lacked and how long the window has been waiting for a whole frame.
    static bool Draws(bool whole, Clock::duration making, Clock::duration waited) {
        return (whole && making < DrawnAfterMaking) || waited >= LongestWait;
    }

    /// A frame that differs from the one shown, whose making began at `began` and took `making`: whether to draw it.
    bool Offer(Clock::time_point began, bool whole, Clock::duration making);
    /// The frame asked for is the one shown, whole or not; nothing newer is held back.
    void Unchanged(bool whole);
    /// Whether a frame newer than the one shown is being held back.
    bool Holding() const { return holding_; }

private:
    /// Since when the window has lacked a whole frame of what it is asked to show.
    std::optional<Clock::time_point> waitingSince_;
    bool holding_ = false;
};

} // namespace platform

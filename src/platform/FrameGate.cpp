/*
 * Keeps the time since a whole frame was last lacking, across turns, and applies the rule of Draws
 * to it.
 */
#include "platform/FrameGate.h"

namespace platform {

bool FrameGate::Offer(Clock::time_point began, bool whole, Clock::duration making) {
    if (!waitingSince_)
        waitingSince_ = began;
    // Making counts as waiting: begun 395 ms into the wait and made for 8, a frame has waited 403
    // and is drawn.
    const bool draws = Draws(whole, making, began + making - *waitingSince_);
    if (draws && whole)
        waitingSince_.reset();
    holding_ = !draws;
    return draws;
}

void FrameGate::Unchanged(bool whole) {
    holding_ = false;
    if (whole)
        waitingSince_.reset();
}

} // namespace platform

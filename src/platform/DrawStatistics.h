#pragma once

#include <cstdint>

namespace platform {

/// What a window has drawn since it opened, for the figures of a turn.
struct DrawStatistics {
    /// That have become textures.
    std::int64_t Pictures = 0;
    std::int64_t Texts = 0;
    std::int64_t FramesDrawn = 0;
    /// Drawn while a picture of theirs had nothing yet to show, and so without it.
    std::int64_t FramesDrawnMissingPictures = 0;
    /// Turns in which a frame was held back while what it lacks was made.
    std::int64_t FramesHeldBack = 0;
    /// Presses and releases of the pointer handed to the game, and those dropped because they came while a new frame
    /// was held back.
    std::int64_t PointerEvents = 0;
    std::int64_t PointerEventsDropped = 0;
    /// Microseconds spent making what frames lacked, drawing frames and presenting them.
    std::int64_t MakingMicroseconds = 0;
    std::int64_t DrawingMicroseconds = 0;
    std::int64_t PresentingMicroseconds = 0;
};

} // namespace platform

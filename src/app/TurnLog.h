#pragma once

#include "platform/DrawStatistics.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>

namespace ombrekin {

/// When asked for, writes how long each turn of the main loop took, from the moment the thread wakes to the moment it
/// next sleeps, with one line a turn: when it began, in milliseconds of Unix time, the scene (0 the title, 1 the game),
/// the turn in microseconds, the ticks it ran, the pictures and the texts that became textures in it, the frames that
/// it drew, drew with a picture missing and held back while what they lacked was made, and the presses and releases of
/// the pointer that it handed to the game and that it dropped while a new frame was held back; then where its time
/// went, in microseconds: the events and the ticks, making what the frame lacked, drawing it and presenting it. What is
/// left of the turn is listing what to draw.
class TurnLog {
public:
    /// Writes nothing with no file. `statistics` tells what the window has done so far.
    TurnLog(const std::filesystem::path& file, std::function<platform::DrawStatistics()> statistics);
    ~TurnLog();
    TurnLog(const TurnLog&) = delete;
    TurnLog& operator=(const TurnLog&) = delete;

    void Woke(int ticks);
    /// The events and the ticks of the turn are done.
    void Ticked();
    void Sleeping(int scene);

private:
    using Clock = std::chrono::steady_clock;

    std::FILE* file_;
    std::function<platform::DrawStatistics()> statistics_;
    Clock::time_point woke_ = Clock::now();
    Clock::time_point ticked_ = woke_;
    std::chrono::system_clock::time_point wokeAt_ = std::chrono::system_clock::now();
    int ticks_ = 0;
    platform::DrawStatistics done_;
};

} // namespace ombrekin

/*
 * Times a turn of the main loop with three calls, in the order Woke, Ticked, Sleeping, and writes
 * one line at the last. The window's statistics are running totals, so the totals of the previous
 * line are kept and subtracted. With no file open the three calls do nothing.
 */
#include "app/TurnLog.h"

#include <stdexcept>

namespace ombrekin {

TurnLog::TurnLog(const std::filesystem::path& file, std::function<platform::DrawStatistics()> statistics)
    : file_(file.empty() ? nullptr : std::fopen(file.c_str(), "w")), statistics_(std::move(statistics)) {
    // A null file_ is normal when no path was given; with a path it means that opening failed.
    if (!file.empty() && !file_)
        throw std::runtime_error("cannot write " + file.string());
}

TurnLog::~TurnLog() {
    if (file_)
        std::fclose(file_);
}

void TurnLog::Woke(int ticks) {
    if (!file_)
        return;
    woke_ = Clock::now();
    // A turn in which Ticked is not called thus logs 0 for its events and ticks, not a span
    // reaching back into an earlier turn.
    ticked_ = woke_;
    wokeAt_ = std::chrono::system_clock::now();
    ticks_ = ticks;
}

void TurnLog::Ticked() {
    if (file_)
        ticked_ = Clock::now();
}

void TurnLog::Sleeping(int scene) {
    if (!file_)
        return;
    // Read before the statistics are gathered and the line is written, which keeps both out of the
    // measured turn.
    const auto now = Clock::now();
    const platform::DrawStatistics done = statistics_();
    using std::chrono::duration_cast;
    const auto count = [](std::int64_t now, std::int64_t before) { return static_cast<long long>(now - before); };
    const auto micros = [](Clock::duration span) {
        return static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(span).count());
    };
    std::fprintf(file_, "%lld %d %lld %d %lld %lld %lld %lld %lld %lld %lld %lld %lld %lld %lld\n",
                 static_cast<long long>(duration_cast<std::chrono::milliseconds>(wokeAt_.time_since_epoch()).count()),
                 scene, micros(now - woke_), ticks_, count(done.Pictures, done_.Pictures),
                 count(done.Texts, done_.Texts), count(done.FramesDrawn, done_.FramesDrawn),
                 count(done.FramesDrawnMissingPictures, done_.FramesDrawnMissingPictures),
                 count(done.FramesHeldBack, done_.FramesHeldBack), count(done.PointerEvents, done_.PointerEvents),
                 count(done.PointerEventsDropped, done_.PointerEventsDropped), micros(ticked_ - woke_),
                 count(done.MakingMicroseconds, done_.MakingMicroseconds),
                 count(done.DrawingMicroseconds, done_.DrawingMicroseconds),
                 count(done.PresentingMicroseconds, done_.PresentingMicroseconds));
    // With 40 pictures in done_ and 43 now, the line says 3, and the next one counts from 43.
    done_ = done;
}

} // namespace ombrekin

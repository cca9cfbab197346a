#pragma once

#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Components.h"

#include <memory>

namespace engine {

/// Plays the clips of a figure. The pose follows from the clock, so a figure that nobody draws costs nothing.
class Animator {
public:
    struct Pose {
        const Sprite* Part;
        /// Maps the drawing, as a unit square about its centre with y up, to where the part now is.
        Transform Placement;
        float Opacity;
    };

    explicit Animator(Clock& clock) : clock_(&clock) {}

    /// Shows another figure, or none, in its first clip.
    void SetController(const AnimatorController* controller);
    const AnimatorController* Controller() const { return controller_; }

    /// Starts the clip of that name at once; a figure without such a clip goes on as it is.
    void SetTrigger(std::string_view name);
    /// Goes back to the first clip, as whenever the figure is shown anew.
    void Restart();
    /// 0 makes a still picture.
    void SetSpeed(float speed);

    std::string_view CurrentClip() const;
    /// The length of the current clip in seconds; 0 without a figure.
    float CurrentClipLength() const;
    /// Back to front.
    std::vector<Pose> Poses() const;

    Color32 Color = White;
    Action OnSoundEvent;

private:
    struct Playhead {
        const Clip* Playing;
        float Second;
    };

    void Play(const Clip* clip, float from);
    Playhead At(Clock::Tick tick) const;
    Playhead Current() const { return At(clock_->Now()); }

    Clock* clock_;
    const AnimatorController* controller_ = nullptr;
    const Clip* clip_ = nullptr;
    Clock::Tick startTick_ = 0;
    float startSecond_ = 0;
    float speed_ = 1;
    /// Replaced with each clip, which calls off the sound event of the one before.
    std::shared_ptr<Animator*> playToken_;
};

} // namespace engine

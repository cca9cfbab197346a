/*
 * Fades the numbered slides by chaining one-shot timers of the scene: each step sets the alpha and
 * schedules the next, handing the Fade on by value. ImageFade(false) runs slides 1 to 3 by itself,
 * while ImageFade(true) brings in one slide per call, counted by SlideNum.
 */
#include "core/GameSystem.h"
#include "core/UtilSystem.h"
#include "engine/Text.h"

#include <algorithm>

namespace ombrekin {
namespace {

constexpr int FadedSlides = 3;
constexpr int Slides = 4;
// 86 steps of 3 make 258, which the clamp cuts to 255, so a full fade reaches its end value; it
// takes about 1.4 seconds.
constexpr int StepsPerFade = 86;
constexpr int AlphaChange = 3;
constexpr float FirstRunDelay = 2;
constexpr float Interval = 0.016F;
constexpr float StayInterval = 3.4F;

struct Fade {
    int ImageNum = 1;
    bool FadeIn = true;
    int AlphaCurrent = 0;
    /// Whether the slide fades out again, and the next one follows.
    bool ContinueFade = false;
};

engine::SceneObject& Slide(GameSystem& game, int number) {
    return game.UtilSys->GetDialogObjByName(engine::Numbered("DisplayedImage", number));
}

void StartFade(GameSystem& game, Fade fade);

void FinishFade(GameSystem& game, Fade fade) {
    if (!fade.ContinueFade)
        return;
    // A finished fade-in becomes a fade-out of the same slide after its stay; a finished fade-out
    // moves on to the next number.
    const Fade next{fade.FadeIn ? fade.ImageNum : fade.ImageNum + 1, !fade.FadeIn, fade.AlphaCurrent, true};
    game.Scene.Time().After(fade.FadeIn ? StayInterval : 0, [&game, next] { StartFade(game, next); });
}

void StepFade(GameSystem& game, Fade fade, int stepsLeft) {
    if (stepsLeft == 0) {
        FinishFade(game, fade);
        return;
    }
    game.Scene.Time().After(Interval, [&game, fade, stepsLeft]() mutable {
        fade.AlphaCurrent = std::clamp(fade.AlphaCurrent + (fade.FadeIn ? AlphaChange : -AlphaChange), 0, 255);
        Slide(game, fade.ImageNum).SetColor({255, 255, 255, static_cast<std::uint8_t>(fade.AlphaCurrent)});
        StepFade(game, fade, stepsLeft - 1);
    });
}

void StartFade(GameSystem& game, Fade fade) {
    // This ends the running chain: once slide 3 has faded out, number 4 stops here.
    if (fade.ImageNum > FadedSlides)
        return;
    Slide(game, fade.ImageNum).Show();
    StepFade(game, fade, StepsPerFade);
}

} // namespace

void GameSystem::ImageFade(bool Slideshow) {
    if (!Slideshow) {
        Scene.Time().After(FirstRunDelay, [this] { StartFade(*this, {.ContinueFade = true}); });
    } else if (SlideNum <= Slides) {
        // Needed for slide 4, which StartFade turns away before showing it.
        Slide(*this, SlideNum).Show();
        StartFade(*this, {.ImageNum = SlideNum++});
    }
}

} // namespace ombrekin

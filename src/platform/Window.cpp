#include "platform/Window.h"

#include "platform/Canvas.h"
#include "platform/FrameGate.h"
#include "platform/WindowOutput.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {
namespace {

using engine::CanvasSize;
using engine::Vec2;
using Step = WindowOutput::Step;

/// Of the display's usable height, to leave room for the title bar.
constexpr float OpeningShare = 0.9F;
constexpr float SmallestScale = 0.2F;
constexpr Vec2 IconSize{128, 128};

/// Whether the event is a press or a release of the pointer, which a tap acts on.
bool IsPress(const SDL_Event& event) {
    return event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
}

bool IsPointer(const SDL_Event& event) {
    return IsPress(event) || event.type == SDL_MOUSEMOTION;
}

bool IsKey(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN || event.type == SDL_TEXTINPUT;
}

/// Does the work, whatever it returns, and adds the microseconds that it took to `total`.
template <typename Work>
auto Timed(std::int64_t& total, Work work) {
    const auto began = std::chrono::steady_clock::now();
    struct Adds {
        std::int64_t& Total;
        std::chrono::steady_clock::time_point Began;
        ~Adds() {
            Total +=
                std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - Began).count();
        }
    } adds{total, began};
    return work();
}

struct VideoSystem {
    VideoSystem() {
        // A touch then arrives once, as the mouse, and only the first finger counts.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            ThrowSdlError("cannot open a window");
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER"))
            throw std::runtime_error("cannot open a window: there is no display");
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* OpenWindow(const std::string& title) {
    SDL_Rect usable{0, 0, 540, 960};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float fitting = std::min(static_cast<float>(usable.w) / CanvasSize.x,
                                   static_cast<float>(usable.h) * OpeningShare / CanvasSize.y);
    const Vec2 size = CanvasSize * std::clamp(fitting, SmallestScale, 1.0F);
    SDL_Window* window = Require(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                  static_cast<int>(size.x), static_cast<int>(size.y),
                                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                                 "cannot open a window");
    const Vec2 smallest = CanvasSize * SmallestScale;
    SDL_SetWindowMinimumSize(window, static_cast<int>(smallest.x), static_cast<int>(smallest.y));
    return window;
}

} // namespace

class Window::Impl {
public:
    Impl(const std::string& title, const engine::Sprite* icon, std::function<Clock::time_point()> now)
        : window_(OpenWindow(title)),
          renderer_(Require(SDL_CreateRenderer(window_.get(), -1, 0), "cannot draw in the window")),
          canvas_(*renderer_, engine::CanvasSize), now_(std::move(now)) {
        if (icon)
            SDL_SetWindowIcon(window_.get(), Rasterize(*icon, IconSize, 1, false).get());
        SDL_StopTextInput();
    }

    bool HandleEvents(engine::Input& input) {
        if (!gate_.Holding()) {
            for (const SDL_Event& key : keys_)
                Dispatch(key, input);
            keys_.clear();
        }
        // What came after a tap that turned out to leave the screen as it was is still aimed at the screen shown.
        for (const SDL_Event& event : std::exchange(afterTap_, {}))
            Take(event, input);
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT)
                return false;
            Take(event, input);
        }
        // On a touch screen this is what brings up the keyboard.
        if (input.WantsKeyboard() != (SDL_IsTextInputActive() == SDL_TRUE))
            input.WantsKeyboard() ? SDL_StartTextInput() : SDL_StopTextInput();
        return true;
    }

    void Present(engine::DrawList frame) {
        const std::int64_t madeBefore = Made();
        const bool newer = frame != shown_;
        if (std::exchange(tapped_, false) && newer)
            DropAfterTap();
        const Step step = output_.Present(newer, canvas_.Waiting());
        // Nothing newer is held back once the frame asked for is the one shown, whatever the output needs.
        if (!newer && step != Step::First)
            gate_.Unchanged(!canvas_.MissedPictures());
        settled_ = step == Step::Rest;
        switch (step) {
        case Step::First:
            Timed(counted_.MakingMicroseconds, [&] { return canvas_.Prepare(frame); });
            shown_ = std::move(frame);
            Draw();
            break;
        case Step::ClearAhead: Timed(counted_.DrawingMicroseconds, [&] { canvas_.ClearAhead(); }); break;
        case Step::Redraw: Draw(); break;
        case Step::Complete:
            if (WindowOutput::Completes(Make(shown_) == TextureCache::Readiness::Ready, canvas_.MissedPictures(),
                                        Made() != madeBefore))
                Draw();
            break;
        case Step::Rest: break;
        case Step::Offer:
        case Step::OfferElseRedraw: Offer(std::move(frame), step == Step::OfferElseRedraw, madeBefore); break;
        }
    }

    void SavePng(const std::string& path) {
        // What has been presented can't be read back.
        canvas_.Draw(shown_);
        canvas_.SavePng(path);
    }

    void ReleaseUnusedPictures() { canvas_.ReleaseUnused(); }
    bool Settled() const { return settled_; }
    DrawStatistics Statistics() const {
        const DrawStatistics drawn = canvas_.Statistics();
        DrawStatistics done = counted_;
        done.Pictures = drawn.Pictures;
        done.Texts = drawn.Texts;
        done.FramesDrawn = drawn.FramesDrawn;
        done.FramesDrawnMissingPictures = drawn.FramesDrawnMissingPictures;
        return done;
    }

private:
    std::int64_t Made() const {
        const DrawStatistics done = canvas_.Statistics();
        return done.Pictures + done.Texts;
    }

    TextureCache::Readiness Make(const engine::DrawList& frame) {
        return Timed(counted_.MakingMicroseconds, [&] { return canvas_.Prepare(frame, FrameGate::MakingTime); });
    }

    /// Draws a frame that differs from the one shown if the gate lets it, or else, if `redraws`, the one shown again.
    void Offer(engine::DrawList frame, bool redraws, std::int64_t madeBefore) {
        const auto began = now_();
        const bool whole = Make(frame) != TextureCache::Readiness::Lacking;
        if (gate_.Offer(began, whole, now_() - began)) {
            shown_ = std::move(frame);
            Draw();
            settled_ = Made() == madeBefore && !canvas_.Waiting();
            return;
        }
        ++counted_.FramesHeldBack;
        if (redraws)
            Draw();
    }

    /// Hands the event on, unless the player can't have seen what it would act on: while a new frame is held back a
    /// press or a release is dropped and a key waits until the frame is shown; after a tap, the pointer's further
    /// events wait until the game has answered it (see DropAfterTap).
    void Take(const SDL_Event& event, engine::Input& input) {
        if (gate_.Holding() && IsPress(event)) {
            // A finger that was down before lets go without a click.
            if (event.type == SDL_MOUSEBUTTONUP)
                input.Cancel();
            ++counted_.PointerEventsDropped;
        } else if (gate_.Holding() && IsKey(event)) {
            keys_.push_back(event);
        } else if (tapped_ && IsPointer(event)) {
            afterTap_.push_back(event);
        } else {
            Dispatch(event, input);
            tapped_ = tapped_ || event.type == SDL_MOUSEBUTTONUP;
        }
    }

    /// A tap has changed what is shown: what the pointer did after it, in the same turn, was aimed at a screen that is
    /// gone, and is dropped as it would have been while the new one was held back. The first press on the new screen
    /// comes once it has been presented.
    void DropAfterTap() {
        counted_.PointerEventsDropped += std::ranges::count_if(afterTap_, IsPress);
        afterTap_.clear();
    }

    void Draw() {
        Timed(counted_.DrawingMicroseconds, [&] { canvas_.Draw(shown_); });
        Timed(counted_.PresentingMicroseconds, [&] { SDL_RenderPresent(renderer_.get()); });
    }

    void Dispatch(const SDL_Event& event, engine::Input& input) {
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            ++counted_.PointerEvents;
            if (event.button.button == SDL_BUTTON_LEFT)
                input.Press(ToCanvas(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            ++counted_.PointerEvents;
            if (event.button.button == SDL_BUTTON_LEFT)
                input.Release(ToCanvas(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: input.Drag(ToCanvas(event.motion.x, event.motion.y)); break;
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
        case SDL_KEYDOWN: HandleKey(event.key.keysym, input); break;
        case SDL_WINDOWEVENT:
            // Only these need the window drawn again; entering, leaving, moving and the focus leave it as it is.
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED)
                output_.Note(WindowOutput::Event::Exposed);
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                output_.Note(WindowOutput::Event::Resized);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                input.Cancel();
            break;
        default: break;
        }
    }

    static void HandleKey(const SDL_Keysym& key, engine::Input& input) {
        if (key.sym == SDLK_BACKSPACE)
            input.Backspace();
        else if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER)
            input.Submit();
        else if (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0)
            input.Type(Handle<char, SDL_free>(SDL_GetClipboardText()).get());
    }

    /// On a dense display the pointer's units are larger than the pixels.
    Vec2 ToCanvas(int x, int y) const {
        int width = 1;
        int pixels = 1;
        SDL_GetWindowSize(window_.get(), &width, nullptr);
        SDL_GetRendererOutputSize(renderer_.get(), &pixels, nullptr);
        const float density = static_cast<float>(pixels) / static_cast<float>(std::max(width, 1));
        return canvas_.ToCanvas(Vec2{static_cast<float>(x), static_cast<float>(y)} * density);
    }

    VideoSystem video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Renderer renderer_;
    Canvas canvas_;
    std::function<Clock::time_point()> now_;
    FrameGate gate_;
    engine::DrawList shown_;
    /// Keys that came while a new frame was held back.
    std::vector<SDL_Event> keys_;
    /// Whether a tap has been handed to the game since the last frame was presented, and the pointer's events that
    /// came after it.
    bool tapped_ = false;
    std::vector<SDL_Event> afterTap_;
    WindowOutput output_;
    bool settled_ = false;
    /// What the window counts itself: the holds, the pointer's events and where the time went; the canvas counts the
    /// rest.
    DrawStatistics counted_;
};

Window::Window(const std::string& title, const engine::Sprite* icon, std::function<Clock::time_point()> now)
    : impl_(std::make_unique<Impl>(title, icon, std::move(now))) {}

Window::~Window() = default;

bool Window::HandleEvents(engine::Input& input) {
    return impl_->HandleEvents(input);
}

void Window::Present(engine::DrawList frame) {
    impl_->Present(std::move(frame));
}

void Window::SavePng(const std::string& path) {
    impl_->SavePng(path);
}

void Window::ReleaseUnusedPictures() {
    impl_->ReleaseUnusedPictures();
}

bool Window::Settled() const {
    return impl_->Settled();
}

DrawStatistics Window::Statistics() const {
    return impl_->Statistics();
}

} // namespace platform

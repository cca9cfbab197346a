#include "platform/Window.h"

#include "platform/Canvas.h"

#include <algorithm>
#include <optional>

namespace platform {
namespace {

using engine::CanvasSize;
using engine::Vec2;

/// Of the display's usable height, to leave room for the title bar.
constexpr float OpeningShare = 0.9F;
constexpr float SmallestScale = 0.2F;
constexpr Vec2 IconSize{128, 128};

using Clock = TextureCache::Clock;
/// What a turn may spend making the pictures and texts of a frame that lacks them, while the window goes on showing
/// the last frame; the turn that draws it also spends some 10 to 20 ms drawing and presenting.
constexpr auto PreparingTime = std::chrono::milliseconds(8);
/// A frame whose making took longer than this in its turn is drawn in the next.
constexpr auto DrawnAfterPreparing = std::chrono::milliseconds(3);
/// How long a frame may wait for what it lacks before it is drawn without its large pictures that are still on their
/// way, as a window that can't wait would.
constexpr auto LongestWait = std::chrono::milliseconds(400);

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
    Impl(const std::string& title, const engine::Sprite* icon)
        : window_(OpenWindow(title)),
          renderer_(Require(SDL_CreateRenderer(window_.get(), -1, 0), "cannot draw in the window")),
          canvas_(*renderer_, engine::CanvasSize, true) {
        if (icon)
            SDL_SetWindowIcon(window_.get(), Rasterize(*icon, IconSize, 1, false).get());
        SDL_StopTextInput();
    }

    bool HandleEvents(engine::Input& input) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT)
                return false;
            Dispatch(event, input);
        }
        // On a touch screen this is what brings up the keyboard.
        if (input.WantsKeyboard() != (SDL_IsTextInputActive() == SDL_TRUE))
            input.WantsKeyboard() ? SDL_StartTextInput() : SDL_StopTextInput();
        return true;
    }

    void Present(engine::DrawList frame) {
        settled_ = !exposed_ && frame == shown_ && !canvas_.Waiting();
        if (settled_)
            return;
        const bool ready = Ready(frame);
        if (ready) {
            shown_ = std::move(frame);
            presented_ = true;
            waitingSince_.reset();
        } else {
            ++done_.FramesHeldBack;
            settled_ = false;
            // A window that must be drawn again meanwhile shows the last frame again.
            if (!exposed_)
                return;
        }
        exposed_ = false;
        canvas_.Draw(shown_);
        SDL_RenderPresent(renderer_.get());
        settled_ = ready && !canvas_.Grew() && !canvas_.Waiting();
        ++done_.FramesDrawn;
        done_.FramesDrawnLacking += canvas_.Waiting() ? 1 : 0;
    }

    void SavePng(const std::string& path) {
        // What has been presented can't be read back.
        canvas_.Draw(shown_);
        canvas_.SavePng(path);
    }

    void ReleaseUnusedPictures() { canvas_.ReleaseUnused(); }
    bool Settled() const { return settled_; }
    Counts Done() const {
        Counts done = done_;
        done.Pictures = canvas_.Textures().PicturesMade();
        done.Texts = canvas_.Textures().TextsMade();
        return done;
    }

private:
    /// Whether to draw the frame in this turn. What it lacks is made over as many turns as that takes, a few
    /// milliseconds in each, so that a new screen shows whole and no turn stalls; the window meanwhile shows the last
    /// frame. The first frame is drawn at once.
    bool Ready(const engine::DrawList& frame) {
        if (!presented_)
            return true;
        const auto now = Clock::now();
        if (!waitingSince_)
            waitingSince_ = now;
        const bool whole = canvas_.Prepare(frame, now + PreparingTime);
        const auto done = Clock::now();
        return (whole && done - now < DrawnAfterPreparing) || done - *waitingSince_ >= LongestWait;
    }

    void Dispatch(const SDL_Event& event, engine::Input& input) {
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.Press(ToCanvas(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.Release(ToCanvas(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: input.Drag(ToCanvas(event.motion.x, event.motion.y)); break;
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
        case SDL_KEYDOWN: HandleKey(event.key.keysym, input); break;
        case SDL_WINDOWEVENT:
            exposed_ = true;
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
    engine::DrawList shown_;
    bool exposed_ = true;
    bool settled_ = false;
    bool presented_ = false;
    Counts done_;
    /// Since when the frame to be drawn has been made ready.
    std::optional<Clock::time_point> waitingSince_;
};

Window::Window(const std::string& title, const engine::Sprite* icon) : impl_(std::make_unique<Impl>(title, icon)) {}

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

Window::Counts Window::Done() const {
    return impl_->Done();
}

} // namespace platform

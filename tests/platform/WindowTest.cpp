/*
 * Drives a real Window through SDL's event queue and checks what becomes of taps, keys and redraws
 * while frames are drawn, held back or resized. A test pushes synthetic events, HandleEvents
 * passes them through the Input to the scene, and Present offers the next frame. Results show in
 * the notes left by the bound button, in the text of the input and in the window's statistics. The
 * order of calls matters, since a tap is judged by what was presented before HandleEvents takes
 * it.
 */
#include "platform/Window.h"

#include "engine/Bindings.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "platform/Sdl.h"
#include "support/Eventually.h"
#include "support/Player.h"

#include <SDL_image.h>
#include <cstring>
#include <fstream>
#include <gmock/gmock.h>
#include <unistd.h>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::chrono_literals;

/// The real window on SDL's display in memory, on a clock that the test moves, with a scene of two halves: a button
/// above and a text input below.
class WindowOnItsOwn : public testing::Test {
public:
    // Called by the button's on="Note(tapped)" and also by the scene's fault handler, so a fault
    // of the scene shows up as an unexpected entry in the list that the tests compare.
    void Note(std::string_view what) { calls.emplace_back(what); }

protected:
    WindowOnItsOwn() {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "test.xml") << R"xml(<scene in='All'>
            <button name="Above" y="480" w="1080" h="960" on="Note(tapped)"/>
            <input name="Below" y="-480" w="1080" h="960" limit="20"><label/></input>
            </scene>)xml";
        bindings.Bind("Note", *this, &WindowOnItsOwn::Note);
        engine::LoadScene(scene, folder, bindings);
        // SDL finds windows by number and returns null for an id that has no window, so the search
        // takes the first id below 100 that still belongs to one.
        for (Uint32 id = 1; id < 100 && !sdl; ++id)
            sdl = SDL_GetWindowFromID(id);
        SDL_GetWindowSize(sdl, &width, &height);
        // Gives each test a first screen, against which a later frame counts as the same or as
        // new.
        window.Present(plain);
    }
    ~WindowOnItsOwn() override { std::filesystem::remove_all(folder); }

    // Lays a 960 by 960 picture over a copy of the plain frame, so that a page differs from the
    // plain screen and needs a picture made before it can be drawn whole.
    static engine::DrawList WithPage(std::string_view name) {
        const engine::Sprite* page = engine::Find(ombrekin::test::GameAssets().Set("StorySprite"), name);
        engine::DrawList frame = plain;
        frame.push_back({.Draws = engine::DrawCommand::Kind::Picture, .Size = {960, 960}, .Picture = page});
        return frame;
    }

    // SDL_PushEvent returns 1 only when the event was queued, so an event that a filter swallowed
    // fails here as well as an error.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    // SDL counts y downwards, so a quarter of the height lies in the button's half and three
    // quarters in the input's. The size is the one read at the start: after growth by half, height
    // / 4 is a sixth of the new height and still hits the button.
    void Button(Uint32 type, bool above) {
        SDL_Event event{.type = type};
        event.button = {
            .type = type, .button = SDL_BUTTON_LEFT, .x = width / 2, .y = above ? height / 4 : height * 3 / 4};
        Push(event);
    }
    // Queues two events, which is why one dropped tap adds 2 to PointerEventsDropped.
    void Tap(bool above) {
        Button(SDL_MOUSEBUTTONDOWN, above);
        Button(SDL_MOUSEBUTTONUP, above);
    }
    void Type(const char* text) {
        SDL_Event event{.type = SDL_TEXTINPUT};
        std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
        Push(event);
    }
    void WindowEvent(SDL_WindowEventID what) {
        SDL_Event event{.type = SDL_WINDOWEVENT};
        event.window.event = what;
        Push(event);
    }
    // A failed ASSERT leaves only this helper, and the calling test goes on with the failure
    // recorded.
    void HandleEvents() { ASSERT_TRUE(window.HandleEvents(input)); }
    const std::string& Typed() { return scene.GetRegistry("All").Find("Below").Text(); }
    std::int64_t Drawn() const { return window.Statistics().FramesDrawn; }
    /// Presents the frame until it has been drawn, as the pool finishes its pictures.
    void PresentUntilDrawn(const engine::DrawList& frame) {
        // Counts from the moment of the call, so frames drawn earlier do not end the wait.
        const std::int64_t before = Drawn();
        ASSERT_TRUE(ombrekin::test::Eventually([&] {
            window.Present(frame);
            return Drawn() > before;
        }));
    }

    static inline const engine::DrawList plain{{.Size = {1080, 1920}, .Color = {40, 30, 60, 255}}};
    // The process id keeps test processes that run side by side out of each other's folder.
    const std::filesystem::path folder = testing::TempDir() + "ombrekin-window-" + std::to_string(getpid());
    std::vector<std::string> calls;
    engine::Assets assets;
    engine::Bindings bindings;
    engine::Scene scene{assets, [this](const std::string& fault) { Note(fault); }};
    engine::Input input{scene};
    // Stands still unless a test moves it, so no hold runs out by itself however long the real
    // work takes.
    Window::Clock::time_point now;
    /// SDL's own renderer, drawing into the window's memory, which loads no graphics library.
    const bool offscreen = SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1) == 0 &&
                           SDL_setenv("SDL_RENDER_DRIVER", "software", 1) == 0 &&
                           SDL_setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1) == 0;
    // Members are initialised in the order they are declared, so the environment variables above
    // are set before the window is built. Moving this line above them would let SDL choose its
    // drivers without them.
    Window window{"Ombrekin", nullptr, [this] { return now; }};
    SDL_Window* sdl = nullptr;
    int width = 0;
    int height = 0;
};

TEST_F(WindowOnItsOwn, WhileANewScreenIsHeldBackTapsAreDroppedAndKeysWaitUntilItIsShown) {
    // Puts the keyboard focus on the input, so that the text typed later has somewhere to go.
    Tap(false);
    HandleEvents();
    ASSERT_TRUE(input.WantsKeyboard());

    // The tap that opens a screen whose large picture is still being made, and a quick second tap and keys after it.
    const engine::DrawList opened = WithPage("Eclipse");
    window.Present(opened);
    EXPECT_EQ(window.Statistics().FramesHeldBack, 1);
    Tap(true);
    Type("Os");
    Type("ric");
    HandleEvents();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(Typed(), "");
    // The press and the release of one tap; the two text events are kept and do not count here.
    EXPECT_EQ(window.Statistics().PointerEventsDropped, 2);

    PresentUntilDrawn(opened);
    // Nothing new has been pushed, so the text that appears is what waited while the screen was
    // held back.
    HandleEvents();
    EXPECT_EQ(Typed(), "Osric") << "in the order typed";
    Tap(true);
    HandleEvents();
    EXPECT_THAT(calls, ElementsAre("tapped"));
    // Two taps of two events each reached the scene, the first and the last; the dropped one is
    // counted apart.
    EXPECT_EQ(window.Statistics().PointerEvents, 4);
}

TEST_F(WindowOnItsOwn, ASecondTapInTheTurnOfOneThatChangedTheScreenIsDropped) {
    // The page's picture has been made, so the screen that the first tap opens is drawn whole at once.
    const engine::DrawList opened = WithPage("Eclipse");
    PresentUntilDrawn(opened);
    // Returns to the plain screen, so that the page is a change of screen again although its
    // picture is ready.
    PresentUntilDrawn(plain);
    Tap(true);
    Tap(true);
    // Only the first tap acts in this turn. The second stays queued until the next frame shows
    // whether the screen has changed.
    HandleEvents();
    EXPECT_THAT(calls, ElementsAre("tapped"));

    const std::int64_t drawn = Drawn();
    window.Present(opened);
    ASSERT_EQ(Drawn(), drawn + 1);
    HandleEvents();
    EXPECT_THAT(calls, ElementsAre("tapped")) << "the second tap was aimed at the screen that the first one left";
    EXPECT_EQ(window.Statistics().PointerEventsDropped, 2);
    Tap(true);
    HandleEvents();
    EXPECT_THAT(calls, ElementsAre("tapped", "tapped")) << "the new screen is shown";
}

TEST_F(WindowOnItsOwn, ASecondTapAfterOneThatLeftTheScreenAsItWasActsInTheNextTurn) {
    Tap(true);
    Tap(true);
    HandleEvents();
    EXPECT_THAT(calls, ElementsAre("tapped"));
    // The same frame again means that the first tap changed nothing, so the waiting tap still has
    // the target it was aimed at.
    window.Present(plain);
    HandleEvents();
    EXPECT_THAT(calls, ElementsAre("tapped", "tapped"));
    EXPECT_EQ(window.Statistics().PointerEventsDropped, 0);
}

TEST_F(WindowOnItsOwn, AScreenHeldTooLongIsShownAndThenTakesTaps) {
    const engine::DrawList opened = WithPage("Years");
    window.Present(opened);
    now += 100ms;
    window.Present(WithPage("Present"));
    now += 400ms;
    // By now 500 ms have passed since the first frame was held back, and 400 ms since the scene
    // moved on to another page.
    window.Present(WithPage("Present"));
    Tap(true);
    HandleEvents();
    EXPECT_THAT(calls, ElementsAre("tapped"));
}

TEST_F(WindowOnItsOwn, OnlyAnExposeOrAResizeDrawsTheShownFrameAgain) {
    window.Present(plain);
    const std::int64_t drawn = Drawn();
    // None of these events alters what the window shows, so an equal frame is not drawn again
    // after them.
    for (const auto what :
         {SDL_WINDOWEVENT_ENTER, SDL_WINDOWEVENT_LEAVE, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MOVED}) {
        WindowEvent(what);
        HandleEvents();
        window.Present(plain);
        EXPECT_TRUE(window.Settled());
    }
    EXPECT_EQ(Drawn(), drawn);
    WindowEvent(SDL_WINDOWEVENT_EXPOSED);
    HandleEvents();
    window.Present(plain);
    EXPECT_EQ(Drawn(), drawn + 1);

    // A new size is cleared in the turn after it and drawn in the next.
    WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    HandleEvents();
    window.Present(plain);
    EXPECT_EQ(Drawn(), drawn + 1);
    // Between the clearing and the drawing the window still owes a frame, so it must not report
    // itself settled.
    EXPECT_FALSE(window.Settled());
    window.Present(plain);
    EXPECT_EQ(Drawn(), drawn + 2);
    window.Present(plain);
    EXPECT_EQ(Drawn(), drawn + 2);
    EXPECT_TRUE(window.Settled());
}

TEST_F(WindowOnItsOwn, WhileTheSizeKeepsChangingEveryOtherTurnDraws) {
    window.Present(plain);
    const std::int64_t drawn = Drawn();
    // Clearing and drawing take turns even though each turn brings a new size, so six turns draw
    // three frames and a long drag does not leave the window empty.
    for (int turn = 0; turn < 6; ++turn) {
        WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
        HandleEvents();
        window.Present(plain);
    }
    EXPECT_EQ(Drawn(), drawn + 3);
}

TEST_F(WindowOnItsOwn, ANewScreenInTheTurnOfAResizeIsHeldBackAtOnce) {
    WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    HandleEvents();
    window.Present(WithPage("Eclipse"));
    EXPECT_EQ(window.Statistics().FramesHeldBack, 1);
    // The resize must not hide that a new screen is pending, so this tap is dropped as it would be
    // without one.
    Tap(true);
    HandleEvents();
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(WindowOnItsOwn, AResizeWhileANewScreenIsMadeRedrawsTheShownOneAndThenShowsTheScreenWhole) {
    const engine::DrawList opened = WithPage("Eclipse");
    window.Present(opened);
    ASSERT_EQ(window.Statistics().FramesHeldBack, 1);
    const std::int64_t drawn = Drawn();

    // The page's picture is on its way at the old size when the window grows.
    SDL_SetWindowSize(sdl, width * 3 / 2, height * 3 / 2);
    Tap(true);
    HandleEvents();
    EXPECT_THAT(calls, IsEmpty());
    window.Present(opened);
    EXPECT_EQ(Drawn(), drawn + 1) << "the turn of the resize draws at the new size, the page or what was shown";

    ASSERT_TRUE(ombrekin::test::Eventually([&] {
        window.Present(opened);
        return window.Settled();
    }));
    EXPECT_EQ(window.Statistics().FramesDrawnMissingPictures, 0);
    const std::string shot = (folder / "shot.png").string();
    window.SavePng(shot);
    // Reads the picture back from disk, so the size checked is that of the pixels saved and not a
    // number kept by the window.
    const Surface saved(IMG_Load(shot.c_str()));
    ASSERT_TRUE(saved) << IMG_GetError();
    EXPECT_NEAR(saved->w, width * 3 / 2, 1) << "drawn at the new size";
    Tap(true);
    HandleEvents();
    EXPECT_THAT(calls, ElementsAre("tapped")) << "the page is shown";
}

TEST_F(WindowOnItsOwn, AScreenGivenUpInTheTurnOfAResizeLeavesTapsToTheOneShown) {
    window.Present(WithPage("Eclipse"));
    ASSERT_EQ(window.Statistics().FramesHeldBack, 1);
    WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    HandleEvents();
    const std::int64_t drawn = Drawn();
    // Presenting the old screen again gives up the page that was held back, so taps count at once,
    // even before the new size has been drawn.
    window.Present(plain);
    EXPECT_EQ(Drawn(), drawn) << "the new size is only cleared";
    Tap(true);
    HandleEvents();
    EXPECT_THAT(calls, ElementsAre("tapped"));
}

} // namespace
} // namespace platform

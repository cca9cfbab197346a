#pragma once

namespace platform {

/// What the window's output needs, and so what a turn that presents a frame does with it. The window draws only when
/// its frame changes or the output asks for it. After an expose it draws the shown frame again, with what there is.
/// After a change of size it first clears the new size, a turn ahead of drawing on it, so that the renderer takes its
/// new memory while the game waits for the next turn; a newer frame is never put off for that, and goes to the
/// FrameGate at once, so that from that turn on no tap reaches a screen that isn't shown.
class WindowOutput {
public:
    enum class State {
        /// Nothing has been drawn yet.
        Blank,
        /// It shows the frame drawn last.
        Drawn,
        /// It must be drawn again.
        Exposed,
        /// It has a new size, neither cleared nor drawn on.
        Resized,
        /// Its new size was cleared in the last turn, and is drawn on in this one even if it has changed again.
        Cleared,
    };
    enum class Event { Exposed, Resized };
    enum class Step {
        /// The first frame is made in full and drawn: it stays up, alone, while the rest of the game is made ready.
        First,
        /// The new size is cleared and nothing shown (see Canvas::ClearAhead).
        ClearAhead,
        /// The shown frame is drawn again at once with what there is, which waits for nothing.
        Redraw,
        /// What the shown frame still lacks is made, and the frame drawn again if that brought what it waited for
        /// (see Completes).
        Complete,
        /// Nothing: the shown frame is drawn as it will stay.
        Rest,
        /// The newer frame goes to the gate; while it is held back the output goes on showing the last frame.
        Offer,
        /// The same, and while it is held back the last frame is drawn again.
        OfferElseRedraw,
    };

    /// The rule: what a turn does, given what the output needs, whether the frame asked for is newer than the one shown
    /// and whether the one shown, as last drawn, still waits for something (see Canvas::Waiting).
    static Step StepFor(State state, bool newer, bool waiting);
    static State After(State state, Event event);
    /// What the output needs once the step is done, whatever the gate decided.
    static State After(Step step) { return step == Step::ClearAhead ? State::Cleared : State::Drawn; }
    /// Whether completing the shown frame draws it again. What was made at another scale is replaced once all of it
    /// has been made again, so that a resize costs one drawing more; a picture that was missing is drawn as it comes.
    static bool Completes(bool ready, bool missedPictures, bool madeSome) {
        return ready || (missedPictures && madeSome);
    }

    void Note(Event event) { state_ = After(state_, event); }
    /// The step of this turn; the output is then taken to need what it does after it.
    Step Present(bool newer, bool waiting);

private:
    State state_ = State::Blank;
};

} // namespace platform

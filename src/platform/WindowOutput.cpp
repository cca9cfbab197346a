/*
 * Chooses each turn's step from the output's state, which events change between turns and the
 * chosen step then resets.
 */
#include "platform/WindowOutput.h"

namespace platform {

WindowOutput::Step WindowOutput::StepFor(State state, bool newer, bool waiting) {
    if (state == State::Blank)
        return Step::First;
    // Tested before the switch, so a newer frame on a resized output skips ClearAhead altogether.
    if (newer)
        return state == State::Drawn ? Step::Offer : Step::OfferElseRedraw;
    switch (state) {
    case State::Resized: return Step::ClearAhead;
    case State::Exposed:
    case State::Cleared: return Step::Redraw;
    case State::Blank:
    case State::Drawn: break;
    }
    return waiting ? Step::Complete : Step::Rest;
}

WindowOutput::State WindowOutput::After(State state, Event event) {
    // Nothing drawn yet, or a new size already cleared: the next turn draws anyway.
    if (state == State::Blank || state == State::Cleared)
        return state;
    if (event == Event::Resized)
        return State::Resized;
    // Resized outlasts a later expose, which therefore doesn't cancel the clearing.
    return state == State::Drawn ? State::Exposed : state;
}

WindowOutput::Step WindowOutput::Present(bool newer, bool waiting) {
    const Step step = StepFor(state_, newer, waiting);
    // ClearAhead leaves Cleared here, so the next turn draws, with or without a newer frame.
    state_ = After(step);
    return step;
}

} // namespace platform

/*
 * Checks how a window decides, turn by turn, whether to draw. Three tables try the static rules by
 * themselves: the step for a state, the state after a step or an event, and when a shown frame is
 * completed. The last case runs them together on one object, where Note records an event and the
 * next Present returns the step and moves the state on.
 */
#include "platform/WindowOutput.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using State = WindowOutput::State;
using Step = WindowOutput::Step;
using Event = WindowOutput::Event;
using testing::ElementsAre;

TEST(WindowOutput, ATurnDrawsOnlyWhatIsNewOrWhatTheOutputAsksFor) {
    const struct {
        State Before;
        bool Newer;
        bool Waiting;
        Step Does;
        State After;
    } cases[] = {
        {State::Blank, false, false, Step::First, State::Drawn},
        {State::Blank, true, true, Step::First, State::Drawn},
        {State::Drawn, false, false, Step::Rest, State::Drawn},
        {State::Drawn, false, true, Step::Complete, State::Drawn},
        {State::Drawn, true, true, Step::Offer, State::Drawn},
        {State::Exposed, false, false, Step::Redraw, State::Drawn},
        {State::Exposed, true, false, Step::OfferElseRedraw, State::Drawn},
        {State::Resized, false, true, Step::ClearAhead, State::Cleared},
        {State::Resized, true, false, Step::OfferElseRedraw, State::Drawn},
        {State::Cleared, false, false, Step::Redraw, State::Drawn},
        {State::Cleared, true, true, Step::OfferElseRedraw, State::Drawn},
    };
    // The next state depends on the step alone. ClearAhead leads to Cleared and every other step
    // in the table to Drawn, so a resize without a newer frame takes two turns, one to clear and
    // one to draw.
    for (const auto& turn : cases) {
        const Step step = WindowOutput::StepFor(turn.Before, turn.Newer, turn.Waiting);
        EXPECT_EQ(step, turn.Does) << static_cast<int>(turn.Before) << " " << turn.Newer << " " << turn.Waiting;
        EXPECT_EQ(WindowOutput::After(step), turn.After) << static_cast<int>(step);
    }
}

// Cleared stays Cleared whatever comes. If another resize took it back to Resized, a window being
// dragged would be cleared turn after turn and not drawn.
TEST(WindowOutput, AResizeOutweighsAnExposeUntilItsSizeIsCleared) {
    const struct {
        State Before;
        Event Came;
        State After;
    } cases[] = {
        {State::Blank, Event::Resized, State::Blank},     {State::Drawn, Event::Exposed, State::Exposed},
        {State::Drawn, Event::Resized, State::Resized},   {State::Exposed, Event::Resized, State::Resized},
        {State::Resized, Event::Exposed, State::Resized}, {State::Cleared, Event::Resized, State::Cleared},
        {State::Cleared, Event::Exposed, State::Cleared},
    };
    for (const auto& event : cases)
        EXPECT_EQ(WindowOutput::After(event.Before, event.Came), event.After)
            << static_cast<int>(event.Before) << " " << static_cast<int>(event.Came);
}

// A frame that is ready is drawn even if nothing was made this turn. One that is not ready needs
// both a picture missing from what is shown and something newly made; either alone draws nothing.
TEST(WindowOutput, CompletingTheShownFrameDrawsItOnceAllIsMadeOrAsAMissingPictureComes) {
    const struct {
        bool Ready;
        bool Missed;
        bool MadeSome;
        bool Draws;
    } cases[] = {
        {true, false, false, true}, {true, false, true, true},   {false, false, true, false},
        {false, true, true, true},  {false, true, false, false}, {false, false, false, false},
    };
    for (const auto& turn : cases)
        EXPECT_EQ(WindowOutput::Completes(turn.Ready, turn.Missed, turn.MadeSome), turn.Draws)
            << turn.Ready << " " << turn.Missed << " " << turn.MadeSome;
}

TEST(WindowOutput, WhileTheSizeKeepsChangingEveryOtherTurnDrawsAndANewerFrameIsNeverPutOff) {
    WindowOutput output;
    std::vector<Step> steps{output.Present(false, false)};
    // The first resize takes Drawn to Resized, which is cleared. The second finds Cleared and
    // leaves it so, and the turn redraws. The four turns are thus two such pairs, ending in Drawn.
    for (int turn = 0; turn < 4; ++turn) {
        output.Note(Event::Resized);
        steps.push_back(output.Present(false, true));
    }
    steps.push_back(output.Present(false, false));
    output.Note(Event::Resized);
    // A newer frame skips the clearing turn: Resized goes straight to OfferElseRedraw and on to
    // Drawn, so the last turn has nothing to do.
    steps.push_back(output.Present(true, false));
    steps.push_back(output.Present(false, false));
    EXPECT_THAT(steps, ElementsAre(Step::First, Step::ClearAhead, Step::Redraw, Step::ClearAhead, Step::Redraw,
                                   Step::Rest, Step::OfferElseRedraw, Step::Rest));
}

} // namespace
} // namespace platform

#include "platform/FrameGate.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace std::chrono_literals;
using Clock = FrameGate::Clock;

TEST(FrameGate, DrawsAWholeFrameMadeQuicklyOrAnyFrameThatHasWaitedTooLong) {
    const struct {
        bool Whole;
        Clock::duration Making;
        Clock::duration Waited;
        bool Draws;
    } cases[] = {
        {true, 0ms, 0ms, true},   {true, 2ms, 390ms, true},   {true, 3ms, 0ms, false},   {true, 8ms, 200ms, false},
        {false, 0ms, 0ms, false}, {false, 1ms, 399ms, false}, {false, 8ms, 400ms, true}, {true, 20ms, 400ms, true},
    };
    for (const auto& turn : cases)
        EXPECT_EQ(FrameGate::Draws(turn.Whole, turn.Making, turn.Waited), turn.Draws)
            << turn.Whole << " " << turn.Making.count() << " " << turn.Waited.count();
}

/// One turn of the window a frame of 16 ms, on a clock that the test moves.
class GateOverTurns : public testing::Test {
protected:
    bool Offer(bool whole, Clock::duration making = 1ms) {
        now += 16ms;
        return gate.Offer(now, whole, making);
    }
    void Unchanged(bool whole) {
        now += 16ms;
        gate.Unchanged(whole);
    }
    /// How many turns a frame that lacks something is held back before it is drawn.
    int TurnsHeld() {
        int held = 0;
        for (; !Offer(false); ++held) {
        }
        return held;
    }

    /// The turns of 16 ms before 0.4 s have passed.
    static constexpr int TurnsInAWait = 25;

    FrameGate gate;
    Clock::time_point now;
};

TEST_F(GateOverTurns, HoldsANewScreenWhileItIsMadeAndDrawsItWhole) {
    EXPECT_FALSE(Offer(false));
    EXPECT_TRUE(gate.Holding());
    EXPECT_FALSE(Offer(true, 5ms)) << "drawn in the turn after a long one";
    EXPECT_TRUE(Offer(true));
    EXPECT_FALSE(gate.Holding());
}

TEST_F(GateOverTurns, TheWaitStartsAfreshWhenAHeldFrameIsGivenUpForTheOneShown) {
    for (int turn = 0; turn < 20; ++turn)
        EXPECT_FALSE(Offer(false));
    Unchanged(true);
    EXPECT_FALSE(gate.Holding());
    for (int turn = 0; turn < 60; ++turn)
        Unchanged(true);
    EXPECT_EQ(TurnsHeld(), TurnsInAWait) << "the next new screen gets its 0.4 s";
}

TEST_F(GateOverTurns, AfterAForcedDrawAMovingScreenGoesOnMovingUntilAWholeFrameIsDrawn) {
    EXPECT_EQ(TurnsHeld(), TurnsInAWait);
    for (int turn = 0; turn < 30; ++turn)
        EXPECT_TRUE(Offer(false)) << "turn " << turn;
    EXPECT_FALSE(gate.Holding());

    // A still screen that is shown without a picture goes on waiting for it.
    Unchanged(false);
    EXPECT_TRUE(Offer(false));
    EXPECT_TRUE(Offer(true));
    EXPECT_EQ(TurnsHeld(), TurnsInAWait) << "once whole, a new screen is held back again";
}

} // namespace
} // namespace platform

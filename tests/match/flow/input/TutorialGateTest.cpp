/*
 * Checks which swipes and double taps a tutorial step lets through. Each case sets up one step and
 * asks the gate the same six questions, so a row of the table is the full answer for that step.
 * The gate is called through static functions that get the step passed in, so no board or level is
 * needed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "match/flow/input/TutorialGate.h"
#include "tests/match/flow/input/TouchRecorders.h"
#include "tests/core/logging/LoggingTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::Common::PositionInfo;

class TutorialGateTest : public Testing::LoggingTest {};

TEST_F(TutorialGateTest, AForcedStepLetsOnlyItsMoveThrough) {
    // `swipeBack` starts at (2, 3) and goes down to the hint cell. It swaps the same two cells as
    // the forced swipe up, so both are allowed together.
    struct Case {
        const char* name;
        std::optional<PositionInfo> hint;
        std::optional<std::string> direction;
        bool swipeFromHint, swipeBack, otherSwipe, wrongWayFromHint, doubleTapOnHint, otherDoubleTap;
    };
    // The hint cell is (2, 2); the other swipe is from (2, 3) up, the other double tap on (1, 1).
    const Case cases[] = {
        {"no step", std::nullopt, "up", true, true, true, true, true, true},
        {"a forced swap up", PositionInfo{2, 2}, "up", true, true, false, false, false, false},
        {"letters in either case", PositionInfo{2, 2}, "Up", true, true, false, false, false, false},
        {"a forced cell only", PositionInfo{2, 2}, std::nullopt, false, false, false, false, true, false},
        {"no direction name", PositionInfo{2, 2}, "1", false, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::ForcedStep step;
        step.hint = c.hint;
        step.direction = c.direction;
        EXPECT_EQ(TutorialGate::AllowsSwipe(step, {2, 2}, Direction::UP), c.swipeFromHint);
        EXPECT_EQ(TutorialGate::AllowsSwipe(step, {2, 3}, Direction::DOWN), c.swipeBack);
        EXPECT_EQ(TutorialGate::AllowsSwipe(step, {2, 3}, Direction::UP), c.otherSwipe);
        EXPECT_EQ(TutorialGate::AllowsSwipe(step, {2, 2}, Direction::RIGHT), c.wrongWayFromHint);
        EXPECT_EQ(TutorialGate::AllowsDoubleTap(step, {2, 2}), c.doubleTapOnHint);
        EXPECT_EQ(TutorialGate::AllowsDoubleTap(step, {1, 1}), c.otherDoubleTap);
    }
    // Each of the six questions in the last case reads the bad direction and logs it once, even
    // those about other cells. The step then acts like one without a direction.
    EXPECT_EQ(ErrorsLogged("forced_hint_direction '1' is no direction"), 6u);
}

}  // namespace

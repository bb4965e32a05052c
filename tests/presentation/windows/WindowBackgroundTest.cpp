/*
 * Checks how the dimming background fades, reading the alpha of its CanvasGroup and the active
 * flag of its object, which turns false once a hide is complete. Results are read either right
 * after a call or after running frames.
 */
#include "presentation/windows/WindowBackground.h"

#include <gtest/gtest.h>

#include "tests/presentation/windows/WindowFixture.h"

namespace Testing {
namespace {

class WindowBackgroundTest : public WindowTest {
protected:
    WindowBackground& Background() { return *Manager().Background(); }
    float Alpha() { return Background().Object().GetComponent<Engine::CanvasGroup>()->Alpha(); }
};

TEST_F(WindowBackgroundTest, AForcedHideOfAShownBackgroundStillFades) {
    Background().Show(true);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    Background().Hide(true);
    RunUntil([] { return false; }, 0.1);
    EXPECT_FLOAT_EQ(Alpha(), 1);  // the wait
    const double start = Engine::Time::TimeSinceStart();
    const double end = RunUntil([&] { return !Background().Object().ActiveSelf(); });
    // The clock starts after the 0.1 s wait, in which the alpha stayed at 1, so 0.55 s covers the
    // rest of the hide, give or take two frames.
    EXPECT_NEAR(end - start, 0.55, 2 * kFrame);
}

TEST_F(WindowBackgroundTest, AHiddenBackgroundIsDeactivatedAtOnceByAForcedHide) {
    Background().Show(false);
    Background().Resetup();
    EXPECT_FALSE(Background().Object().ActiveSelf());
    Background().Show(true);
    Background().Show(false);
    // No frame runs after the second Show, so this holds only if that call does not restart the
    // fade.
    EXPECT_TRUE(Background().IsShown());
}

TEST_F(WindowBackgroundTest, AShowThatInterruptsAHideCompletesItFirstAndFadesInFromZero) {
    Background().Show(true);
    Background().Hide(false);
    Frames(3);
    Background().Show(false);
    EXPECT_TRUE(Background().Object().ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(), 0);
    RunUntil([&] { return Background().IsShown(); });
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

}  // namespace
}  // namespace Testing

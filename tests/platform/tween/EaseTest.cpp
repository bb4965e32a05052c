/*
 * Pins the easing curves at both ends, at hand-picked times between them and at times outside 0 to
 * 1.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

namespace {

using Engine::Ease;

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
    // Walks the enum by number, so a curve placed outside Default to OutCirc would go unchecked.
    for (int e = static_cast<int>(Ease::Default); e <= static_cast<int>(Ease::OutCirc); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(Engine::Evaluate(static_cast<Ease>(e), 0), 0, 1e-6);
        EXPECT_NEAR(Engine::Evaluate(static_cast<Ease>(e), 1), 1, 1e-6);
    }
}

TEST(EaseTest, CurvesAtSampleTimes) {
    struct Case {
        Ease ease;
        float t;
        float value;
    };
    // For instance, InOutCubic at 0.25 gives 4 * 0.25^3 = 0.0625, and at 0.75 the mirrored 1 -
    // 0.0625 = 0.9375.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::Default, 0.5f, 0.75f},      {Ease::InSine, 0.5f, 0.292893f},
        {Ease::OutSine, 0.5f, 0.707107f}, {Ease::InOutSine, 0.25f, 0.146447f}, {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f}, {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InOutBounce, 0.25f, 0.1171875f}, {Ease::InCirc, 0.5f, 0.133975f}, {Ease::OutCirc, 0.5f, 0.866025f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Engine::Evaluate(c.ease, c.t), c.value, 1e-5);
    }
}

TEST(EaseTest, TimesOutsideTheTweenAreHeldAtItsEnds) {
    // OutBack overshoots 1 on its way, so exact end values show that the time is clamped before
    // the curve is applied.
    EXPECT_EQ(Engine::Evaluate(Ease::OutBack, -0.5f), 0);
    EXPECT_EQ(Engine::Evaluate(Ease::OutBack, 1.5f), 1);
}

}  // namespace

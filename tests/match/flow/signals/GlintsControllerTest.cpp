/*
 * Steps a glints controller by hand in fixed slices of time and counts how often each glint is
 * told to show itself. Glints come from a helper that never registers them, yet they shine, so
 * creating the component is enough. Init has to set the interval before time is fed in through
 * Update.
 */
#include "match/flow/signals/GlintsController.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

using Tovask::Helpers::GlintActivator;
using Velmoran::Game::Match::GlintsController;

class CountingGlint final : public GlintActivator {
public:
    void ShowGlint() override { ++shown; }
    int shown = 0;
};

class GlintsControllerTest : public Testing::EngineTest {
protected:
    CountingGlint& Glint() { return Engine::GameObject::Create("glint")->AddComponent<CountingGlint>(); }
    // `seconds` of frames of 1/8 s, which add up exactly.
    void Idle(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 8); ++i) glints.Update(0.125f);
    }

    bool interrupted = false;
    // The lambda reads the fixture's flag anew at each call, so a test can flip it between two
    // Idle calls.
    GlintsController glints{[this] { return interrupted; }};
};

TEST_F(GlintsControllerTest, EveryGlintShinesAfterEachIntervalOfIdleTimeAndAnInterruptionRestartsIt) {
    glints.Init(5.0f);
    CountingGlint& one = Glint();
    CountingGlint& two = Glint();
    glints.Register(one);  // again: still once

    Idle(4.875f);
    EXPECT_EQ(one.shown, 0);
    Idle(0.125f);
    EXPECT_EQ(one.shown, 1);
    EXPECT_EQ(two.shown, 1);

    // These 3 s are lost to the interruption. Had they been kept, the glint would shine 2 s into
    // the next idle stretch instead of after a full 5 s.
    Idle(3.0f);
    interrupted = true;
    Idle(1.0f);
    interrupted = false;
    Idle(4.875f);
    EXPECT_EQ(one.shown, 1);
    Idle(0.125f);
    EXPECT_EQ(one.shown, 2);
}

TEST_F(GlintsControllerTest, ADisabledOrDestroyedGlintNoLongerShinesAndARepeatOfZeroShowsNone) {
    glints.Init(5.0f);
    CountingGlint& kept = Glint();
    CountingGlint& disabled = Glint();
    disabled.SetEnabled(false);
    Engine::Destroy(Glint().Object());
    Frames(1);

    Idle(5.0f);
    EXPECT_EQ(kept.shown, 1);
    EXPECT_EQ(disabled.shown, 0);

    GlintsController off{[] { return false; }};
    off.Init(0.0f);
    CountingGlint& glint = Glint();
    // 1000 steps of 1/8 s make 125 s, room for 25 shows at an interval of 5 s.
    for (int i = 0; i < 1000; ++i) off.Update(0.125f);
    EXPECT_EQ(glint.shown, 0);
    EXPECT_FALSE(off.IsEnabled());
}

}  // namespace

/*
 * Steps a FakeProgress that shares an object with a Slider and checks its value after a known
 * number of frames, with and without a finish.
 */
#include "app/scenes/FakeProgress.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/ui/Slider.h"
#include "tests/support/EngineTest.h"

namespace AppTesting {
namespace {

using Velmoran::UI::FakeProgress;

class FakeProgressTest : public Testing::EngineTest {
protected:
    FakeProgressTest() {
        auto object = Engine::GameObject::Create("Progress");
        // The slider is added first, so it is already on the object when FakeProgress arrives.
        slider = &object->AddComponent<Engine::Slider>();
        progress = &object->AddComponent<FakeProgress>();
    }
    Engine::Slider* slider = nullptr;
    FakeProgress* progress = nullptr;
};

TEST_F(FakeProgressTest, WithoutAFinishItCreepsQuicklyToSevenTenthsThenATwentiethAsFast) {
    progress->StartLoad();
    Frames(43);  // the first step adds nothing, then 42 frames of 1/60 s
    // 42 frames are 42/60 = 0.7 s, so the fast phase gains about 1 per second.
    EXPECT_NEAR(progress->Value(), 0.7f, 0.02f);
    Frames(60 * 3);
    // Three more seconds at a twentieth of that speed add 3/20 = 0.15, which gives about 0.85.
    EXPECT_NEAR(progress->Value(), 0.7f + 3.0f / 20, 0.03f);
    EXPECT_LT(progress->Value(), 1.0f);
}

TEST_F(FakeProgressTest, AFinishedLoadReachesTheEndAndStaysThere) {
    progress->StartLoad();
    // Ten frames leave the value near 0.15, so the finish has most of the way to cover.
    Frames(10);
    progress->FinishLoad();
    Frames(120);
    EXPECT_FLOAT_EQ(progress->Value(), 1.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
}

}  // namespace
}  // namespace AppTesting

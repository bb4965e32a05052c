/*
 * Queues finger, mouse, wheel and key events, runs frames, and reads back what the input state
 * reports. Queued events take effect in the next frame, so a test queues first, then calls Frames,
 * then checks. States such as Began, button down and the wheel's delta last for one frame, while a
 * held touch, button or key carries on.
 */
#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/InputSource.h"
#include "tests/support/EngineTest.h"

namespace {

namespace Input = Engine::Input;
using Engine::PointerEvent;
using Engine::TouchPhase;
using Kind = PointerEvent::Kind;

class PointerInputTest : public Testing::EngineTest {
protected:
    // The multi-touch setting outlives a test, so it is put back to off for the next one.
    ~PointerInputTest() override { Input::SetMultiTouchEnabled(false); }
    // The last field tells a mouse from a finger; the mouse helper sets it and uses id 0.
    void Finger(Kind kind, int id, Engine::Vec2 at) { Input::QueuePointerEvent({kind, id, at, false}); }
    void Mouse(Kind kind, Engine::Vec2 at) { Input::QueuePointerEvent({kind, 0, at, true}); }
};

TEST_F(PointerInputTest, ATouchBeginsMovesStaysAndEnds) {
    Finger(Kind::Down, 3, {10, 20});
    // The event is still in the queue, as no frame has run.
    EXPECT_EQ(Input::TouchCount(), 0);
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::Touches()[0].fingerId, 3);
    EXPECT_TRUE(Input::AnyKeyDown());
    Finger(Kind::Move, 3, {15, 20});
    Frames(1);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(Input::Touches()[0].deltaPosition, (Engine::Vec2{5, 0}));
    EXPECT_FALSE(Input::AnyKeyDown());
    EXPECT_TRUE(Input::AnyKey());
    // With no event in this frame, the touch stays listed but turns from Moved to Stationary.
    Frames(1);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
    Finger(Kind::Up, 3, {15, 20});
    Frames(1);
    // A lifted finger is still listed for the frame in which it ends and is gone in the one after.
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::AnyKey());
}

TEST_F(PointerInputTest, ASecondFingerCountsOnlyWithMultiTouch) {
    Finger(Kind::Down, 0, {10, 10});
    Finger(Kind::Down, 1, {50, 50});
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 1);
    Input::SetMultiTouchEnabled(true);
    // The earlier press was dropped and not kept for later, so the finger has to go down again
    // once multi-touch is on.
    Finger(Kind::Down, 1, {50, 50});
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 2);
}

TEST_F(PointerInputTest, TheMouseHasAPositionAButtonAndAWheel) {
    Mouse(Kind::Move, {100, 200});
    Input::QueueScroll(-1.5f);
    Frames(1);
    EXPECT_EQ(Input::MousePosition(), (Engine::Vec2{100, 200}));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MouseScrollDelta(), -1.5f);
    // Moving the mouse does not make a touch.
    EXPECT_EQ(Input::TouchCount(), 0);
    Mouse(Kind::Down, {100, 200});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::MouseScrollDelta(), 0);
    Mouse(Kind::Up, {120, 200});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), (Engine::Vec2{120, 200}));
}

TEST_F(PointerInputTest, AnyKeyCountsKeysToo) {
    Input::QueueKeyEvent(Input::KeyCode::Escape, true);
    Frames(1);
    EXPECT_TRUE(Input::AnyKeyDown());
    // The key was never released, so it still counts as held although the press itself is over.
    Frames(1);
    EXPECT_FALSE(Input::AnyKeyDown());
    EXPECT_TRUE(Input::AnyKey());
}

}  // namespace

namespace {

TEST_F(PointerInputTest, TheNullSourceReportsWhatIsScriptedOnItInTheNextFrame) {
    // The cast to a reference throws if the runtime has another kind of source, which fails the
    // test at once.
    auto& source = dynamic_cast<Engine::NullInputSource&>(runtime().GetInputSource());
    source.Drag({0, 0}, {40, 0}, 2);
    source.Key(Input::KeyCode::S, true);
    source.Scroll(2);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Frames(1);
    // The whole drag falls into one frame, so the press and the release are both reported and the
    // position is the drag's end.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), (Engine::Vec2{40, 0}));
    EXPECT_TRUE(Input::GetKeyDown(Input::KeyCode::S));
    EXPECT_EQ(Input::MouseScrollDelta(), 2);
    source.Press({5, 5}, 2);
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].fingerId, 2);
}

}  // namespace

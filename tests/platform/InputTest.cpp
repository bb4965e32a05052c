/*
 * Checks that queued key events wait for the next frame before the key queries show them.
 * GetKeyDown and GetKeyUp answer for one frame, GetKey until the release, and a restart forgets
 * held keys.
 */
#include "platform/Input.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

namespace {

using Engine::Input::GetKey;
using Engine::Input::GetKeyDown;
using Engine::Input::GetKeyUp;
using Engine::Input::KeyCode;
using Engine::Input::QueueKeyEvent;

class InputTest : public Testing::EngineTest {};

TEST_F(InputTest, AKeyEventTakesEffectInTheNextFrameAndLastsOneFrame) {
    QueueKeyEvent(KeyCode::Escape, true);
    EXPECT_FALSE(GetKey(KeyCode::Escape));

    Frames(1);
    EXPECT_TRUE(GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(GetKey(KeyCode::Escape));
    EXPECT_FALSE(GetKeyUp(KeyCode::Escape));

    Frames(1);
    EXPECT_FALSE(GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(GetKey(KeyCode::Escape));

    QueueKeyEvent(KeyCode::Escape, false);
    Frames(1);
    EXPECT_TRUE(GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(GetKey(KeyCode::Escape));
    Frames(1);
    EXPECT_FALSE(GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, APressAndReleaseInOneFrameIsSeenAsARelease) {
    QueueKeyEvent(KeyCode::T, true);
    Frames(1);
    // The key is already held when three events land in one frame. The last one settles the state,
    // so the frame reports a release and the press in between leaves no key held.
    QueueKeyEvent(KeyCode::T, false);
    QueueKeyEvent(KeyCode::T, true);
    QueueKeyEvent(KeyCode::T, false);
    Frames(1);
    EXPECT_TRUE(GetKeyUp(KeyCode::T));
    EXPECT_FALSE(GetKey(KeyCode::T));
}

TEST_F(InputTest, ANewEngineStartsWithNoKeyHeld) {
    QueueKeyEvent(KeyCode::S, true);
    Frames(1);
    Restart();
    Frames(1);
    EXPECT_FALSE(GetKey(KeyCode::S));
}

}  // namespace

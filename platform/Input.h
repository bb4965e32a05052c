#pragma once
#include <vector>

#include "platform/Vector.h"
#include "platform/input/PointerState.h"

namespace Engine::Input {

// Whether several fingers are tracked at once; off (one finger at a time)
// until the game switches it on. A device setting: it holds for the whole
// process, across engine restarts.
bool MultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

// The keys the game reads: the back key and the development keys.
enum class KeyCode { Escape, S, T, LeftArrow, RightArrow };

// Key state of the current frame.
bool GetKey(KeyCode key);      // held
bool GetKeyDown(KeyCode key);  // went down this frame
bool GetKeyUp(KeyCode key);    // was released this frame

// A key event from the window backend (or a test). It takes effect in the
// input phase of the next frame.
void QueueKeyEvent(KeyCode key, bool down);

// Pointers, in screen pixels from the lower left corner. The mouse is one
// pointer (id 0, its button 0); each touching finger is another. Pointer 0 is
// the primary one, the only one buttons answer.
std::vector<Touch> Touches();  // held this frame or released in it
int TouchCount();
Vec2 MousePosition();
bool GetMouseButton(int button);      // only button 0 exists
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
float MouseScrollDelta();  // wheel turned this frame
bool TouchSupported();     // headless and on the desktop: no
// A key, a mouse button or a touch went down this frame / is held.
bool AnyKeyDown();
bool AnyKey();

// Pointer events from the window backend (or a test), taking effect in the
// input phase of the next frame, in order. A press and its release in one
// frame still make a click.
void QueuePointerEvent(PointerEvent event);
void QueueScroll(float delta);

}  // namespace Engine::Input

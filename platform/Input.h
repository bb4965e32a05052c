#pragma once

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

}  // namespace Engine::Input

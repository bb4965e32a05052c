#include "platform/Input.h"

#include "platform/internal/RuntimeImpl.h"

namespace Engine::Input {
namespace {

bool& MultiTouch() {
    static bool enabled = false;
    return enabled;
}

// Without a running engine no key is ever pressed.
const KeyboardState* Keys() { return Runtime::Exists() ? &Runtime::Current().impl().keyboard : nullptr; }

}  // namespace

bool MultiTouchEnabled() { return MultiTouch(); }
void SetMultiTouchEnabled(bool enabled) { MultiTouch() = enabled; }

bool GetKey(KeyCode key) {
    const KeyboardState* keys = Keys();
    return keys && keys->Held(key);
}
bool GetKeyDown(KeyCode key) {
    const KeyboardState* keys = Keys();
    return keys && keys->WentDown(key);
}
bool GetKeyUp(KeyCode key) {
    const KeyboardState* keys = Keys();
    return keys && keys->WentUp(key);
}

void QueueKeyEvent(KeyCode key, bool down) {
    if (Runtime::Exists()) Runtime::Current().impl().keyboard.Queue(key, down);
}

}  // namespace Engine::Input

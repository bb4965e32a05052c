/*
 * Answers input queries from the running engine's keyboard and pointer state, and queues incoming
 * events into that same state. Queries fetch the state afresh on each call and fall back to false,
 * zero or an empty list when no engine exists. Events queued without an engine are dropped, not
 * kept for the next one. The multi-touch flag lives outside the runtime, so it needs no engine.
 */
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

namespace {
// Null without a running engine, so callers check it before use. It points into the current
// runtime, so it must not be kept beyond the call.
const PointerState* Pointers() { return Runtime::Exists() ? &Runtime::Current().impl().pointers : nullptr; }
}  // namespace

std::vector<Touch> Touches() {
    const PointerState* p = Pointers();
    return p ? p->Touches() : std::vector<Touch>{};
}
// Counts the list that Touches() builds, so a finger released this frame is still included.
int TouchCount() { return static_cast<int>(Touches().size()); }
Vec2 MousePosition() {
    const PointerState* p = Pointers();
    return p ? p->MousePosition() : Vec2{};
}
bool GetMouseButton(int button) {
    const PointerState* p = Pointers();
    // A button other than 0 gives false even while the pointer is held.
    return button == 0 && p && p->MouseHeld();
}
bool GetMouseButtonDown(int button) {
    const PointerState* p = Pointers();
    return button == 0 && p && p->MouseWentDown();
}
bool GetMouseButtonUp(int button) {
    const PointerState* p = Pointers();
    return button == 0 && p && p->MouseWentUp();
}
float MouseScrollDelta() {
    const PointerState* p = Pointers();
    return p ? p->Scroll() : 0;
}
bool TouchSupported() { return false; }
bool AnyKeyDown() {
    const KeyboardState* keys = Keys();
    const PointerState* p = Pointers();
    // Each half has its own null check, and either device is enough.
    return (keys && keys->AnyWentDown()) || (p && p->AnyWentDown());
}
bool AnyKey() {
    const KeyboardState* keys = Keys();
    const PointerState* p = Pointers();
    return (keys && keys->AnyHeld()) || (p && p->AnyHeld());
}

void QueuePointerEvent(PointerEvent event) {
    if (Runtime::Exists()) Runtime::Current().impl().pointers.Queue(event);
}
void QueueScroll(float delta) {
    if (Runtime::Exists()) Runtime::Current().impl().pointers.QueueScroll(delta);
}

}  // namespace Engine::Input

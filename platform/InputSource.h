#pragma once
#include <utility>
#include <vector>

#include "platform/Input.h"
#include "platform/Vector.h"
#include "platform/input/PointerState.h"

namespace Engine {

// A key going down or up, as a back end reports it.
struct KeyEvent {
    Input::KeyCode key;
    bool down;
};

// Where the engine's input comes from. The runtime asks it once per frame, in
// the input phase, for what happened since the last frame; a window back end
// plugs in here.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual std::vector<KeyEvent> TakeEvents() = 0;
    virtual std::vector<PointerEvent> TakePointerEvents() { return {}; }
    virtual float TakeScroll() { return 0; }
};

// The headless source: it reports what a test or simulation scripts on it,
// in order, in the next frame. (Input::QueueKeyEvent and
// Input::QueuePointerEvent reach the engine whatever the source.) The
// scripted pointer is the mouse, pointer 0, unless a finger is named.
class NullInputSource final : public InputSource {
public:
    void Key(Input::KeyCode key, bool down) { keys_.push_back({key, down}); }
    void Press(Vec2 at, int finger = kMouse) { Pointer(PointerEvent::Kind::Down, at, finger); }
    void MoveTo(Vec2 at, int finger = kMouse) { Pointer(PointerEvent::Kind::Move, at, finger); }
    void Release(Vec2 at, int finger = kMouse) { Pointer(PointerEvent::Kind::Up, at, finger); }
    // A press at `from`, `steps` moves on the way and the release at `to`.
    void Drag(Vec2 from, Vec2 to, int steps = 4, int finger = kMouse);
    void Scroll(float delta) { scroll_ += delta; }

    std::vector<KeyEvent> TakeEvents() override { return std::exchange(keys_, {}); }
    std::vector<PointerEvent> TakePointerEvents() override { return std::exchange(pointers_, {}); }
    float TakeScroll() override { return std::exchange(scroll_, 0.0f); }

private:
    static constexpr int kMouse = -1;
    void Pointer(PointerEvent::Kind kind, Vec2 at, int finger) {
        pointers_.push_back({kind, finger == kMouse ? 0 : finger, at, finger == kMouse});
    }

    std::vector<KeyEvent> keys_;
    std::vector<PointerEvent> pointers_;
    float scroll_ = 0;
};

}  // namespace Engine

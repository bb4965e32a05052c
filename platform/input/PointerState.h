#pragma once
// Pointer (mouse and touch) state of one Runtime, for the engine's own files only.
#include <vector>

#include "platform/Vector.h"

namespace Engine {

struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind;
    int id;  // mouse: 0; touch: the finger
    Vec2 position;
    bool mouse = false;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId;
    Vec2 position;
    Vec2 deltaPosition;  // since the last frame
    TouchPhase phase;
};

class PointerState {
public:
    void Queue(PointerEvent event) { queued_.push_back(event); }
    void QueueScroll(float delta) { queuedScroll_ += delta; }
    // The frame's input phase: queued events become this frame's state.
    void BeginFrame(bool multiTouch);

    // This frame's events, in the order they came.
    const std::vector<PointerEvent>& FrameEvents() const { return frame_; }
    // The touches held this frame or released in it.
    std::vector<Touch> Touches() const;
    Vec2 MousePosition() const { return mousePosition_; }
    bool MouseHeld() const;
    bool MouseWentDown() const;
    bool MouseWentUp() const;
    float Scroll() const { return scroll_; }
    bool AnyWentDown() const;
    bool AnyHeld() const;

private:
    struct Tracked {
        int id;
        bool mouse;
        Vec2 position, previous;
        bool held = false, began = false, ended = false;
    };
    Tracked* Find(int id, bool mouse);
    const Tracked* Mouse() const;

    std::vector<PointerEvent> queued_, frame_;
    std::vector<Tracked> pointers_;
    Vec2 mousePosition_{};
    float queuedScroll_ = 0, scroll_ = 0;
};

}  // namespace Engine

/*
 * Turns queued mouse and touch events into a state that holds still for a frame. Events and
 * scrolling pile up until BeginFrame, which replays them in order over the tracked pointers, keeps
 * the accepted ones for FrameEvents and empties the queue. The queries then read the flags it
 * left: `began` and `ended` last until the next BeginFrame, while `held` lasts from press to
 * release.
 */
#include "platform/input/PointerState.h"

#include <algorithm>

namespace Engine {

PointerState::Tracked* PointerState::Find(int id, bool mouse) {
    // The id alone is not enough, since the mouse has id 0 and a finger may have it too.
    auto it = std::find_if(pointers_.begin(), pointers_.end(),
                           [&](const Tracked& p) { return p.id == id && p.mouse == mouse; });
    return it == pointers_.end() ? nullptr : &*it;
}

const PointerState::Tracked* PointerState::Mouse() const {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [](const Tracked& p) { return p.mouse; });
    return it == pointers_.end() ? nullptr : &*it;
}

void PointerState::BeginFrame(bool multiTouch) {
    // A released pointer stays for the frame of its release, so that Touches and MouseWentUp can
    // report it, and goes here.
    std::erase_if(pointers_, [](const Tracked& p) { return p.ended; });
    for (auto& p : pointers_) {
        p.previous = p.position;
        p.began = false;
    }
    frame_.clear();
    for (const PointerEvent& e : queued_) {
        Tracked* p = Find(e.id, e.mouse);
        if (e.kind == PointerEvent::Kind::Down) {
            const bool otherFinger = std::any_of(pointers_.begin(), pointers_.end(),
                                                 [&](const Tracked& t) { return !t.mouse && !t.ended && t.id != e.id; });
            // The refused finger is never tracked, so its later moves and release are dropped
            // below as strays.
            if (!e.mouse && !multiTouch && otherFinger) continue;  // one finger at a time
            // A second press without a release between is ignored.
            if (p && p->held) continue;
            // A pointer released and pressed again within one frame reuses its entry, keeping
            // `previous` from the frame's start.
            if (!p) p = &pointers_.emplace_back(Tracked{e.id, e.mouse, e.position, e.position});
            p->held = p->began = true;
            p->ended = false;
        } else {
            if (!p || !p->held) {
                // The mouse moves without a button held; other strays are dropped.
                if (e.mouse && e.kind == PointerEvent::Kind::Move) {
                    mousePosition_ = e.position;
                    frame_.push_back(e);
                }
                continue;
            }
            if (e.kind == PointerEvent::Kind::Up) {
                p->held = false;
                p->ended = true;
            }
        }
        p->position = e.position;
        if (e.mouse) mousePosition_ = e.position;
        frame_.push_back(e);
    }
    queued_.clear();
    scroll_ = queuedScroll_;
    queuedScroll_ = 0;
}

std::vector<Touch> PointerState::Touches() const {
    std::vector<Touch> touches;
    for (const auto& p : pointers_) {
        if (p.mouse) continue;
        // Began outranks Ended, so a finger pressed and released within one frame is reported as
        // Began.
        TouchPhase phase = p.began                        ? TouchPhase::Began
                           : p.ended                      ? TouchPhase::Ended
                           : !(p.position == p.previous) ? TouchPhase::Moved
                                                          : TouchPhase::Stationary;
        // The delta spans all the frame's moves: a finger pressed at x 10 and moved to 14 in the
        // same frame reports 4, with phase Began.
        touches.push_back({p.id, p.position, p.position - p.previous, phase});
    }
    return touches;
}

bool PointerState::MouseHeld() const {
    const Tracked* m = Mouse();
    return m && m->held;
}
bool PointerState::MouseWentDown() const {
    const Tracked* m = Mouse();
    return m && m->began;
}
bool PointerState::MouseWentUp() const {
    const Tracked* m = Mouse();
    return m && m->ended;
}

bool PointerState::AnyWentDown() const {
    return std::any_of(pointers_.begin(), pointers_.end(), [](const Tracked& p) { return p.began; });
}
bool PointerState::AnyHeld() const {
    return std::any_of(pointers_.begin(), pointers_.end(), [](const Tracked& p) { return p.held; });
}

}  // namespace Engine

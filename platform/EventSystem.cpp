/*
 * Turns the frame's pointer events into handler calls on the UI. OnUpdate lets just the current
 * system pass events to Route, which on a press looks up the topmost graphic and its handlers and
 * stores them in presses_ under the pointer id. Later moves and the release work from that stored
 * press, so a drag stays with its handler after the pointer leaves it. OnDeactivated empties
 * presses_, after which a release finds nothing to finish.
 */
#include "platform/EventSystem.h"

#include "platform/GameObject.h"
#include "platform/internal/RuntimeImpl.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Graphic.h"

namespace Engine {
namespace {

// The first active-and-enabled component handling H, from `object` up.
template <class H>
Component* HandlerFrom(GameObject* object) {
    // A press on a label inside a button thus reaches the button when the label has no handler of
    // its own.
    for (GameObject* o = object; o; o = o->Parent())
        for (auto* handler : o->GetComponents<H>())
            if (auto* c = dynamic_cast<Component*>(handler); c && c->IsActiveAndEnabled()) return c;
    return nullptr;
}

template <class H>
H* As(const Ref<Component>& handler) {
    return dynamic_cast<H*>(handler.Get());
}

GameObject* TopmostAt(Vec2 screen) {
    auto hits = EventSystem::Raycast(screen);
    return hits.empty() ? nullptr : &hits.front()->Object();
}

}  // namespace

EventSystem* EventSystem::Current() {
    for (EventSystem* system : Runtime::Current().impl().eventSystems)
        if (system->IsActiveAndEnabled()) return system;
    return nullptr;
}

std::vector<Graphic*> EventSystem::Raycast(Vec2 screenPoint) {
    std::vector<Graphic*> hits;
    auto elements = CollectCanvasElements();
    // Walked from the end, so the element collected last comes first in the hits.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        Graphic* graphic = it->graphic;
        if (!graphic->RaycastTarget() || !it->blocksRaycasts) continue;
        if (it->Contains(screenPoint) && graphic->IsRaycastLocationValid(screenPoint, it->sortingCanvas->WorldCamera()))
            hits.push_back(graphic);
    }
    return hits;
}

void EventSystem::OnCreate() {
    Component::OnCreate();
    Runtime::Current().impl().eventSystems.push_back(this);
}

void EventSystem::OnRemoved() {
    // The runtime's list holds plain pointers, so an entry left behind would dangle.
    std::erase(Runtime::Current().impl().eventSystems, this);
    Component::OnRemoved();
}

void EventSystem::OnUpdate() {
    Component::OnUpdate();
    if (Current() != this) return;
    // A handler may lock input (switch this system off) mid-frame: the rest waits.
    for (const PointerEvent& event : Runtime::Current().impl().pointers.FrameEvents()) {
        if (!IsActiveAndEnabled()) break;
        Route(event);
    }
}

void EventSystem::OnDeactivated() {
    // Locked input lets go of every press, so no click lands after unlocking.
    presses_.clear();
    Component::OnDeactivated();
}

void EventSystem::Route(const PointerEvent& event) {
    using Kind = PointerEvent::Kind;
    if (event.kind == Kind::Down) {
        Press press;
        press.data.pointerId = event.id;
        press.data.position = press.data.pressPosition = event.position;
        GameObject* hit = TopmostAt(event.position);
        press.down = HandlerFrom<PointerDownHandler>(hit);
        press.up = HandlerFrom<PointerUpHandler>(hit);
        press.click = HandlerFrom<PointerClickHandler>(hit);
        press.drag = HandlerFrom<DragHandler>(hit);
        if (Component* taker = press.down ? press.down.Get() : press.click.Get()) press.data.pressed = &taker->Object();
        auto& kept = presses_[event.id] = press;
        if (auto* down = As<PointerDownHandler>(kept.down)) down->OnPointerDown(kept.data);
        return;
    }
    auto it = presses_.find(event.id);
    // A move or release without a stored press, such as one dropped by OnDeactivated, is ignored.
    if (it == presses_.end()) return;
    Press& press = it->second;
    // Needs the previous position, so it comes before the overwrite.
    press.data.delta = event.position - press.data.position;
    press.data.position = event.position;
    if (event.kind == Kind::Move) {
        auto* drag = As<DragHandler>(press.drag);
        if (!drag) return;
        // Measured from where the press began, so small moves add up: from (100, 100) to (106,
        // 108) is a length of 10, which already drags.
        if (!press.data.dragging && (event.position - press.data.pressPosition).Length() >= kDragThreshold) {
            press.data.dragging = true;
            drag->OnBeginDrag(press.data);
        }
        if (press.data.dragging) drag->OnDrag(press.data);
        return;
    }
    // Taken out of the map before the release handlers run, since one that switches this system
    // off clears presses_.
    Press released = std::move(press);
    presses_.erase(it);
    Release(released);
}

void EventSystem::Release(Press& press) {
    if (auto* up = As<PointerUpHandler>(press.up)) up->OnPointerUp(press.data);
    auto* click = As<PointerClickHandler>(press.click);
    // The target is looked up afresh: releasing over another part of the same control still
    // clicks, releasing elsewhere does not.
    if (click && HandlerFrom<PointerClickHandler>(TopmostAt(press.data.position)) == press.click.Get())
        click->OnPointerClick(press.data);
    if (press.data.dragging)
        if (auto* drag = As<DragHandler>(press.drag)) drag->OnEndDrag(press.data);
}

}  // namespace Engine

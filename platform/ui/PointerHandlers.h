#pragma once
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace Engine {

class GameObject;

// What a pointer handler is told: the pointer, where it went down and where
// it is, how far it moved since the last event, and whether it is dragging
// (so a click that ends a drag can be told from a tap).
struct PointerEventData {
    int pointerId = 0;
    Vec2 position{};
    Vec2 pressPosition{};
    Vec2 delta{};
    bool dragging = false;
    Ref<GameObject> pressed;  // the object the press went to, when one took it
    bool IsPrimary() const { return pointerId == 0; }
};

// Interfaces a component implements to hear pointer events. Each event goes
// to the first object, from the one hit up through its parents, that has an
// active and enabled component handling that kind of event.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
// A release over the object that took the press.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};
// A press that moved more than the drag threshold begins a drag.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& /*data*/) {}
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual void OnEndDrag(const PointerEventData& /*data*/) {}
};

}  // namespace Engine

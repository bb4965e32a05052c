#pragma once
#include <map>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/ui/PointerHandlers.h"

namespace Engine {

class Graphic;
struct PointerEvent;

// The input event system of a scene: UI input reaches the scene's controls
// only through it. A scene holds one; while it is disabled or its object is
// inactive, the scene's UI input is locked.
//
// In its per-frame step the current event system routes the frame's pointer
// events: a press goes to the topmost raycast target under it (see Raycast)
// and from there to the first object up the tree that handles it; moving a
// pressed pointer past the drag threshold begins a drag; the release ends it
// and clicks when it is over the object that took the press. Only the
// current event system routes, so one locked system stops every control.
class EventSystem : public ClonableComponent<EventSystem> {
public:
    // Screen pixels a press must move before it drags.
    static constexpr float kDragThreshold = 10;

    // The event system that passes UI input now: the first active-and-enabled
    // one in creation order, or null when every one is switched off.
    static EventSystem* Current();

    // The raycast targets under a screen point, topmost first: by canvas
    // sorting order, then later in the tree above earlier. Targets inside a
    // canvas group that does not block raycasts are left out, as are those
    // whose own hit test refuses the point.
    static std::vector<Graphic*> Raycast(Vec2 screenPoint);

    EventSystem() = default;
    EventSystem(const EventSystem&) : EventSystem() {}  // a copy starts with no pointer held

protected:
    // Event systems list themselves with the runtime, so finding the current one walks only them.
    void OnCreate() override;
    void OnUpdate() override;
    void OnDeactivated() override;
    void OnRemoved() override;

private:
    struct Press {
        PointerEventData data;
        Ref<Component> down, up, click, drag;
    };
    void Route(const PointerEvent& event);
    void Release(Press& press);

    std::map<int, Press> presses_;
};

}  // namespace Engine

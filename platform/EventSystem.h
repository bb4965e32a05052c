#pragma once
#include "platform/Component.h"

namespace Engine {

// The input event system of a scene: UI input reaches the scene's controls
// only through it. A scene holds one; while it is disabled or its object is
// inactive, the scene's UI input is locked.
class EventSystem : public ClonableComponent<EventSystem> {
public:
    // The event system that passes UI input now: the first active-and-enabled
    // one in creation order, or null when every one is switched off.
    static EventSystem* Current();
};

}  // namespace Engine

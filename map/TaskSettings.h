#pragma once
#include <string>
#include <vector>

#include "map/ITaskHandler.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace Velmoran::Game::Map {

// How one task shows on the map, set in the scene: the object that reacts
// when it is done and where the camera looks for it.
struct TaskSettings {
    std::string Id;
    // A component that is an ITaskHandler; may be empty.
    Engine::Ref<Engine::Component> TaskHandler;
    Engine::Vec3 ActionPosition;
    // Seconds the camera follows the handler after the task is done; 0 or less: no follow.
    float CameraFollowFocusTimer = 0;

    ITaskHandler* Handler() const { return dynamic_cast<ITaskHandler*>(TaskHandler.Get()); }
};

// The successive stages of one map object, first to last.
struct TasksOnZone {
    std::vector<TaskSettings> Tasks;
};

}  // namespace Velmoran::Game::Map

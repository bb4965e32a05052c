#pragma once
#include <string>

#include "platform/GameObject.h"
#include "state/defs/story/TaskInfo.h"

namespace Velmoran::Game::UI {

// What the tasks windows ask of the open map: the tasks' icons, the map's
// reaction to a paid task, another run of its start-up chain, its play
// button and its stars panel. The game binds the map scene's
// (State::Outlet<ITaskMap>) while it is loaded; without it the windows show
// default icons and a paid task ends with its row.
class ITaskMap {
public:
    virtual ~ITaskMap() = default;
    // The sprite of the task's icon.
    virtual std::string TaskIcon(const std::string& taskId) const = 0;
    // The map object of the task reacts, then the map runs its chain again.
    virtual void FireTaskCompleteEvent(const State::TaskInfo& task) = 0;
    virtual void UpdateMapState() = 0;
    // As a tap on the play button.
    virtual void PressPlay() = 0;
    // The heads-up plate with the star count; null without one.
    virtual Engine::GameObject* StarsPanel() const = 0;
};

}  // namespace Velmoran::Game::UI

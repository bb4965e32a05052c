#pragma once

namespace Velmoran::Game::Map {

// A map object that reacts once its task is done: a zone revives, a quest
// completes, a pet is freed, a task object plays its animation.
class ITaskHandler {
public:
    virtual ~ITaskHandler() = default;
    virtual void OnTaskComplete() = 0;
};

}  // namespace Velmoran::Game::Map

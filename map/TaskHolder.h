#pragma once
#include <string>

#include "map/ITaskHandler.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/animation/Animator.h"

namespace Velmoran::Game::Map {

// A plain task object: its animation state machine shows it done or undone,
// fades it in with its zone and plays its stage when the task is done.
class TaskHolder : public Engine::ClonableComponent<TaskHolder>, public ITaskHandler {
public:
    std::string QUEST_DO_KEY = "quest_do";
    std::string QUEST_START_DONE = "start_done";
    // Empty: an undone object is left as it is.
    std::string QUEST_START_UNDONE = "start_undone";

    void Init(bool completed);
    void FadeIn();
    void OnTaskComplete() override;

protected:
    // Without an animator on its object: std::runtime_error.
    void OnCreate() override;

private:
    Engine::Animator& Anim();

    Engine::Ref<Engine::Animator> anim_;
};

}  // namespace Velmoran::Game::Map

#pragma once
#include "events/Subscription.h"
#include "events/records/SceneEvents.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Velmoran::Game::Map::UI {

// The map's tasks button: it opens the tasks window while there is a task to
// pay for (or every paid task is done), and announces a new task with its
// icon. Unlike the play button it does not wait for the map to be ready.
class TasksButton : public Engine::Component {
public:
    static constexpr const char* NEW_QUEST_TRIGGER_NAME = "new_quest";
    static constexpr const char* END_QUEST_TRIGGER_NAME = "end_quest";

    // Set in the scene.
    Engine::Ref<Engine::Animator> buttonAnimator;
    Engine::Ref<Engine::Button> cloudButton;  // does the same
    Engine::Ref<Engine::Image> taskIcon;

    // Set by the tasks introduction; the window it opens next is in
    // tutorial mode, once.
    bool IsTutor = false;

    void OnButtonClick();

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    void OnMapInited(const Tovask::Events::OnMapInited& e);
    void OnShowNewTask(const Tovask::Events::OnShowNewTask& e);
    void Animate(const State::TaskInfo& task);

    Quenzal::Events::Subscription showNewTask_;
    Quenzal::Events::Subscription mapInited_;
};

}  // namespace Velmoran::Game::Map::UI

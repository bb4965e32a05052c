/*
 * Opens the tasks window from either of two buttons and runs the new-task notice: a trigger and
 * the task's icon. The notice starts from a new-task event or from the first map-inited event, and
 * a click that gets as far as requesting the window ends it.
 */
#include "map/TasksButton.h"

#include "events/EventManager.h"
#include "presentation/windows/WindowManager.h"
#include "state/links/Outlet.h"
#include "state/tasks/TaskController.h"
#include "windows/BindClick.h"
#include "windows/MapTasksWindow.h"
#include "windows/links/ITaskMap.h"

namespace Velmoran::Game::Map::UI {

using Quenzal::Events::EventManager;
using State::TaskController;

void TasksButton::OnCreate() {
    Game::UI::BindClick(Engine::Ref<Engine::Button>(Object().GetComponent<Engine::Button>()), *this,
                        &TasksButton::OnButtonClick);
    Game::UI::BindClick(cloudButton, *this, &TasksButton::OnButtonClick);
    showNewTask_ = EventManager::Subscribe<Tovask::Events::OnShowNewTask>(this, &TasksButton::OnShowNewTask);
    mapInited_ = EventManager::Subscribe<Tovask::Events::OnMapInited>(this, &TasksButton::OnMapInited);
}

void TasksButton::OnRemoved() {
    showNewTask_.Reset();
    mapInited_.Reset();
}

void TasksButton::OnMapInited(const Tovask::Events::OnMapInited&) {
    // Dropped at the first event, so that a later one doesn't announce again.
    mapInited_.Reset();
    const State::TaskInfo* task = nullptr;
    if (TaskController::Instance()->AnyTasksReadyToComplete(task) && task) Animate(*task);
}

void TasksButton::OnShowNewTask(const Tovask::Events::OnShowNewTask& e) {
    // Tasks that cost no stars are completed by the task manager without this window, so they get
    // no notice.
    if (e.taskInfo.ReqStars > 0 && !e.taskInfo.IsTutorTask) Animate(e.taskInfo);
}

void TasksButton::Animate(const State::TaskInfo& task) {
    if (auto* animator = buttonAnimator.Get()) animator->SetTrigger(NEW_QUEST_TRIGGER_NAME);
    if (auto* icon = taskIcon.Get()) {
        // Without a map to ask, the icon is still shown, with the sprite it already has.
        if (const auto* map = State::Outlet<Game::UI::ITaskMap>::Get()) icon->SetSprite(map->TaskIcon(task.Id));
        icon->Object().SetActive(true);
    }
}

void TasksButton::OnButtonClick() {
    const auto* tasks = TaskController::Instance();
    if (!tasks->AllReqStarsTasksCompleted() && !tasks->HasAnyAvailableReqStarsTask()) return;
    // Captured by value, so the callback has the right mode whenever it runs, though the flag is
    // cleared just below.
    const bool isTutor = IsTutor;
    Quenzal::Common::UI::WindowManager::ShowWindow<Game::UI::MapTasksWindow>(
        [isTutor](Game::UI::MapTasksWindow& window) { window.Show(isTutor); });
    IsTutor = false;
    if (auto* animator = buttonAnimator.Get()) {
        animator->SetTrigger(END_QUEST_TRIGGER_NAME);
        // A new-quest trigger still pending would otherwise play the notice after the click that
        // ended it.
        animator->ResetTrigger(NEW_QUEST_TRIGGER_NAME);
    }
    if (auto* icon = taskIcon.Get()) icon->Object().SetActive(false);
}

}  // namespace Velmoran::Game::Map::UI

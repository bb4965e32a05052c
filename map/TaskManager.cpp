#include "map/TaskManager.h"

#include <exception>

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "map/MapHolder.h"
#include "map/StartLevelButton.h"
#include "state/tasks/TaskController.h"

namespace Velmoran::Game::Map {

using Quenzal::Events::EventManager;
using State::TaskController;
using State::TaskInfo;

namespace {
constexpr const char* kDefaultIcon = "ui/task_icon";
}

void TaskManager::OnCreate() {
    taskComplete_ = EventManager::Subscribe<Tovask::Events::OnTaskComplete>(this, &TaskManager::OnTaskComplete);
}

void TaskManager::OnRemoved() {
    taskComplete_.Reset();
}

void TaskManager::Setup(bool isInstantly) {
    auto* tasks = TaskController::Instance();
    std::vector<const TaskInfo*> available;
    for (const TaskInfo* task : tasks->GetCurrentMapTasksInfo())
        if (tasks->IsAvailable(*task)) available.push_back(task);
    for (const TaskInfo* task : available) {
        if (task->ReqStars >= 1) {
            // Every zone that knows the task looks at it and announces it.
            for (const auto& zone : steps) {
                const auto* step = zone.Get();
                if (!step || !step->TrySetCameraOnAvailableTask(task->Id, isInstantly)) continue;
                if (tasks->ReadyToComplete(*task) || !tasks->IsShown(*task))
                    EventManager::Fire(Tovask::Events::OnShowNewTask{*task});
            }
            continue;
        }
        int reqStars = 0;
        if (!tasks->TryComplete(*task, reqStars)) continue;
        EventManager::Fire(Tovask::Events::OnTaskAnimationComplete{*task});
        UpdateMapState();
    }
}

Engine::Routine TaskManager::UpdateState() {
    Setup(false);
    co_return;
}

void TaskManager::TrySetFocusOnTask(const std::string& taskId) {
    for (const auto& zone : steps)
        if (const auto* step = zone.Get(); step && step->TrySetCameraOnAvailableTask(taskId, false)) return;
}

void TaskManager::OnTaskComplete(const Tovask::Events::OnTaskComplete& e) { TrySetFocusOnTask(e.taskInfo.Id); }

// A task without an icon is logged and shows the plain task icon.
std::string TaskManager::TaskIcon(const std::string& taskId) const {
    try {
        return taskIcons.GetIconById(taskId);
    } catch (const std::exception& e) {
        Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::Map, e.what());
        return kDefaultIcon;
    }
}

void TaskManager::FireTaskCompleteEvent(const TaskInfo& task) { StartRoutine(FireTaskCompleteRoutine(task)); }

namespace {

// A customization step that fails is logged, so that the map still reacts
// and becomes ready again.
Engine::Routine CustomizationStep(Engine::Routine step) {
    try {
        co_await std::move(step);
    } catch (const std::exception& e) {
        Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::Map, e.what());
    }
}

}  // namespace

Engine::Routine TaskManager::FireTaskCompleteRoutine(const TaskInfo& task) {
    auto* holder = map.Get();
    auto* customization = holder ? holder->questCustomizationManager.Get() : nullptr;
    if (customization) co_await CustomizationStep(customization->TryForceShowCustomizationRoutine(task.Id));
    EventManager::Fire(Tovask::Events::OnTaskAnimationComplete{task});
    TrySetFocusOnTask(task.Id);
    customization = map ? map->questCustomizationManager.Get() : nullptr;
    if (customization) co_await CustomizationStep(customization->TryForceShowIntroduceCustomizationRoutine(task.Id));
    UpdateMapState();
}

void TaskManager::UpdateMapState() {
    if (auto* holder = map.Get()) holder->UpdateState();
}

void TaskManager::PressPlay() {
    if (auto* button = StartLevelButton::Instance()) button->OnClick();
}

}  // namespace Velmoran::Game::Map

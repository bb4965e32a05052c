#include "map/TaskManager.h"

#include <exception>
#include <memory>

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "map/MapHolder.h"
#include "map/StartLevelButton.h"
#include "state/tasks/TaskController.h"
#include "windows/PreLoadingWindow.h"
#include "windows/flying/FlyingResourcesManager.h"

namespace Velmoran::Game::Map {

using Quenzal::Events::EventManager;
using State::TaskController;
using State::TaskInfo;

namespace {
constexpr const char* kDefaultIcon = "ui/task_icon";
constexpr int kFreeTaskCoins = 10;

bool LoadingScreenShown() { return Game::UI::PreLoadingWindow::IsCovering(); }
}  // namespace

void TaskManager::OnCreate() {
    taskComplete_ = EventManager::Subscribe<Tovask::Events::OnTaskComplete>(this, &TaskManager::OnTaskComplete);
}

void TaskManager::OnRemoved() {
    taskComplete_.Reset();
}

void TaskManager::Setup(bool isInstantly) {
    if (AnnounceAndCompleteTasks(isInstantly)) UpdateMapState();
}

// Free tasks completed here have this run for theirs: the steps after this
// one follow them, and the tasks they make available are announced at once.
Engine::Routine TaskManager::UpdateState() {
    if (TaskController::Instance()->HasAnimationTasks()) co_await Engine::WaitWhile{LoadingScreenShown};
    while (AnnounceAndCompleteTasks(false)) {
    }
}

// Whether a free task completed. One under the loading screen is left for
// the chain's run once the map shows.
bool TaskManager::AnnounceAndCompleteTasks(bool isInstantly) {
    auto* tasks = TaskController::Instance();
    std::vector<const TaskInfo*> available;
    for (const TaskInfo* task : tasks->GetCurrentMapTasksInfo())
        if (tasks->IsAvailable(*task)) available.push_back(task);
    bool completed = false;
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
        if (!LoadingScreenShown() && CompleteFreeTask(*task)) completed = true;
    }
    return completed;
}

// Its gold is held from the counter until the first coin lands there.
bool TaskManager::CompleteFreeTask(const TaskInfo& task) {
    State::RewardHold held = State::RewardHold::Collect();
    int reqStars = 0;
    const bool completed = TaskController::Instance()->TryComplete(task, reqStars);
    held.StopCollecting();
    if (!completed) return false;
    FlyGold(task.Reward.HardCurrency(), std::move(held));
    EventManager::Fire(Tovask::Events::OnTaskAnimationComplete{task});
    return true;
}

// Without a coin to fly, the counter counts the gold at once.
void TaskManager::FlyGold(int gold, State::RewardHold held) const {
    const auto* coin = flyingGold.Get();
    const auto* from = coin ? coin->Object().Parent() : nullptr;
    if (gold <= 0 || !from) return;
    auto hold = std::make_shared<State::RewardHold>(std::move(held));
    Tovask::Tools::FlyingResourcesManager::StartFlyGold(from->Position(), *coin, kFreeTaskCoins, 1,
                                                        [hold] { hold->Release(); });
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

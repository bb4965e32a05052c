/*
 * Ties one zone's tasks to their map objects and the camera. Creation copies the scene's task list
 * into an index by id, which the camera look and the task-complete handler search. The stage setup
 * walks the list itself, because it depends on the order of the stages, and runs once at begin and
 * again when a zone revives.
 */
#include "map/TaskSteps.h"

#include <algorithm>
#include <stdexcept>

#include "events/EventManager.h"
#include "map/ScrollableCamera.h"
#include "map/TaskHolder.h"
#include "state/map/MapController.h"
#include "state/tasks/TaskController.h"

namespace Velmoran::Game::Map {

using Quenzal::Events::EventManager;

void TaskSteps::OnCreate() {
    // An index already filled is kept: a second pass would find its ids present and throw.
    if (!tasksDictionary_.empty()) return;
    for (const TasksOnZone& group : allTasks)
        for (const TaskSettings& task : group.Tasks)
            if (!tasksDictionary_.emplace(task.Id, task).second)
                throw std::runtime_error("TaskSteps. task id " + task.Id + " listed twice in zone " + zoneId);
}

void TaskSteps::OnBegin() {
    taskAnimationComplete_ =
        EventManager::Subscribe<Tovask::Events::OnTaskAnimationComplete>(this, &TaskSteps::OnTaskAnimationComplete);
    zoneRevive_ = EventManager::Subscribe<Tovask::Events::OnZoneRevive>(this, &TaskSteps::OnZoneRevive);
    InitAllTasks(false);
}

void TaskSteps::OnRemoved() {
    taskAnimationComplete_.Reset();
    zoneRevive_.Reset();
}

bool TaskSteps::TrySetCameraOnAvailableTask(const std::string& taskId, bool isInstantly) const {
    const auto found = tasksDictionary_.find(taskId);
    if (found == tasksDictionary_.end()) return false;
    // A known task gives true even without a camera, so true doesn't prove that the view moved.
    if (auto* mapCamera = camera.Get()) mapCamera->FocusOn(found->second.ActionPosition, isInstantly, 0);
    return true;
}

void TaskSteps::OnTaskAnimationComplete(const Tovask::Events::OnTaskAnimationComplete& e) {
    const auto found = tasksDictionary_.find(e.taskInfo.Id);
    if (found == tasksDictionary_.end()) return;
    const TaskSettings& task = found->second;
    ITaskHandler* handler = task.Handler();
    if (!handler) return;
    // The object reacts first, and does so whether or not a camera is there to follow it.
    handler->OnTaskComplete();
    auto* mapCamera = camera.Get();
    if (mapCamera && task.CameraFollowFocusTimer > 0)
        mapCamera->FollowFocusOn(task.TaskHandler.Get()->Object(), task.CameraFollowFocusTimer);
}

void TaskSteps::OnZoneRevive(const Tovask::Events::OnZoneRevive&) { InitAllTasks(true); }

// From the latest stage back: the latest completed stage and those after it
// show; earlier stages are left as they are.
void TaskSteps::InitAllTasks(bool fadeIn) {
    const auto* tasks = State::TaskController::Instance();
    for (const TasksOnZone& group : allTasks) {
        for (auto task = group.Tasks.rbegin(); task != group.Tasks.rend(); ++task) {
            auto* holder = dynamic_cast<TaskHolder*>(task->TaskHandler.Get());
            // Skipped before its completion is read, so a stage of another kind never ends the
            // walk, even a completed one.
            if (!holder) continue;
            const State::ZoneProgress* zone = nullptr;
            if (!State::MapController::Instance()->TryGetZoneProgressById(zoneId, zone)) throw std::runtime_error("cant find zone by id: " + zoneId);
            const bool completed = tasks->TaskIsCompleted(task->Id);
            // The zone's state decides only whether the stage is shown; a completed stage ends the
            // walk either way.
            if (std::ranges::find(fadeInTasksConditions, zone->State) != fadeInTasksConditions.end()) {
                if (fadeIn) holder->FadeIn();
                else holder->Init(completed);
            }
            // With stages A, B, C and only B completed, C is set undone, B done, and A is not
            // reached.
            if (completed) break;
        }
    }
}

}  // namespace Velmoran::Game::Map

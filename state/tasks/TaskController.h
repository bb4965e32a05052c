#pragma once
#include <string>
#include <vector>

#include "state/StateController.h"
#include "state/defs/story/TaskInfo.h"
#include "state/links/IStoryProgress.h"
#include "state/tasks/State.h"

namespace Velmoran::State {

// The story tasks paid with stars (save key "tasks"): per task whether it was
// shown, the stars put in and whether it is completed, and the rule by which
// a task completes. Records are only ever added, and a state only moves from
// CLOSED to COMPLETED; every change saves.
//
//   int missing = 0;
//   if (!tasks->TryComplete(task, missing)) ShowNotEnoughStars(missing);
class TaskController : public Quenzal::State::StateController<TaskController>, public ITaskProgress {
public:
    using StateController::StateController;

    // Records of saves from 3.2.6 on; older ones are rebuilt from the
    // completed levels, then the current map's stars are capped.
    void Load(pugi::xml_node node) override;
    void Save(pugi::xml_node elem) override;

    // False (and null) for an id the definitions lack.
    static bool TryGetTaskInfo(const std::string& taskId, const TaskInfo*& info);
    // CLOSED without a record.
    Task::TaskState GetTaskState(const std::string& taskId) const override;
    bool TaskIsCompleted(const std::string& taskId) const;
    // A record exists and the task is not completed.
    bool IsShown(const TaskInfo& task) const;
    // Makes the record (CLOSED, no stars) unless there is one.
    void ShowTask(const TaskInfo& task);
    int GetStarsProgress(const TaskInfo& task) const;
    // Its show rule is done and it is not completed.
    bool IsAvailable(const TaskInfo& task) const;
    // The current map holds the stars the task still needs.
    bool ReadyToComplete(const TaskInfo& task) const;
    // Completes an available task when the map holds the stars it still needs
    // (`reqStars`) or its complete rule is done: pays the reward, moves those
    // stars into the task, updates the map and fires OnTaskComplete; one save.
    // False otherwise, `reqStars` then telling how many stars are needed (0
    // for a task that is not available).
    bool TryComplete(const TaskInfo& task, int& reqStars);
    // Completed, its reward added to the balance; saves.
    void ReceiveReward(const TaskInfo& task);
    void CompleteTask(const TaskInfo& task) { ReceiveReward(task); }
    // `count` stars taken off the current map and put into the task; saves.
    void AddStars(const TaskInfo& task, int count);

    // The current map's tasks, zone by zone; an id the definitions lack
    // raises std::runtime_error "tasksInfo doesnt contain id:<id>".
    std::vector<const TaskInfo*> GetCurrentMapTasksInfo() const;
    bool TryGetGetAvailableTasks(std::vector<const TaskInfo*>& tasks) const;
    // The first available task of the current map that costs stars and is ready.
    bool AnyTasksReadyToComplete(const TaskInfo*& task) const;
    // An available task of the current map costs no stars.
    bool HasAnimationTasks() const;
    bool HasAnyAvailableReqStarsTask() const;
    bool AllReqStarsTasksCompleted() const;
    // The last task of the definitions; std::runtime_error without any.
    const TaskInfo& LastTaskInfo() const;
    bool IsLastTask(const TaskInfo& task) const { return &task == &LastTaskInfo(); }
    // The stars the current map's tasks cost.
    int TotalStarsByTasks() const;
    // The stars put into every task.
    int GetCompletedStarsCount() const;
    bool AllStarsIsCollected() const override;
    int GetLastProgressTaskIndex() const { return static_cast<int>(state_.Progress.size()); }

    const Task::State& GetState() const { return state_; }

private:
    Task::TaskProgress& Record(const TaskInfo& task);
    const Task::TaskProgress* FindRecord(const std::string& taskId) const { return state_.Progress.Find(taskId); }

    Task::State state_;
};

}  // namespace Velmoran::State

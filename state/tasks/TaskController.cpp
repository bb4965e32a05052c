/*
 * Keeps one record per task and settles what completing a task costs and pays. Load restores the
 * records, rebuilds them by replaying rewards, or leaves them alone, depending on the save's
 * version. TryComplete checks availability, then the stars or the complete rule, and pays through
 * ReceiveReward and AddStars. Unspent stars belong to ProgressController and spent ones to the
 * records, and AddStars changes both together. The questions about the current map build on
 * GetCurrentMapTasksInfo.
 */
#include "state/tasks/TaskController.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "core/utils/Saturating.h"
#include "events/EventManager.h"
#include "events/records/SceneEvents.h"
#include "state/DefsController.h"
#include "state/GameState.h"
#include "state/balance/BalanceController.h"
#include "state/links/IAnalytics.h"
#include "state/links/Outlet.h"
#include "state/map/MapController.h"
#include "state/migrations/StateMigrationHelpers.h"
#include "state/progress/ProgressController.h"
#include "state/rewards/RewardHold.h"

namespace Velmoran::State {
namespace {

using Task::TaskProgress;
using Task::TaskState;

// DefsController and ProgressController must both exist before anything here is called, since
// neither accessor checks its pointer.
const DefsHolder& Definitions() { return DefsController::Instance()->Defs(); }
ProgressController& Progress() { return *ProgressController::Instance(); }

// The current map's stars; none without a stars entry.
int StarsOnMap() {
    try {
        return Progress().GetStarsOnCurrentMap();
    } catch (const std::out_of_range&) {
        return 0;
    }
}

}  // namespace

void TaskController::Load(pugi::xml_node node) {
    const int version = Owner().Version;
    // On a reset nothing is read from the node: the records stay as they are and the star cap
    // below is not applied.
    if (StateMigrationHelpers::NeedResetProgress(version)) return;
    if (StateMigrationHelpers::TryMigrateProgress(version)) {
        // Emptied before the replay, because each migrated id goes through ReceiveReward, which
        // adds the reward to the balance. The rebuilt records are COMPLETED with 0 stars, and ids
        // without a definition are skipped.
        state_ = Task::State{};
        StateMigrationHelpers::TryMigrateMapTasks([this](const std::string& id) {
            if (const TaskInfo* task = nullptr; TryGetTaskInfo(id, task)) ReceiveReward(*task);
        });
    } else {
        state_ = Task::State{}.Load(node, Definitions().TaksInfo);
    }
    // Has to follow both branches, since GetCompletedStarsCount sums the records they have just
    // set up.
    StateMigrationHelpers::TryMigrateMapStars(version, TotalStarsByTasks(), GetCompletedStarsCount());
}

void TaskController::Save(pugi::xml_node elem) { state_.Save(elem); }

bool TaskController::TryGetTaskInfo(const std::string& taskId, const TaskInfo*& info) {
    info = Definitions().TaksInfo.Find(taskId);
    return info != nullptr;
}

TaskState TaskController::GetTaskState(const std::string& taskId) const {
    const TaskProgress* record = FindRecord(taskId);
    return record ? record->State : TaskState::CLOSED;
}

bool TaskController::TaskIsCompleted(const std::string& taskId) const {
    return GetTaskState(taskId) == TaskState::COMPLETED;
}

bool TaskController::IsShown(const TaskInfo& task) const {
    const TaskProgress* record = FindRecord(task.Id);
    // GetTaskState gives CLOSED for a missing record as well, so the record itself is what tells a
    // shown task from one not shown yet.
    return record && record->State == TaskState::CLOSED;
}

void TaskController::ShowTask(const TaskInfo& task) {
    if (FindRecord(task.Id)) return;
    Record(task);
    Owner().Save();
}

int TaskController::GetStarsProgress(const TaskInfo& task) const {
    const TaskProgress* record = FindRecord(task.Id);
    return record ? record->ReceivedStars : 0;
}

bool TaskController::IsAvailable(const TaskInfo& task) const {
    return Progress().IsDone(task.ShowConditions) && !TaskIsCompleted(task.Id);
}

bool TaskController::ReadyToComplete(const TaskInfo& task) const {
    // A task that asks 5 stars and already holds 2 is ready with 3 on the map.
    return StarsOnMap() >= task.ReqStars - GetStarsProgress(task);
}

bool TaskController::TryComplete(const TaskInfo& task, int& reqStars) {
    reqStars = 0;
    if (!IsAvailable(task)) return false;
    reqStars = task.ReqStars - GetStarsProgress(task);
    const int stars = StarsOnMap();
    // The group lasts until the method returns, so the saves asked for by ReceiveReward and
    // AddStars both fall inside it.
    auto batch = Owner().BeginUnsaveGroup();
    // A rule without conditions is never done.
    if (stars < reqStars && !Progress().IsDone(task.CompleteConditions)) return false;
    ReceiveReward(task);
    // A task its rule allowed without all its stars takes only the stars there are.
    AddStars(task, std::min(reqStars, std::max(stars, 0)));
    MapController::Instance()->UpdateProgress();
    // Fired after the record, the reward and the stars have changed, so a listener that asks this
    // controller finds the task completed.
    Quenzal::Events::EventManager::Fire(Tovask::Events::OnTaskComplete{task});
    if (IsLastTask(task))
        if (IAnalytics* analytics = Outlet<IAnalytics>::Get()) analytics->ContentEnd();
    return true;
}

// Pays on every call, even for a task already completed. TryComplete prevents a second payment by
// asking IsAvailable first; other callers have to see to that themselves.
void TaskController::ReceiveReward(const TaskInfo& task) {
    Record(task).State = TaskState::COMPLETED;
    // Told first, so that a hold keeps the gold from the counters before they hear of it.
    RewardHold::OnPaid(RewardHold::RewardType::CURRENCY, task.Reward.HardCurrency());
    BalanceController::Instance()->AddBalance(task.Reward);
    // Reported after the credit, so the event quotes the balance it made.
    if (const int gold = task.Reward.HardCurrency(); gold > 0)
        if (IAnalytics* analytics = Outlet<IAnalytics>::Get()) analytics->GoldFlow(gold, "task_reward");
    Owner().Save();
}

void TaskController::AddStars(const TaskInfo& task, int count) {
    if (count <= 0) return;
    Record(task).ReceivedStars = Quenzal::Utils::AddToCount(Record(task).ReceivedStars, count);
    // `count` is widened before it is negated, so the subtraction is done in 64 bits. With 7 stars
    // on the map and a count of 3, 4 are left, and the result does not go below 0.
    Progress().SetStars(std::max<std::int64_t>(Quenzal::Utils::SaturatingAdd(StarsOnMap(), -std::int64_t{count}), 0));
    Owner().Save();
}

std::vector<const TaskInfo*> TaskController::GetCurrentMapTasksInfo() const {
    std::vector<const TaskInfo*> tasks;
    const MapDataInfo* map = MapController::Instance()->MapInfo();
    // Without a current map the list is empty, so the searches built on it find nothing and
    // TotalStarsByTasks gives 0.
    if (!map) return tasks;
    for (const auto& [zoneId, zone] : map->MapZones) {
        for (const std::string& id : zone.TaksIds) {
            const TaskInfo* task = Definitions().TaksInfo.Find(id);
            if (!task) throw std::runtime_error("tasksInfo doesnt contain id:" + id);
            tasks.push_back(task);
        }
    }
    return tasks;
}

bool TaskController::TryGetGetAvailableTasks(std::vector<const TaskInfo*>& tasks) const {
    tasks.clear();
    for (const TaskInfo* task : GetCurrentMapTasksInfo())
        if (IsAvailable(*task)) tasks.push_back(task);
    return !tasks.empty();
}

bool TaskController::AnyTasksReadyToComplete(const TaskInfo*& task) const {
    task = nullptr;
    for (const TaskInfo* candidate : GetCurrentMapTasksInfo()) {
        // Tasks that cost no stars are left to HasAnimationTasks. ReadyToComplete looks at stars
        // alone, so a task that only its complete rule would allow is not found here, although
        // TryComplete would accept it.
        if (candidate->ReqStars >= 1 && IsAvailable(*candidate) && ReadyToComplete(*candidate)) {
            task = candidate;
            return true;
        }
    }
    return false;
}

bool TaskController::HasAnimationTasks() const {
    for (const TaskInfo* task : GetCurrentMapTasksInfo())
        if (task->ReqStars <= 0 && IsAvailable(*task)) return true;
    return false;
}

bool TaskController::HasAnyAvailableReqStarsTask() const {
    // Looks through all definitions, not just the current map's tasks, as
    // AllReqStarsTasksCompleted does too.
    for (const auto& [id, task] : Definitions().TaksInfo)
        if (task.ReqStars > 0 && IsAvailable(task)) return true;
    return false;
}

bool TaskController::AllReqStarsTasksCompleted() const {
    for (const auto& [id, task] : Definitions().TaksInfo)
        if (task.ReqStars > 0 && !TaskIsCompleted(id)) return false;
    return true;
}

const TaskInfo& TaskController::LastTaskInfo() const {
    const auto& tasks = Definitions().TaksInfo;
    if (tasks.empty()) throw std::runtime_error("TaskController. LastTaskInfo. No task is defined!");
    // The result refers to the entry inside the definitions. IsLastTask compares addresses, so it
    // must be given that same object; a copy with the same id does not match.
    return std::prev(tasks.end())->second;
}

int TaskController::TotalStarsByTasks() const {
    int total = 0;
    for (const TaskInfo* task : GetCurrentMapTasksInfo())
        if (task->ReqStars > 0) total = Quenzal::Utils::AddToCount(total, task->ReqStars);
    return total;
}

int TaskController::GetCompletedStarsCount() const {
    int stars = 0;
    for (const auto& [id, record] : state_.Progress) stars = Quenzal::Utils::AddToCount(stars, record.ReceivedStars);
    return stars;
}

bool TaskController::AllStarsIsCollected() const {
    // Added in 64 bits because both counts are ints. With 6 stars put in and 4 on the map, a total
    // cost of 10 is covered.
    return std::int64_t{GetCompletedStarsCount()} + StarsOnMap() >= TotalStarsByTasks();
}

// Finds the record or makes one that is CLOSED with 0 stars. Nothing is saved here, so each caller
// saves after its change.
TaskProgress& TaskController::Record(const TaskInfo& task) {
    if (TaskProgress* record = state_.Progress.Find(task.Id)) return *record;
    return state_.Progress.Set(task.Id, TaskProgress(task.Id));
}

}  // namespace Velmoran::State

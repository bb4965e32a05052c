/*
 * Counts what levels produce toward the goals of the current task and steps through the tasks of
 * the current day's chain. SetLevelProgress adds level results to counters kept by goal name,
 * IsReady compares their sum with the scaled targets, and TryCompleteStage moves to the next task
 * and takes the spent amounts out. The current task is read through TryGetCurTaskInfo, which can
 * first roll the day over; a rollover picks the next chain and clears the progress. The previous
 * task index is held in memory only.
 */
#include "state/dailytasks/DailyTasksController.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/logging/Log.h"
#include "core/utils/Saturating.h"
#include "core/utils/EnumNames.h"
#include "events/EventManager.h"
#include "events/records/EconomyEvents.h"
#include "state/DefsController.h"
#include "state/GameState.h"
#include "state/level/LevelAttemptStatsHelper.h"
#include "state/links/IDailyTaskWindow.h"
#include "state/links/Outlet.h"
#include "state/links/WindowClose.h"
#include "state/migrations/StateMigrationHelpers.h"
#include "state/progress/ProgressController.h"
#include "state/time/TimeController.h"

namespace Velmoran::State {
namespace {

using Quenzal::State::Common::TimeDelta;
using Quenzal::Utils::DateTime;
using Quenzal::Utils::EnumNamesDetail::EqualNames;
using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

constexpr const char* kRocketGoal = "ROCKET";

DateTime Now() { return Quenzal::State::TimeController::Instance()->InterpolatedTime(); }

bool IsGoal(const TaskGoal& goal, const std::string& key) { return EqualNames(goal.Name, key, false); }

}  // namespace

void DailyTasksController::Load(pugi::xml_node node) {
    state_ = DailyTask::State{}.Load(node, mainInfo().DailyChains);
    // The previous index is not saved, so after a load it equals the current one until a stage is
    // completed.
    prevTaskIndex_ = state_.DayProgress.CurTaskIndex;
    // Works on the counters just read, so it has to follow the load.
    StateMigrationHelpers::TryMigrateDailyTasks(Owner().Version, state_.DayProgress.ItemsProgressDict);
}

void DailyTasksController::Save(pugi::xml_node elem) { state_.Save(elem); }

const DailyTasksDefs& DailyTasksController::mainInfo() { return DefsController::Instance()->Defs().DailyTasksDefs; }

bool DailyTasksController::IsActive() const { return ProgressController::Instance()->IsDone(mainInfo().ShowCondition); }

int DailyTasksController::GetGoalCount(const TaskGoal& goal) {
    // A goal of 10 with a modificator of 3 asks for 30 once all levels are completed. The factor
    // is applied at each call, so finishing the last level also changes the targets of a task
    // already under way.
    return ProgressController::Instance()->AllLevelsCompleted() ? goal.count * mainInfo().EndGameModificator
                                                                 : goal.count;
}

bool DailyTasksController::TryGetCurTaskInfo(const DailyTaskInfo*& task, bool needRefresh) {
    task = nullptr;
    // The rollover comes first, so that the indices read below belong to the new day.
    if (needRefresh) TryActivateNextDay();
    TimeDelta span;
    // The span itself is not used; the call checks that the day is still running. Once it has
    // ended, no task is given until a refresh starts the next day.
    if (!TryGetTimeSpanUntilEndTaskDay(span)) return false;
    return TryGetTaskByTaskIndex(state_.CurrentDayIndex, state_.DayProgress.CurTaskIndex, task);
}

bool DailyTasksController::TryGetTimeSpanUntilEndTaskDay(TimeDelta& span) const {
    span = TimeDelta::FromSpan(TimeDelta::Ticks(state_.NextDayTime - Now()));
    return span > TimeDelta::Zero;
}

std::pair<int, int> DailyTasksController::GetCompletedProgress() {
    const DailyTaskInfo* task = nullptr;
    if (!TryGetCurTaskInfo(task)) return {0, 0};
    int progress = 0;
    int total = 0;
    for (const TaskGoal& goal : task->Goals) {
        total += GetGoalCount(goal);
        int count = 0;
        // A goal without a counter yet still adds its target to the total, but nothing to the
        // progress.
        if (TryGetItemCount(goal.Name, count)) progress += count;
    }
    return {progress, total};
}

bool DailyTasksController::IsReady() {
    const auto [progress, total] = GetCompletedProgress();
    return progress >= total;
}

bool DailyTasksController::TryGetTasksByDayIndex(int dayIndex, const std::vector<DailyTaskInfo>*& tasks) {
    tasks = nullptr;
    const auto& chains = mainInfo().DailyChains;
    if (dayIndex < 0 || dayIndex >= static_cast<int>(chains.size())) return false;
    tasks = &chains[static_cast<std::size_t>(dayIndex)].Tasks;
    return true;
}

bool DailyTasksController::TryGetTasksInCurChain(const std::vector<DailyTaskInfo>*& tasks) const {
    return TryGetTasksByDayIndex(state_.CurrentDayIndex, tasks);
}

bool DailyTasksController::TryGetTaskByTaskIndex(int dayIndex, int taskIndex, const DailyTaskInfo*& task) {
    task = nullptr;
    const std::vector<DailyTaskInfo>* tasks = nullptr;
    // An index equal to the task count is a normal case: a finished chain holds it, and it gives
    // no task.
    if (!TryGetTasksByDayIndex(dayIndex, tasks) || taskIndex < 0 || taskIndex >= static_cast<int>(tasks->size()))
        return false;
    task = &(*tasks)[static_cast<std::size_t>(taskIndex)];
    return true;
}

bool DailyTasksController::TryGetPrevTaskInfo(const DailyTaskInfo*& task) const {
    return TryGetTaskByTaskIndex(state_.CurrentDayIndex, prevTaskIndex_, task);
}

bool DailyTasksController::CurrentChainIsComplete() const {
    const std::vector<DailyTaskInfo>* tasks = nullptr;
    // Completing the last task steps the index one past it: in a chain of four tasks, 0 to 3, the
    // value 4 means complete. A day index without a chain is not complete.
    return TryGetTasksInCurChain(tasks) && state_.DayProgress.CurTaskIndex >= static_cast<int>(tasks->size());
}

bool DailyTasksController::TryGetItemCount(const std::string& key, int& count) const {
    const auto& items = state_.DayProgress.ItemsProgressDict;
    const auto found = items.find(key);
    // A missing key sets 0 as well as returning false, so callers may ignore the result and use
    // the count.
    count = found == items.end() ? 0 : found->second;
    return found != items.end();
}

int DailyTasksController::GetCompletedGoalsCount(const DailyTaskInfo& task) const {
    // The counters belong to the current task alone. For another StepIndex the full scaled targets
    // are summed instead, as for a task already done.
    const bool current = task.StepIndex == state_.DayProgress.CurTaskIndex;
    int sum = 0;
    for (const TaskGoal& goal : task.Goals) {
        int count = 0;
        if (!current)
            count = GetGoalCount(goal);
        else
            TryGetItemCount(goal.Name, count);
        sum += count;
    }
    return sum;
}

bool DailyTasksController::HasCurrentGoal(const std::string& goal) {
    const DailyTaskInfo* task = nullptr;
    if (!IsActive() || !TryGetCurTaskInfo(task)) return false;
    return std::any_of(task->Goals.begin(), task->Goals.end(),
                       [&](const TaskGoal& candidate) { return IsGoal(candidate, goal); });
}

bool DailyTasksController::GoalsIsContainPowerupKind(PowerupKind kind) { return HasCurrentGoal(GoalKey(kind)); }

bool DailyTasksController::GoalsIsContainPowerupsComboKind(PowerupsComboKind kind) {
    return HasCurrentGoal(std::string(LevelAttemptStatsHelper::ComboName(kind)));
}

std::map<std::string, int> DailyTasksController::GetResultForCurTask(const LevelAttemptStats& stats) {
    std::map<std::string, int> result;
    const DailyTaskInfo* task = nullptr;
    if (!IsActive() || !TryGetCurTaskInfo(task)) return result;
    for (const TaskGoal& goal : task->Goals) {
        int count = 0;
        // The ROCKET goal covers two kinds, so both are summed: 2 of ROCKET_H and 3 of ROCKET_V
        // give 5.
        if (IsGoal(goal, kRocketGoal))
            count = stats.GetActivatedPowerupsCount(
                [](PowerupKind kind) { return kind == PowerupKind::ROCKET_H || kind == PowerupKind::ROCKET_V; });
        else
            LevelAttemptStatsHelper::TryGetCountWithKey(stats, goal.Name, count);
        // Goals without a count are left out, so an empty map can mean no progress as well as no
        // task.
        if (count > 0) result[goal.Name] = count;
    }
    return result;
}

bool DailyTasksController::TryActivateNextDay() {
    // The exact moment of NextDayTime already belongs to the new day, which matches
    // TryGetTimeSpanUntilEndTaskDay asking for a span above zero.
    if (Now() < state_.NextDayTime) return false;
    state_.NextDayTime = Quenzal::State::TimeController::Instance()->TimeZoneNextMidnight();
    const int chains = static_cast<int>(mainInfo().DailyChains.size());
    // Three chains run 0, 1, 2, 0. The step is one chain however many midnights have passed, and
    // an index beyond a shortened list returns to 0.
    state_.CurrentDayIndex = state_.CurrentDayIndex + 1 >= chains ? 0 : state_.CurrentDayIndex + 1;
    prevTaskIndex_ = 0;
    // The task index and the counters both start afresh, so a surplus does not carry over into the
    // new day.
    state_.DayProgress = DailyTask::DayProgress{};
    Owner().Save();
    return true;
}

void DailyTasksController::SetLevelProgress(const LevelAttemptStats& stats) {
    const DailyTaskInfo* task = nullptr;
    if (!IsActive() || !TryGetCurTaskInfo(task)) return;
    LastLevelIncrement = 0;
    auto& items = state_.DayProgress.ItemsProgressDict;
    // Counted under each goal's own name, once per name.
    auto count = [&](const std::string& key, int n, bool increments) {
        std::vector<std::string> counted;
        for (const TaskGoal& goal : task->Goals) {
            // Goals with the same name share one counter, so adding for each of them would count n
            // twice.
            if (!IsGoal(goal, key) || std::find(counted.begin(), counted.end(), goal.Name) != counted.end()) continue;
            counted.push_back(goal.Name);
            items[goal.Name] = Quenzal::Utils::AddToCount(items[goal.Name], n);
        }
        // Added once however many goals matched. Matched items pass false below, so
        // LastLevelIncrement covers power-ups and combos only.
        if (increments && !counted.empty()) LastLevelIncrement = Quenzal::Utils::AddToCount(LastLevelIncrement, n);
    };
    // ROCKET_H and ROCKET_V arrive as separate entries, but GoalKey gives them the same key, so
    // their numbers add up on one counter.
    for (const auto& [kind, n] : stats.ActivatedPowerups) count(GoalKey(kind), n, true);
    for (const auto& [kind, n] : stats.ActivatedCombos)
        count(std::string(LevelAttemptStatsHelper::ComboName(kind)), n, true);
    for (const auto& [id, n] : stats.MatchedItems) count(id, n, false);
    Owner().Save();
}

// The task passed in has to be the current one: readiness is judged from the state's own indices,
// while the amounts taken off come from this task's goals.
bool DailyTasksController::TryCompleteStage(const DailyTaskInfo& curTask) {
    if (!IsReady()) return false;
    // Kept before the step, so that TryGetPrevTaskInfo gives the task just completed.
    prevTaskIndex_ = state_.DayProgress.CurTaskIndex;
    ++state_.DayProgress.CurTaskIndex;
    auto& items = state_.DayProgress.ItemsProgressDict;
    for (const TaskGoal& goal : curTask.Goals) {
        const auto found = items.find(goal.Name);
        // Only the target is taken off, so a surplus stays for a later task of the day with the
        // same goal name: 12 counted against 10 leaves 2.
        if (found != items.end()) found->second -= GetGoalCount(goal);
    }
    Owner().Save();
    // Fired after the step and the save, so listeners already find the next task in place.
    Quenzal::Events::EventManager::Fire(Tovask::Events::DailyTaskFinished{});
    return true;
}

void DailyTasksController::TryOpenWindow(std::function<void()> closeCallback) {
    const DailyTaskInfo* task = nullptr;
    auto* window = Outlet<IDailyTaskWindow>::Get();
    if (window && TryGetCurTaskInfo(task)) {
        window->Show(*task, std::move(closeCallback));
        return;
    }
    // Without a window or a task the callback runs at once, so a caller that continues from it is
    // not left waiting.
    if (closeCallback) closeCallback();
}

Engine::Routine DailyTasksController::TryShowPopupRoutine() {
    if (!IsActive() || state_.IsShown) co_return;
    // Marked and saved before the window is requested, so a game closed while it waits or shows
    // does not bring it up again at the next start.
    state_.IsShown = true;
    Owner().Save();
    const DailyTaskInfo* task = nullptr;
    auto* window = Outlet<IDailyTaskWindow>::Get();
    if (!window || !TryGetCurTaskInfo(task)) co_return;
    const WindowClose close;
    const auto request = window->ShowInTurn(*task, close.Callback());
    co_await close.Wait(request);
    // The wait can also end without the close callback having run; only a callback that ran tells
    // that the window was shown and closed, and then the mark stays.
    if (close.Ran()) co_return;
    // A window that never opened is shown at a later start.
    Log::TraceWarning(LogTag::Map, "DailyTasksController: the daily task window did not open.");
    state_.IsShown = false;
    Owner().Save();
}

std::string DailyTasksController::GoalKey(PowerupKind kind) {
    // Both kinds share one key, so a goal named ROCKET counts either of them; other kinds go by
    // their own names.
    if (kind == PowerupKind::ROCKET_H || kind == PowerupKind::ROCKET_V) return kRocketGoal;
    return std::string(LevelAttemptStatsHelper::PowerupName(kind));
}

}  // namespace Velmoran::State

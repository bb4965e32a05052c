#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "state/StateController.h"
#include "common/PowerupKind.h"
#include "common/PowerupsComboKind.h"
#include "common/TimeDelta.h"
#include "platform/Routine.h"
#include "state/dailytasks/State.h"
#include "state/defs/economy/DailyTasksDefs.h"
#include "state/level/LevelAttemptStats.h"
#include "state/links/IEconomyHooks.h"

namespace Velmoran::State {

// One chain of daily tasks per local day (save key "daily_tasks"): won
// levels count items matched, powerups and combinations fired towards the
// current task's goals; a task whose goals are all reached is completed and
// the next one of the chain becomes current. At the next local midnight the
// next chain starts afresh, the first again after the last.
class DailyTasksController : public Quenzal::State::StateController<DailyTasksController>,
                             public IDailyTasksProgress {
public:
    using PowerupKind = Game::Match::PowerupKind;
    using PowerupsComboKind = Game::Match::PowerupsComboKind;

    using StateController::StateController;

    // Reads the element; saves before 3.13.0 count "acorn" as "raspberry".
    void Load(pugi::xml_node node) override;
    void Save(pugi::xml_node elem) override;

    static const DailyTasksDefs& mainInfo();
    // The feature's show rule is done.
    bool IsActive() const;
    // A goal's amount: its value, times the definitions' factor once every
    // level is completed.
    static int GetGoalCount(const TaskGoal& goal);

    // Today's task; with `needRefresh` a day that has ended rolls over first.
    // False (and null) when the day has ended or the chain is complete.
    bool TryGetCurTaskInfo(const DailyTaskInfo*& task, bool needRefresh = true);
    bool TryGetTimeSpanUntilEndTaskDay(Quenzal::State::Common::TimeDelta& span) const;
    // (progress, total) of today's task; (0, 0) without one.
    std::pair<int, int> GetCompletedProgress();
    // Today's task has all it needs, or there is none.
    bool IsReady();
    static bool TryGetTasksByDayIndex(int dayIndex, const std::vector<DailyTaskInfo>*& tasks);
    bool TryGetTasksInCurChain(const std::vector<DailyTaskInfo>*& tasks) const;
    static bool TryGetTaskByTaskIndex(int dayIndex, int taskIndex, const DailyTaskInfo*& task);
    // The task before the last completion, for the window's step animation.
    bool TryGetPrevTaskInfo(const DailyTaskInfo*& task) const;
    void RefreshPrevTaskIndex() { prevTaskIndex_ = state_.DayProgress.CurTaskIndex; }
    bool AnimationIsReady(const DailyTaskInfo& curTask) const { return prevTaskIndex_ != curTask.StepIndex; }
    bool CurrentChainIsComplete() const;
    bool TryGetItemCount(const std::string& key, int& count) const;
    // Today's task: what its goals have counted; another task: what it needs.
    int GetCompletedGoalsCount(const DailyTaskInfo& task) const;
    // Today's task has that goal, in any letter case, while the feature is active.
    bool HasCurrentGoal(const std::string& goal);
    bool GoalsIsContainPowerupKind(PowerupKind kind);
    bool GoalsIsContainPowerupsComboKind(PowerupsComboKind kind);
    // What the attempt counted towards each goal of today's task (only counts above 0).
    std::map<std::string, int> GetResultForCurTask(const LevelAttemptStats& stats);

    // A new chain once the day has ended; true when it rolled over (saved).
    bool TryActivateNextDay();
    // A won level's powerups, combinations and matched items towards today's
    // goals, their ids matched in any letter case.
    void SetLevelProgress(const LevelAttemptStats& stats) override;
    // Moves on to the next task when today's is ready: its amounts are taken
    // from the counts (the surplus stays), saved, DailyTaskFinished fired.
    bool TryCompleteStage(const DailyTaskInfo& curTask);
    static const RewardPackItemInfo& TryGetTaskReward(const DailyTaskInfo& curTask) { return curTask.RewardPack; }
    // The daily task window on today's task; without one nothing opens and
    // `closeCallback`, when set, runs at once.
    void TryOpenWindow(std::function<void()> closeCallback);
    // One pass for the map's start-up chain: the first time the feature is
    // active the window opens by itself (saved as shown), and the pass waits
    // until it has closed. A window that never opens is logged and left
    // unshown, and the pass goes on.
    Engine::Routine TryShowPopupRoutine();

    // What the last won level added to powerup and combination goals.
    int LastLevelIncrement = 0;

    const DailyTask::State& GetState() const { return state_; }

private:
    // The goal key of a fired powerup: both rockets count as "ROCKET".
    static std::string GoalKey(PowerupKind kind);

    DailyTask::State state_;
    int prevTaskIndex_ = 0;
};

}  // namespace Velmoran::State

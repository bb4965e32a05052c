#include "state/dailytasks/DailyTasksController.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "events/records/EconomyEvents.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "state/links/IDailyTaskWindow.h"
#include "state/links/OutletBinding.h"
#include "state/level/LevelAttemptStats.h"
#include "state/time/TimeController.h"
#include "tests/state/StoryStateTest.h"
#include "tests/support/HeardEvents.h"

namespace StoryTesting {
namespace {

using Testing::HeardEvents;
using Velmoran::Game::Match::PowerupKind;
using Velmoran::State::DailyTaskInfo;
using Velmoran::State::DailyTasksController;
using Velmoran::State::LevelAttemptStats;

DailyTasksController& Daily() { return *DailyTasksController::Instance(); }

// Tomorrow's midnight of the tests' clock (2027-03-01 12:00 UTC), as saved.
constexpr const char* kTomorrow = "1803945600";

// Two levels; the feature opens after the first. Day 0: 10 apples, then 4
// rockets and 2 "rocket" in lower case; day 1: one bat combo.
class DailyTasksControllerTest : public StoryStateTest {
protected:
    // ROCKET and rocket are two goals of one task, told apart by case. Only the first task has a
    // title key, so "apples" is enough to recognise the first chain at its start.
    DailyTasksControllerTest() {
        UseDefs(R"(<levels><level id="a"/><level id="b"/></levels>
            <maps><map id="m"><zones><zone id="z"><level id="a"/><level id="b"/></zone></zones></map></maps>
            <daily_tasks>
              <show_condition><level_condition id="a" state="COMPLETED"/></show_condition>
              <chain>
                <task title_loc_key="apples"><goals><item id="apple" value="10"/></goals>
                  <rewards><reward reward_type="CURRENCY" count="50"/></rewards></task>
                <task><goals><item id="ROCKET" value="4"/><item id="rocket" value="2"/></goals></task>
              </chain>
              <chain><task><goals><item id="BOMB_BAT" value="1"/></goals></task></chain>
            </daily_tasks>)");
    }
    // Level a (and b when `all`) completed, and this daily element.
    static void StartWith(const std::string& daily, bool all = false, int version = 3140000) {
        // Level a meets the show condition, so the feature is active after this start. Level b
        // decides whether every level is completed, which changes the size of the goals.
        StartOn(version, std::string(R"(<progress><levels_progress id="a" state="COMPLETED"/>)") +
                             "<levels_progress id=\"b\" state=\"" + (all ? "COMPLETED" : "ACTIVE") +
                             R"("/><player_progress current_map_id="m"/></progress>)" + daily);
    }
    // Serves both as input and as expected output. The end of the day is fixed at the midnight
    // after the tests' usual noon, so the day stays open until a test moves the clock past it.
    static std::string DayElement(int day, int task, const std::string& items) {
        return std::string("<daily_tasks next_day_time=\"") + kTomorrow + "\" current_day_index=\"" +
               std::to_string(day) + "\" is_shown=\"False\"><day_progress cur_task_index=\"" + std::to_string(task) +
               "\">" + items + "</day_progress></daily_tasks>";
    }
    // Needs a chain with a task left, since the pointer is dereferenced; a test of a finished
    // chain has to use the controller's own calls.
    static const DailyTaskInfo& Current() {
        const DailyTaskInfo* task = nullptr;
        EXPECT_TRUE(Daily().TryGetCurTaskInfo(task));
        return *task;
    }
};

TEST_F(DailyTasksControllerTest, AFreshGameStartsTheFirstChainUntilTheNextLocalMidnight) {
    StartWith("");
    EXPECT_TRUE(Daily().IsActive());
    EXPECT_EQ(Current().GoalsLocKey, "apples");
    EXPECT_EQ(Daily().GetState().NextDayTime, Quenzal::State::TimeController::Instance()->TimeZoneNextMidnight());
    // The pair holds the amount collected and the amount needed, each summed over the goals of the
    // current task.
    EXPECT_EQ(Daily().GetCompletedProgress(), (std::pair<int, int>{0, 10}));
    EXPECT_EQ(Current().RewardPack.Rewards.at(0).Count, 50);
}

TEST_F(DailyTasksControllerTest, AWonLevelCountsBothRocketsAsOneGoalAndCompletingKeepsTheSurplus) {
    StartWith(DayElement(0, 0, R"(<items_progress id="apple" value="14"/>)"));
    HeardEvents<Tovask::Events::DailyTaskFinished> finished;
    // 14 apples against a goal of 10 leave 4, which stay in the progress after the stage is
    // completed.
    EXPECT_TRUE(Daily().TryCompleteStage(Current()));
    EXPECT_EQ(finished.records.size(), 1u);
    // The current task is now the rocket one, which has no progress yet.
    EXPECT_FALSE(Daily().TryCompleteStage(Current()));

    LevelAttemptStats stats("a", 1, 20);
    // 2 ROCKET_H and 2 ROCKET_V make 4 rockets, reported under both spellings. The bomb and the 3
    // apples are no goals of this task, so they are not in the result and the saved apples stay at
    // 4.
    stats.AddActivatedPowerup(PowerupKind::ROCKET_H, 2);
    stats.AddActivatedPowerup(PowerupKind::ROCKET_V, 2);
    stats.AddActivatedPowerup(PowerupKind::BOMB, 1);
    stats.AddMatchedItem("apple", 3);
    EXPECT_EQ(Daily().GetResultForCurTask(stats), (std::map<std::string, int>{{"ROCKET", 4}, {"rocket", 4}}));
    Daily().SetLevelProgress(stats);
    // Both spellings of the goal count the rockets, which count once as the increase.
    EXPECT_EQ(Daily().LastLevelIncrement, 4);
    EXPECT_TRUE(Daily().HasCurrentGoal("rocket"));
    // 4 under each spelling make 8 collected, against 4 + 2 = 6 needed. The collected side is not
    // capped at the goal.
    EXPECT_EQ(Daily().GetCompletedProgress(), (std::pair<int, int>{8, 6}));
    // Entries are expected in byte order of their ids, capitals first, hence ROCKET, apple,
    // rocket.
    EXPECT_EQ(Saved("daily_tasks"),
              Text(DayElement(0, 1, R"(<items_progress id="ROCKET" value="4"/><items_progress id="apple" value="4"/>)"
                                    R"(<items_progress id="rocket" value="4"/>)")));
}

TEST_F(DailyTasksControllerTest, OnceEveryLevelIsCompletedAGoalNeedsThreeTimesAsMuch) {
    StartWith(DayElement(0, 0, ""), true);
    // The goal of 10 apples becomes 30.
    EXPECT_EQ(Daily().GetCompletedProgress(), (std::pair<int, int>{0, 30}));
}

TEST_F(DailyTasksControllerTest, AfterTheLastChainTheFirstComesAgainWithFreshProgress) {
    StartWith(DayElement(1, 0, R"(<items_progress id="BOMB_BAT" value="1"/>)"));
    EXPECT_TRUE(Daily().IsReady());
    // One second past the saved end. The roll-over happens in the tick, which here lets no time
    // pass of its own.
    SetClock(DateTime(2027, 3, 2, 0, 0, 1));
    Tick(1, 0.0);
    EXPECT_EQ(Current().GoalsLocKey, "apples");
    EXPECT_EQ(Daily().GetState().CurrentDayIndex, 0);
    EXPECT_TRUE(Daily().GetState().DayProgress.ItemsProgressDict.empty());

    // A finished chain leaves no current task: ready, and nothing to count.
    SetClock(DateTime(2027, 3, 1, 12, 0, 0));
    // The clock is back before the saved end, so this day does not roll over. Its chain has a
    // single task, at index 0, so a saved task index of 1 means the chain is finished.
    StartWith(DayElement(1, 1, ""));
    EXPECT_TRUE(Daily().CurrentChainIsComplete());
    EXPECT_TRUE(Daily().IsReady());
    EXPECT_FALSE(Daily().HasCurrentGoal("BOMB_BAT"));
}

// Several days away still advance one chain; a day without a saved end waits a whole day.
TEST_F(DailyTasksControllerTest, ARollOverAdvancesOneChainWhateverTheTimeAway) {
    struct Case {
        const char* what;
        std::string element;
        DateTime now;
        int day;
    };
    // The last case starts at noon without a saved end and looks again 23 hours later: midnight
    // has passed, but a whole day has not, so the chain stays.
    const std::vector<Case> cases{
        {"before midnight", DayElement(0, 1, ""), DateTime(2027, 3, 1, 23, 59, 59), 0},
        {"just after", DayElement(0, 1, ""), DateTime(2027, 3, 2, 0, 0, 1), 1},
        {"five days later", DayElement(0, 1, ""), DateTime(2027, 3, 6, 9, 0, 0), 1},
        {"no saved end", R"(<daily_tasks current_day_index="0" is_shown="False"/>)", DateTime(2027, 3, 2, 11, 0, 0), 0},
    };
    for (const Case& c : cases) {
        // The case before has moved the clock, and each start must happen on the first day.
        SetClock(DateTime(2027, 3, 1, 12, 0, 0));
        StartWith(c.element);
        SetClock(c.now);
        Tick(1, 0.0);
        const DailyTaskInfo* task = nullptr;
        Daily().TryGetCurTaskInfo(task);
        EXPECT_EQ(Daily().GetState().CurrentDayIndex, c.day) << c.what;
        // The new end must lie in the future even after five days; adding one day to the old end
        // would give 3 March, already past on the 6th.
        EXPECT_GT(Daily().GetState().NextDayTime, Now()) << c.what;
    }
}

// The window as the controller opens it: which task, and its close callback.
struct TaskWindows : Velmoran::State::IDailyTaskWindow {
    // Keeps the callback without running it, so a test plays the closing of the window by calling
    // `close`.
    void Show(const DailyTaskInfo& task, std::function<void()> closeCallback) override {
        shown.push_back(task.GoalsLocKey);
        close = std::move(closeCallback);
    }
    // Its wait lasts while `coming` holds: the window is up or on its way.
    std::shared_ptr<Engine::CustomWait> ShowInTurn(const DailyTaskInfo& task,
                                                   std::function<void()> closeCallback) override {
        // An opening in turn is recorded in `shown` as well; `inTurn` tells which way the window
        // was opened.
        Show(task, std::move(closeCallback));
        ++inTurn;
        coming = true;
        return std::make_shared<Coming>(coming);
    }
    struct Coming : Engine::CustomWait {
        explicit Coming(const bool& coming) : coming_(coming) {}
        bool KeepWaiting() override { return coming_; }
        // A reference, so the wait follows the window's current flag. The TaskWindows object must
        // therefore outlive any routine that is waiting on it.
        const bool& coming_;
    };
    std::vector<std::string> shown;
    std::function<void()> close;
    int inTurn = 0;
    bool coming = false;
};

// Without a current task nothing opens (no no-connection notice either) and
// the callback runs at once.
TEST_F(DailyTasksControllerTest, TheWindowOpensOnTodaysTaskAndWithoutOneTheCallbackRunsAtOnce) {
    TaskWindows windows;
    // Declared after the window, so the binding is destroyed first and never refers to a window
    // that is gone.
    Velmoran::State::OutletBinding<Velmoran::State::IDailyTaskWindow> bound(windows);
    int closed = 0;
    StartWith(DayElement(0, 0, ""));
    Daily().TryOpenWindow([&] { ++closed; });
    EXPECT_EQ(windows.shown, std::vector<std::string>{"apples"});
    EXPECT_EQ(closed, 0);
    windows.close();
    EXPECT_EQ(closed, 1);

    // Task index 1 is past the only task of this chain, so there is no current task to show.
    StartWith(DayElement(1, 1, ""));
    Daily().TryOpenWindow([&] { ++closed; });
    // A missing callback is accepted too: nothing opens and nothing is called.
    Daily().TryOpenWindow(nullptr);
    EXPECT_EQ(windows.shown.size(), 1u);
    EXPECT_EQ(closed, 2);
}

// The map's start-up step opens the window once, saved, and waits for it.
TEST_F(DailyTasksControllerTest, TheStartUpStepOpensTheWindowOnceAndWaitsUntilItCloses) {
    TaskWindows windows;
    Velmoran::State::OutletBinding<Velmoran::State::IDailyTaskWindow> bound(windows);
    struct Host : Engine::Component {};
    auto host = Engine::GameObject::Create("Host");
    StartWith(DayElement(0, 0, ""));
    // Runs at once to its first wait, which is why the later steps can be checked without a tick.
    auto step = host->AddComponent<Host>().StartRoutine(Daily().TryShowPopupRoutine());
    Tick(3, 0.1);
    EXPECT_TRUE(step.IsRunning());
    EXPECT_EQ(windows.shown.size(), 1u);
    EXPECT_EQ(windows.inTurn, 1);
    // The flag is saved while the window is still open, so stopping the game at this point does
    // not bring the window up again.
    EXPECT_NE(Saved("daily_tasks").find(R"(is_shown="True")"), std::string::npos);
    // Only the callback runs here. `coming` stays true, so the step has to end because of the
    // callback and not because the wait is over.
    windows.close();
    Tick(2, 0.1);
    EXPECT_FALSE(step.IsRunning());

    // Starts again on the same save, where is_shown is already True, so the step ends without
    // opening anything.
    Start();
    step = host->AddComponent<Host>().StartRoutine(Daily().TryShowPopupRoutine());
    EXPECT_FALSE(step.IsRunning());
    EXPECT_EQ(windows.shown.size(), 1u);

    // Not before the feature is active.
    StartOn(3140000, "");
    step = host->AddComponent<Host>().StartRoutine(Daily().TryShowPopupRoutine());
    EXPECT_FALSE(step.IsRunning());
    EXPECT_EQ(windows.shown.size(), 1u);
}

TEST_F(DailyTasksControllerTest, OldSavesCountAcornsAsRaspberriesAndAnEntryWithoutIdIsDropped) {
    const std::string items = R"(<items_progress id="acorn" value="4"/><items_progress id="raspberry" value="2"/>)";
    // 3129999 is the last version number that is converted: 4 acorns and 2 raspberries become 6
    // raspberries. From 3130000 on both entries stay as they are.
    StartWith(DayElement(0, 0, items), false, 3129999);
    EXPECT_EQ(Saved("daily_tasks"), Text(DayElement(0, 0, R"(<items_progress id="raspberry" value="6"/>)")));
    StartWith(DayElement(0, 0, items), false, 3130000);
    EXPECT_EQ(Saved("daily_tasks"), Text(DayElement(0, 0, items)));
    const std::string top =
        R"(<items_progress id="acorn" value="2147483647"/><items_progress id="raspberry" value="2147483647"/>)";
    // Two full counts cannot be added within an int, so the sum stays at 2147483647 and the
    // overflow is logged once.
    StartWith(DayElement(0, 0, top), false, 3129999);
    EXPECT_EQ(Saved("daily_tasks"), Text(DayElement(0, 0, R"(<items_progress id="raspberry" value="2147483647"/>)")));
    EXPECT_EQ(ErrorsLogged("raspberry: 2147483647 + 2147483647 is out of range"), 1u);

    // An entry without an id is dropped and logged, while the valid one beside it is kept.
    StartWith(DayElement(0, 0, R"(<items_progress value="4"/><items_progress id="raspberry" value="2"/>)"));
    EXPECT_EQ(ErrorsLogged("Entry <items_progress id=\"\"> dropped"), 1u);
    EXPECT_EQ(Saved("daily_tasks"), Text(DayElement(0, 0, R"(<items_progress id="raspberry" value="2"/>)")));
}

}  // namespace
}  // namespace StoryTesting

#include "state/dailytasks/DailyTasksController.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "events/records/EconomyEvents.h"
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
        StartOn(version, std::string(R"(<progress><levels_progress id="a" state="COMPLETED"/>)") +
                             "<levels_progress id=\"b\" state=\"" + (all ? "COMPLETED" : "ACTIVE") +
                             R"("/><player_progress current_map_id="m"/></progress>)" + daily);
    }
    static std::string DayElement(int day, int task, const std::string& items) {
        return std::string("<daily_tasks next_day_time=\"") + kTomorrow + "\" current_day_index=\"" +
               std::to_string(day) + "\" is_shown=\"False\"><day_progress cur_task_index=\"" + std::to_string(task) +
               "\">" + items + "</day_progress></daily_tasks>";
    }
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
    EXPECT_EQ(Daily().GetCompletedProgress(), (std::pair<int, int>{0, 10}));
    EXPECT_EQ(Current().RewardPack.Rewards.at(0).Count, 50);
}

TEST_F(DailyTasksControllerTest, AWonLevelCountsBothRocketsAsOneGoalAndCompletingKeepsTheSurplus) {
    StartWith(DayElement(0, 0, R"(<items_progress id="apple" value="14"/>)"));
    HeardEvents<Tovask::Events::DailyTaskFinished> finished;
    EXPECT_TRUE(Daily().TryCompleteStage(Current()));
    EXPECT_EQ(finished.records.size(), 1u);
    EXPECT_FALSE(Daily().TryCompleteStage(Current()));

    LevelAttemptStats stats("a", 1, 20);
    stats.AddActivatedPowerup(PowerupKind::ROCKET_H, 2);
    stats.AddActivatedPowerup(PowerupKind::ROCKET_V, 2);
    stats.AddActivatedPowerup(PowerupKind::BOMB, 1);
    stats.AddMatchedItem("apple", 3);
    EXPECT_EQ(Daily().GetResultForCurTask(stats), (std::map<std::string, int>{{"ROCKET", 4}, {"rocket", 4}}));
    Daily().SetLevelProgress(stats);
    EXPECT_EQ(Daily().LastLevelIncrement, 4);
    // The lower-case goal is found, but the level counts only the exact name.
    EXPECT_TRUE(Daily().HasCurrentGoal("rocket"));
    EXPECT_EQ(Daily().GetCompletedProgress(), (std::pair<int, int>{4, 6}));
    EXPECT_EQ(Saved("daily_tasks"),
              Text(DayElement(0, 1, R"(<items_progress id="ROCKET" value="4"/><items_progress id="apple" value="4"/>)")));
}

TEST_F(DailyTasksControllerTest, OnceEveryLevelIsCompletedAGoalNeedsThreeTimesAsMuch) {
    StartWith(DayElement(0, 0, ""), true);
    EXPECT_EQ(Daily().GetCompletedProgress(), (std::pair<int, int>{0, 30}));
}

TEST_F(DailyTasksControllerTest, AfterTheLastChainTheFirstComesAgainWithFreshProgress) {
    StartWith(DayElement(1, 0, R"(<items_progress id="BOMB_BAT" value="1"/>)"));
    EXPECT_TRUE(Daily().IsReady());
    SetClock(DateTime(2027, 3, 2, 0, 0, 1));
    Tick(1, 0.0);
    EXPECT_EQ(Current().GoalsLocKey, "apples");
    EXPECT_EQ(Daily().GetState().CurrentDayIndex, 0);
    EXPECT_TRUE(Daily().GetState().DayProgress.ItemsProgressDict.empty());

    // A finished chain leaves no current task: ready, and nothing to count.
    SetClock(DateTime(2027, 3, 1, 12, 0, 0));
    StartWith(DayElement(1, 1, ""));
    EXPECT_TRUE(Daily().CurrentChainIsComplete());
    EXPECT_TRUE(Daily().IsReady());
    EXPECT_FALSE(Daily().HasCurrentGoal("BOMB_BAT"));
}

TEST_F(DailyTasksControllerTest, OldSavesCountAcornsAsRaspberriesAndAnEntryWithoutIdIsDropped) {
    const std::string items = R"(<items_progress id="acorn" value="4"/><items_progress id="raspberry" value="2"/>)";
    StartWith(DayElement(0, 0, items), false, 3129999);
    EXPECT_EQ(Saved("daily_tasks"), Text(DayElement(0, 0, R"(<items_progress id="raspberry" value="6"/>)")));
    StartWith(DayElement(0, 0, items), false, 3130000);
    EXPECT_EQ(Saved("daily_tasks"), Text(DayElement(0, 0, items)));

    StartWith(DayElement(0, 0, R"(<items_progress value="4"/><items_progress id="raspberry" value="2"/>)"));
    EXPECT_EQ(ErrorsLogged("Entry <items_progress id=\"\"> dropped"), 1u);
    EXPECT_EQ(Saved("daily_tasks"), Text(DayElement(0, 0, R"(<items_progress id="raspberry" value="2"/>)")));
}

}  // namespace
}  // namespace StoryTesting

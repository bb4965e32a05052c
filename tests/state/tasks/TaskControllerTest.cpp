/*
 * Follows a map's tasks from stars to reward and then through saving and loading. Tests put stars
 * on the map and call TryComplete, then check that stars moved into the task, gold into the
 * balance and the result into the saved tasks element. The first fixture uses a small set of
 * definitions written here, while the later one runs on the shipped tasks. The version handed to
 * StartOn matters there, because it decides whether an old save's tasks are dropped, rebuilt or
 * read as they are.
 */
#include "state/tasks/TaskController.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "events/records/SceneEvents.h"
#include "state/balance/BalanceController.h"
#include "state/links/IAnalytics.h"
#include "state/links/Outlet.h"
#include "state/progress/ProgressController.h"
#include "tests/state/StoryStateTest.h"
#include "tests/support/HeardEvents.h"

namespace StoryTesting {
namespace {

using Testing::HeardEvents;
using Velmoran::State::TaskController;
using Velmoran::State::TaskInfo;
using Velmoran::State::Task::TaskState;

// Asked for anew on each call, so a test that starts a second game state does not hold on to a
// controller of the first.
TaskController& Tasks() { return *TaskController::Instance(); }
Velmoran::State::ProgressController& Progress() { return *Velmoran::State::ProgressController::Instance(); }
int Gold() { return Velmoran::State::BalanceController::Instance()->GetHardCurrency(); }

// Returns the definition itself and not a copy, which lets tests compare addresses. The id must be
// a known one: for an unknown id the pointer stays null, and the failed expectation does not stop
// the function before it is dereferenced.
const TaskInfo& Task(const std::string& id) {
    const TaskInfo* task = nullptr;
    EXPECT_TRUE(TaskController::TryGetTaskInfo(id, task)) << id;
    return *task;
}

// The gold flows reported: amount, source and the balance quoted.
class GoldHeard : public Velmoran::State::IAnalytics {
public:
    struct Flow {
        int amount;
        std::string source;
        int balance;
        bool operator==(const Flow&) const = default;
    };
    // Listens for exactly as long as the object lives. The destructor empties the outlet, which
    // would otherwise keep pointing at a destroyed object.
    GoldHeard() { Velmoran::State::Outlet<IAnalytics>::Set(this); }
    ~GoldHeard() override { Velmoran::State::Outlet<IAnalytics>::Set(nullptr); }
    // The balance is read during the call, so the record shows whether the reward was already in
    // it. The source is copied because a view need not outlive the call.
    void GoldFlow(int amount, std::string_view source) override { flows.push_back({amount, std::string(source), Gold()}); }
    std::vector<Flow> flows;
};

// A balance of 500 gold whose start balance was granted long ago.
const std::string kBalance = R"(<balance start_balance_applied="True" softCurrency="0" hardCurrency="500"/>)";

// One map, one level, and four tasks: free, paid with 10 stars, paid with 5
// or completed by a rule, and one never shown.
class TaskControllerTest : public StoryStateTest {
protected:
    void SetUp() override {
        // The hidden task has no show condition and no zone lists it, yet it is still a known task
        // that can be looked up.
        UseDefs(R"(<levels><level id="level_001_01"/></levels>
            <maps><map id="map_01"><zones><zone id="zone_01"><level id="level_001_01"/>
              <task id="free"/><task id="paid"/><task id="by_rule"/></zone></zones></map></maps>
            <tasks>
              <task id="free"><gold_reward hardCurrency="15"/>
                <show_condition><level_condition id="level_001_01" state="COMPLETED"/></show_condition></task>
              <task id="paid" req_stars="10"><gold_reward hardCurrency="100"/>
                <show_condition><level_condition id="level_001_01" state="COMPLETED"/></show_condition></task>
              <task id="by_rule" req_stars="5">
                <show_condition><level_condition id="level_001_01" state="COMPLETED"/></show_condition>
                <complete_condition><task_condition id="paid" state="COMPLETED"/></complete_condition></task>
              <task id="hidden" req_stars="3"/>
            </tasks>)");
        // The completed level meets the show condition of three tasks, and the map begins with 0
        // stars.
        StartOn(3140000, kBalance + Levels({{"level_001_01", "COMPLETED"}}, 0));
    }
};

TEST_F(TaskControllerTest, TasksCompleteWithTheirStarsOrTheirRuleAndPayTheirGold) {
    HeardEvents<Tovask::Events::OnTaskComplete> completed;
    GoldHeard heard;
    // Starts at a value no check expects, so the -1 below must have been written by the call.
    int reqStars = 99;
    EXPECT_TRUE(Tasks().TryComplete(Task("free"), reqStars));
    EXPECT_EQ(reqStars, -1);
    EXPECT_EQ(Gold(), 515);
    // The -1 reported for a task without a price must not be booked as stars: the map stays at 0.
    EXPECT_EQ(Progress().GetStarsOnCurrentMap(), 0);

    // With 4 of its 10 stars already in, the task needs 6 more. The 5 on the map are refused and
    // left alone; with 6 it completes, the map drops to 0 and the gold goes from 515 to 615.
    Tasks().AddStars(Task("paid"), 4);
    Progress().SetStars(5);
    EXPECT_FALSE(Tasks().TryComplete(Task("paid"), reqStars));
    EXPECT_EQ(reqStars, 6);
    EXPECT_EQ(Tasks().GetTaskState("paid"), TaskState::CLOSED);
    Progress().SetStars(6);
    EXPECT_TRUE(Tasks().TryComplete(Task("paid"), reqStars));
    EXPECT_EQ(Tasks().GetStarsProgress(Task("paid")), 10);
    EXPECT_EQ(Progress().GetStarsOnCurrentMap(), 0);
    EXPECT_EQ(Gold(), 615);

    // The rule allows it with 2 of its 5 stars: it takes those 2 and the map never goes below zero.
    Progress().SetStars(2);
    EXPECT_TRUE(Tasks().TryComplete(Task("by_rule"), reqStars));
    // Reports the price that was open before the call, which is 5, and not the 2 stars really
    // taken.
    EXPECT_EQ(reqStars, 5);
    EXPECT_EQ(Progress().GetStarsOnCurrentMap(), 0);
    EXPECT_EQ(Tasks().GetStarsProgress(Task("by_rule")), 2);
    ASSERT_EQ(completed.records.size(), 3u);
    EXPECT_EQ(&completed.records[2].taskInfo, &Task("by_rule"));
    // Each task's gold is reported once it is in the balance; a task without gold reports none.
    EXPECT_EQ(heard.flows, (std::vector<GoldHeard::Flow>{{15, "task_reward", 515}, {100, "task_reward", 615}}));

    // Neither a completed task nor one never shown completes.
    for (const char* id : {"paid", "hidden"}) {
        EXPECT_FALSE(Tasks().TryComplete(Task(id), reqStars)) << id;
        // A refusal that has nothing to do with missing stars reports 0, unlike the 6 reported
        // above. It overwrites the 5 left by the previous call.
        EXPECT_EQ(reqStars, 0) << id;
    }
    // Showing a completed task again must not reopen it, or its reward could be earned twice.
    Tasks().ShowTask(Task("paid"));
    EXPECT_TRUE(Tasks().TaskIsCompleted("paid"));
    EXPECT_EQ(Saved("tasks"), Text(R"(<tasks><reward_received id="free" state="COMPLETED" stars="0"/>
        <reward_received id="paid" state="COMPLETED" stars="10"/>
        <reward_received id="by_rule" state="COMPLETED" stars="2"/></tasks>)"));
}

TEST_F(TaskControllerTest, TheMapsTotalsCountOnlyPricedTasks) {
    // 10 + 5: the 3 stars of the hidden task are not part of the map's total.
    EXPECT_EQ(Tasks().TotalStarsByTasks(), 15);
    EXPECT_TRUE(Tasks().HasAnimationTasks());
    const TaskInfo* ready = nullptr;
    // The free task could be completed right now, but it does not count as ready. Only tasks with
    // a price are looked at.
    EXPECT_FALSE(Tasks().AnyTasksReadyToComplete(ready));
    // 12 stars would pay for either priced task, and the one listed first is returned. They do not
    // cover the total of 15, so the stars are not all collected until the map holds 15.
    Progress().SetStars(12);
    ASSERT_TRUE(Tasks().AnyTasksReadyToComplete(ready));
    EXPECT_EQ(ready->Id, "paid");
    EXPECT_FALSE(Tasks().AllStarsIsCollected());
    Progress().SetStars(15);
    EXPECT_TRUE(Tasks().AllStarsIsCollected());
    // The last task is the last one defined, even though no zone lists it.
    EXPECT_EQ(&Tasks().LastTaskInfo(), &Task("hidden"));
    EXPECT_FALSE(Tasks().AllReqStarsTasksCompleted());
}

TEST_F(TaskControllerTest, AnUnknownStateIsClosedLoggedAndTheRecordKeepsItsStars) {
    // Starts again over the state made by SetUp, this time with a saved record whose state text is
    // unknown. The 3 stars already paid in survive, and the next save writes the state as CLOSED.
    StartOn(3140000, kBalance + Levels({{"level_001_01", "COMPLETED"}}, 0) +
                         R"(<tasks><reward_received id="paid" state="DONE" stars="3"/></tasks>)");
    EXPECT_EQ(ErrorsLogged("state=\"DONE\""), 1u);
    EXPECT_EQ(Tasks().GetStarsProgress(Task("paid")), 3);
    Quenzal::State::GameState::Instance()->Save();
    EXPECT_EQ(Saved("tasks"), Text(R"(<tasks><reward_received id="paid" state="CLOSED" stars="3"/></tasks>)"));
}

// An entry without id costs only itself: the paid task stays paid, session
// after session, and its element is saved from the controller.
TEST_F(TaskControllerTest, AnEntryWithoutIdIsDroppedAndNoPaidTaskPaysAgain) {
    StartOn(3140000, kBalance + Levels({{"level_001_01", "COMPLETED"}}, 0) +
                         R"(<tasks><reward_received state="COMPLETED" stars="0"/>)"
                         R"(<reward_received id="free" state="COMPLETED" stars="0"/></tasks>)");
    EXPECT_EQ(ErrorsLogged("Entry <reward_received id=\"\"> dropped"), 1u);
    // The second round runs on the file saved by the first. If the free task's record were lost on
    // the way, completing it would pay 15 again and the balance would read 515.
    for (int session = 0; session < 2; ++session) {
        int reqStars = 0;
        EXPECT_FALSE(Tasks().TryComplete(Task("free"), reqStars)) << session;
        EXPECT_EQ(Gold(), 500) << session;
        EXPECT_EQ(Saved("tasks"), Text(R"(<tasks><reward_received id="free" state="COMPLETED" stars="0"/></tasks>)"))
            << session;
        Start();
    }
}

// The shipped tasks of map_01 cost 10 stars in all.
using ShippedTasksTest = StoryStateTest;

TEST_F(ShippedTasksTest, OldSavesRebuildTheirTasksWithTheirRewardsAndCapTheirStars) {
    const std::string saved = R"(<tasks><reward_received id="unlock_zone_01" state="COMPLETED" stars="1"/>
        <reward_received id="fix_bakery_zone_02" state="COMPLETED" stars="2"/></tasks>)";
    // The rebuild stops at the active fourth level: the fifth, completed, pays nothing.
    const auto levels = [](int stars) {
        return Levels({{"level_001_01", "COMPLETED"}, {"level_002_01", "COMPLETED"}, {"level_003_01", "COMPLETED"},
                       {"level_004_01", "ACTIVE"}, {"level_005_01", "COMPLETED"}},
                      stars);
    };
    struct Case {
        int version, stars;
        std::string expected;
        int starsAfter, gold;
    };
    // The shipped tasks cost 10 stars, which caps what an old save may hold. Rebuilt tasks contain
    // 0 stars, so the map keeps 10 of its 25, and three rewards of 50 raise the gold from 500 to
    // 650. Saved tasks holding 1 + 2 stars cut 25 down to 7, while 5 is under that limit and
    // stays. From 3111400 on, the 25 is left uncut.
    const std::vector<Case> cases{
        {2999999, 25, "<tasks/>", 0, 500},  // nor the progress: the stars start again
        // Rebuilt from the first three levels, each task paying its 50 gold.
        {3020500, 25,
         R"(<tasks><reward_received id="unlock_zone_01" state="COMPLETED" stars="0"/>
            <reward_received id="unlock_characters_zone_01" state="COMPLETED" stars="0"/>
            <reward_received id="unlock_pet_owl" state="COMPLETED" stars="0"/></tasks>)",
         10, 650},
        // Read as saved; 3 stars in tasks leave room for 7 more.
        {3020600, 25, saved, 7, 500},
        {3111399, 5, saved, 5, 500},
        {3111400, 25, saved, 25, 500},
    };
    for (const Case& c : cases) {
        StartOn(c.version, kBalance + levels(c.stars) + saved);
        EXPECT_EQ(Saved("tasks"), Text(c.expected)) << c.version;
        EXPECT_EQ(Progress().GetStarsOnCurrentMap(), c.starsAfter) << c.version;
        EXPECT_EQ(Gold(), c.gold) << c.version;
    }
}

TEST_F(ShippedTasksTest, AnOldSaveWithoutStarsForItsMapKeepsItsTasks) {
    const std::string saved = R"(<tasks><reward_received id="unlock_zone_01" state="COMPLETED" stars="1"/></tasks>)";
    // This version is one whose stars are capped, but the progress names its map without giving
    // stars for it. That must count as 0, log no error and leave the saved task alone.
    StartOn(3020600, kBalance + R"(<progress><levels_progress id="level_001_01" state="COMPLETED"/>
        <player_progress current_map_id="map_01"/></progress>)" + saved);
    EXPECT_EQ(ErrorsLogged(), 0u);
    EXPECT_EQ(Saved("tasks"), Text(saved));
    EXPECT_EQ(Progress().GetStarsOnCurrentMap(), 0);
}

}  // namespace
}  // namespace StoryTesting

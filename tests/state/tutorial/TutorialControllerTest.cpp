/*
 * Drives the tutorial controller through a small set of definitions: beginning a tutorial, moving
 * its steps by named events, finishing it, and what the save keeps of that. A tutorial can end in
 * two ways, and many checks turn on the difference: saved, which survives a new start, or only in
 * a temporary list that can be forgotten. The tests tell them apart by clearing that list or by
 * starting again. Recorders of events are created before the call under test, so that its first
 * event is caught too.
 */
#include "state/tutorial/TutorialController.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "events/records/StateEvents.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "state/settings/SettingsController.h"
#include "tests/state/StoryStateTest.h"
#include "tests/support/HeardEvents.h"

namespace StoryTesting {
namespace {

using Testing::HeardEvents;
using Velmoran::State::TutorialController;

// Looked up at every call, so a test that starts the state again does not hold on to a reference
// from before.
TutorialController& Tutorials() { return *TutorialController::Instance(); }

// "two" walks forward on start_move and "tap"/"x", back on "back"; the
// others are one step on "skip", with a blocker, a dependency, a rule or no step.
const std::string kDefs = kOneLevelMap + R"(
    <tutorials>
      <tutorial id="two" level_id="level_001_01">
        <step event="start_move" pause="True" speed_up="2"><custom_option id="opt" value="v"/></step>
        <step event="tap" param="x" rev_event="back"/></tutorial>
      <tutorial id="after"><step event="skip"/></tutorial>
      <tutorial id="blocked"><blocker id="two"/><step event="skip"/></tutorial>
      <tutorial id="dependent" depend="two"><step event="skip"/></tutorial>
      <tutorial id="ruled"><condition><level_condition id="level_001_01" state="COMPLETED"/></condition>
        <step event="skip"/></tutorial>
      <tutorial id="stepless"/>
    </tutorials>)";

// Each test starts with the definitions above, and those that need a certain save call StartOn
// again.
class TutorialControllerTest : public StoryStateTest {
protected:
    void SetUp() override {
        Quenzal::Utils::Log::SetActiveTags(
            {Quenzal::Utils::LogTag::State, Quenzal::Utils::LogTag::Tutorial, Quenzal::Utils::LogTag::Utils});
        // The definitions have to be in place before Start, which builds the state from them.
        UseDefs(kDefs);
        Start();
    }
    // "name:step", or "idle".
    static std::string Where() {
        // Activity is asked first, so a name or step index left from a finished tutorial cannot
        // pass for a running one.
        if (!Tutorials().IsTutorialActive()) return "idle";
        return Tutorials().CurTutorialName() + ":" + std::to_string(Tutorials().CurStepIndex());
    }
};

TEST_F(TutorialControllerTest, StepsMoveOnTheirEventsAndParamsAndBackOnTheReverseEvent) {
    HeardEvents<Quenzal::Events::Tutorial_Change> changes;
    // The last argument, false, means that completing the tutorial is not saved; the end of this
    // test depends on it.
    ASSERT_TRUE(Tutorials().TryBeginTutorial("two", 0, false));
    EXPECT_TRUE(Tutorials().IsTutorialPause());
    EXPECT_FLOAT_EQ(Tutorials().CurTutorialSpeedUp(), 2.0f);
    EXPECT_EQ(Tutorials().TryGetCurStepOption("opt"), "v");
    EXPECT_FALSE(Tutorials().HasCurStepOption("other"));
    struct Case {
        std::string event, param;
        bool result;
        std::string where;
    };
    // The rows run in sequence on one tutorial, each from the step where the row before left it,
    // so they cannot be reordered. A refused event returns false and leaves the step as it was.
    const std::vector<Case> cases{
        {"back", "", false, "two:0"},       // step 0 has no reverse event
        {"start_move", "", true, "two:1"},  // forward
        {"tap", "", false, "two:1"},        // the param must match
        {"Tap", "x", false, "two:1"},       // and the name exactly
        {"back", "", true, "two:0"},        // back
        {"start_move", "", true, "two:1"},
        {"tap", "x", true, "idle"},  // past the last step, unsaved
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tutorials().EmitEvent(c.event, c.param), c.result) << c.event << "/" << c.param;
        EXPECT_EQ(Where(), c.where) << c.event << "/" << c.param;
    }
    // A change is announced for the begin at step 0, then for the moves to 1, back to 0 and to 1
    // again. The refused events and the final "tap", which ends the tutorial, add no record.
    std::vector<int> steps;
    for (const auto& change : changes.records) steps.push_back(change.StepIndex);
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 0, 1}));
    // The first step asked for a pause and a speed of 2; at the end both are back to their neutral
    // values.
    EXPECT_FALSE(Tutorials().IsTutorialPause());
    EXPECT_FLOAT_EQ(Tutorials().CurTutorialSpeedUp(), 1.0f);
    // Ended with completeAfterShow false: finished only until the temporary list is forgotten.
    EXPECT_TRUE(Tutorials().IsTutorialFinished("two"));
    Tutorials().ResetTempTutorialCompletedIds();
    EXPECT_FALSE(Tutorials().IsTutorialFinished("two"));
    // "skip" is a step event of other tutorials, but with none running there is nothing for it to
    // move.
    EXPECT_FALSE(Tutorials().EmitEvent("skip"));
}

TEST_F(TutorialControllerTest, ATutorialBeginsOnlyWhenIdleUnfinishedUnblockedDefinedWithStepsAndItsRuleHolds) {
    struct Case {
        const char* what;
        std::function<void()> before;
        std::string name;
        bool begins;
    };
    // Marks "two" as finished without running it, and without saving.
    auto finishTwo = [] { Tutorials().FinishTutorial("two", false); };
    // A blocker counts as finished even when it is only in the temporary list. A dependency works
    // differently: "dependent" may begin again after its own completion as long as "two" is
    // unfinished, and is refused only when both are done.
    const std::vector<Case> cases{
        {"undefined", [] {}, "nowhere", false},
        {"no steps", [] {}, "stepless", false},
        {"rule not met", [] {}, "ruled", false},
        {"blocker unfinished", [] {}, "blocked", false},
        {"blocker finished", finishTwo, "blocked", true},
        {"blocker only ended unsaved",
         [] {
             Tutorials().TryBeginTutorial("two", 0, false);
             Tutorials().EmitEvent("start_move");
             Tutorials().EmitEvent("tap", "x");
         },
         "blocked", true},
        {"another one runs", [] { Tutorials().TryBeginTutorial("after", 0, true); }, "two", false},
        {"finished", [] { Tutorials().CompleteTutorial("after"); }, "after", false},
        {"finished, dependency not", [] { Tutorials().CompleteTutorial("dependent"); }, "dependent", true},
        {"finished with its dependency",
         [finishTwo] {
             finishTwo();
             Tutorials().CompleteTutorial("dependent");
         },
         "dependent", false},
    };
    for (const Case& c : cases) {
        // Each row gets a new start without saved tutorials, so what one row finished cannot
        // decide the next.
        StartOn(3140000, "");
        c.before();
        EXPECT_EQ(Tutorials().TryBeginTutorial(c.name, 0, true), c.begins) << c.what;
        // Every call records the name, begun or not.
        Tutorials().SetAnaliticsId(5);
        // Setting the id above writes the save, which makes the recorded name visible here. That
        // holds even for "nowhere", which has no definition.
        EXPECT_NE(Saved("tutorial").find("id=\"" + c.name + "\""), std::string::npos) << c.what;
    }
}

TEST_F(TutorialControllerTest, ARefusedTutorialBeginsItsAfterTutorialAndARefusedCallStillSetsTheSavingFlag) {
    // "stepless" has no step and is refused, so the name given second is tried, and the call
    // returns true for that one.
    EXPECT_TRUE(Tutorials().TryBeginTutorial("stepless", "after", 0));
    EXPECT_EQ(Where(), "after:0");
    // Clears the way: while "after" runs, "two" could not begin.
    Tutorials().FinishTutorial("after", false);

    ASSERT_TRUE(Tutorials().TryBeginTutorial("two", 0, false));
    EXPECT_FALSE(Tutorials().TryBeginTutorial("after", 0, true));  // refused, but now "two" saves when done
    Tutorials().EmitEvent("start_move");
    Tutorials().EmitEvent("tap", "x");
    // With the temporary list forgotten, "two" can count as finished only through the saved flag,
    // which the refused call switched on.
    Tutorials().ResetTempTutorialCompletedIds();
    EXPECT_TRUE(Tutorials().IsTutorialFinished("two"));

    // A finish while another runs ends the running one and saves the named one.
    StartOn(3140000, "");
    ASSERT_TRUE(Tutorials().TryBeginTutorial("two", 0, false));
    // "ruled" is neither running nor allowed to begin, since its level is not completed. Finishing
    // it by name does not ask for either.
    Tutorials().FinishTutorial("ruled", true);
    EXPECT_EQ(Where(), "idle");
    EXPECT_TRUE(Tutorials().IsTutorialFinished("two"));  // only in the temporary list
    // A new start reads the save alone, so "two" is lost with the temporary list and "ruled"
    // stays.
    Start();
    EXPECT_FALSE(Tutorials().IsTutorialFinished("two"));
    EXPECT_TRUE(Tutorials().IsTutorialFinished("ruled"));
}

TEST_F(TutorialControllerTest, WithTutorialsSwitchedOffABeginFinishesAtOnceAndSaves) {
    Quenzal::State::SettingsController::Instance()->DisableTutorials();
    HeardEvents<Quenzal::Events::Tutorial_Change> changes;
    HeardEvents<Quenzal::Events::Tutorial_Finish> finishes;
    // The call reports success although no step is ever waited for. Listeners still hear one
    // change and one finish, and the finish is not marked as a skip.
    EXPECT_TRUE(Tutorials().TryBeginTutorial("two", 0, false));
    EXPECT_EQ(Where(), "idle");
    ASSERT_EQ(changes.records.size(), 1u);
    ASSERT_EQ(finishes.records.size(), 1u);
    EXPECT_EQ(finishes.records[0].TutorialName, "two");
    EXPECT_FALSE(finishes.records[0].Skip);
    // Saved although the call passed false: the completion is still there after a new start.
    Start();
    EXPECT_TRUE(Tutorials().IsTutorialFinished("two"));
}

TEST_F(TutorialControllerTest, CompletingAnUndefinedTutorialRaisesAndTheDeveloperOperationsSave) {
    try {
        // The name is looked up in the definitions and the exception carries it in its text, which
        // is compared letter by letter below.
        Tutorials().CompleteTutorial("nowhere");
        ADD_FAILURE() << "an undefined tutorial was completed";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "nowhere dosnt contain in tutorials dict");
    }
    EXPECT_FALSE(Tutorials().HasAnyShownTutorials());
    Tutorials().CompleteAllTutorials();
    // Completing everything takes in "stepless" too, which could never be begun.
    EXPECT_TRUE(Tutorials().IsTutorialFinished("stepless"));
    Tutorials().ResetTutorials();
    Start();
    // A reset takes back the completion but not the fact that tutorials were shown: after the
    // restart "two" is unfinished and yet something counts as shown.
    EXPECT_TRUE(Tutorials().HasAnyShownTutorials());
    EXPECT_FALSE(Tutorials().IsTutorialFinished("two"));

    // An unfinished dependency does not prevent a begin. Skipping then finishes the dependency
    // "two" together with the running tutorial.
    ASSERT_TRUE(Tutorials().TryBeginTutorial("dependent", 0, true));
    Tutorials().SkipCurrentTutorial();
    EXPECT_EQ(Where(), "idle");
    EXPECT_TRUE(Tutorials().IsTutorialFinished("two"));
    EXPECT_TRUE(Tutorials().IsTutorialFinished("dependent"));
}

TEST_F(TutorialControllerTest, TheSKeyFinishesTheRunningTutorialOnlyInADevelopmentBuild) {
    for (const bool development : {false, true}) {
        Engine::Application::SetDevelopmentBuild(development);
        Start();
        ASSERT_TRUE(Tutorials().TryBeginTutorial("two", 0, false)) << development;
        // The press is only queued here and takes effect in the next tick. The release gets a tick
        // of its own, so the key is not still held when the second round begins.
        Engine::Input::QueueKeyEvent(Engine::Input::KeyCode::S, true);
        Tick(1, 0.1);
        Engine::Input::QueueKeyEvent(Engine::Input::KeyCode::S, false);
        Tick(1, 0.1);
        EXPECT_EQ(Tutorials().IsTutorialActive(), !development) << development;
        EXPECT_EQ(Tutorials().IsTutorialFinished("two"), development) << development;
    }
    // The flag outlives the fixture, so it is put back for the tests that follow.
    Engine::Application::SetDevelopmentBuild(false);
}

// Whole elements: what a saved element reads as, written again.
TEST_F(TutorialControllerTest, TheSaveRoundTripsAndBrokenPartsFallBackToTheirDefaults) {
    struct Case {
        std::string saved, written;
        size_t errors;
    };
    // A missing attribute silently takes its default, -1 for the id and False for a value. The
    // last row logs four errors: the unreadable analitics_id, the entry without an id, the one
    // with an empty id, and the value "yes". The two entries without a usable id are dropped,
    // while "two" stays with False and the intact "after" is untouched.
    const std::vector<Case> cases{
        {R"(<tutorial analitics_id="7"><tutorial id="two" value="True"/><tutorial id="after" value="False"/></tutorial>)",
         R"(<tutorial analitics_id="7"><tutorial id="two" value="True"/><tutorial id="after" value="False"/></tutorial>)",
         0},
        {R"(<tutorial/>)", R"(<tutorial analitics_id="-1"/>)", 0},
        {R"(<tutorial><tutorial id="two"/></tutorial>)",
         R"(<tutorial analitics_id="-1"><tutorial id="two" value="False"/></tutorial>)", 0},
        {R"(<tutorial analitics_id="many"><tutorial value="True"/><tutorial id=""/><tutorial id="two" value="yes"/>
            <tutorial id="after" value="True"/></tutorial>)",
         R"(<tutorial analitics_id="-1"><tutorial id="two" value="False"/><tutorial id="after" value="True"/></tutorial>)",
         4},
    };
    for (const Case& c : cases) {
        // The log goes on across the rows, so only the difference belongs to this one.
        const size_t before = ErrorsLogged("Tutorial.State");
        StartOn(3140000, c.saved);
        EXPECT_EQ(ErrorsLogged("Tutorial.State") - before, c.errors) << c.saved;
        // Setting the id to its own value changes nothing but causes the write that is compared
        // next.
        Tutorials().SetAnaliticsId(Tutorials().AnaliticsId());
        EXPECT_EQ(Saved("tutorial"), Text(c.written)) << c.saved;
    }
}

}  // namespace
}  // namespace StoryTesting

/*
 * Covers the look chosen for a task: a saved record decides it, without one the task's default
 * does, and -1 stands for no look at all. Activating a choice makes a record in progress, and
 * applying it stores the picked look and ends the choice. Records are saved, but the choice that
 * is currently open is not, so the two are checked separately after a restart. The last tests
 * cover saves whose tasks were completed without a record, and the tutorial that goes with the
 * feature.
 */
#include "state/customization/QuestCustomizationController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "state/tutorial/TutorialController.h"
#include "tests/state/StoryStateTest.h"

namespace StoryTesting {
namespace {


using Velmoran::State::QuestCustomizationController;
using Velmoran::State::TutorialController;

QuestCustomizationController& Customization() { return *QuestCustomizationController::Instance(); }

// A house whose default look is 2, a garden without one, and the
// customization tutorial.
class QuestCustomizationControllerTest : public StoryStateTest {
protected:
    // Runs before each test body, so the definitions are in place when a test starts the state.
    // House and garden differ in having a default, which lets a test tell a default look from a
    // recorded one.
    void SetUp() override {
        UseDefs(kOneLevelMap + R"(<tasks><task id="house" req_stars="2" defaul_customization_view_index="2"/>
              <task id="garden" req_stars="1"/></tasks>
            <tutorials><tutorial id="map_introduce_customization"><step event="skip"/></tutorial></tutorials>)");
    }
    // Keeps the save version fixed, so that the tests differ only in the body of the save.
    static void StartWith(const std::string& body) { StartOn(3140000, body); }
};

TEST_F(QuestCustomizationControllerTest, WithoutARecordTheLookIsTheTasksDefault) {
    StartWith("");
    EXPECT_EQ(Customization().GetViewIndexByTaskId("house"), 2);
    EXPECT_EQ(Customization().GetViewIndexByTaskId("garden"), -1);
    EXPECT_FALSE(Customization().CustomizationInProgressByTaskId("house"));
    // EXPECT_THROW checks only the type of the exception. The inner handler compares the message,
    // trailing space included, and throws again so that the outer check still sees the exception.
    EXPECT_THROW(
        {
            try {
                Customization().GetViewIndexByTaskId("bridge");
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "cant find task bridge in taskInfos ");
                throw;
            }
        },
        std::runtime_error);
}

// The choice window reads the look it marks after the record is made or
// before, as its template loads; both read the task's default.
TEST_F(QuestCustomizationControllerTest, OpeningTheFirstChoiceKeepsTheDefaultLook) {
    StartWith("");
    Customization().ActivateCustomization("house");
    EXPECT_TRUE(Customization().HasActiveCustomization());
    EXPECT_TRUE(Customization().CustomizationInProgressByTaskId("house"));
    EXPECT_EQ(Customization().GetViewIndexByTaskId("house"), 2);
    // The record already holds the default 2, so the look stays the same when reads move from the
    // task's definition to the record.
    EXPECT_EQ(Saved("quest_customization_controller"),
              Text(R"(<quest_customization_controller>
                  <customization_progress id="house" in_progress="True" view_index="2"/>
                  </quest_customization_controller>)"));
}

TEST_F(QuestCustomizationControllerTest, AnAppliedChoiceIsSavedAndEndsTheChoice) {
    StartWith("");
    Customization().ActivateCustomization("garden");
    // The garden has no default, so a look of 3 can come only from the applied choice.
    Customization().ApplyCustomization("garden", 3);
    EXPECT_FALSE(Customization().HasActiveCustomization());
    EXPECT_FALSE(Customization().CustomizationInProgressByTaskId("garden"));
    EXPECT_EQ(Saved("quest_customization_controller"),
              Text(R"(<quest_customization_controller>
                  <customization_progress id="garden" in_progress="False" view_index="3"/>
                  </quest_customization_controller>)"));
    // Starts again without a new save text, so the look has to come back from what was just saved.
    Start();
    EXPECT_EQ(Customization().GetViewIndexByTaskId("garden"), 3);
}

// The game stopped with the window open: the record stays in progress, the
// open window does not.
TEST_F(QuestCustomizationControllerTest, AChoiceUnderWaySurvivesARestart) {
    // One entry for each kind of input: a full one, one whose missing attributes read as not in
    // progress and no look, and one without an id, which is dropped with a logged error.
    StartWith(R"(<quest_customization_controller><customization_progress id="house" in_progress="True" view_index="1"/>
        <customization_progress id="garden"/><customization_progress in_progress="True"/>
        </quest_customization_controller>)");
    EXPECT_EQ(ErrorsLogged("dropped"), 1u);
    EXPECT_FALSE(Customization().HasActiveCustomization());
    EXPECT_TRUE(Customization().CustomizationInProgressByTaskId("house"));
    EXPECT_EQ(Customization().GetViewIndexByTaskId("house"), 1);
    EXPECT_EQ(Customization().GetViewIndexByTaskId("garden"), -1);
}

TEST_F(QuestCustomizationControllerTest, ACompletedTaskFromAnOldSaveGetsLookZeroAndNoTutorial) {
    StartWith(R"(<tasks><reward_received id="house" state="COMPLETED" stars="2"/></tasks>)");
    // The garden is not completed in this save, so its call must leave it at -1. The house gets
    // look 0 rather than its default of 2.
    Customization().TryMigrateCusomization("garden");
    Customization().TryMigrateCusomization("house");
    EXPECT_EQ(Customization().GetViewIndexByTaskId("house"), 0);
    EXPECT_EQ(Customization().GetViewIndexByTaskId("garden"), -1);
    EXPECT_TRUE(TutorialController::Instance()->IsTutorialFinished(QuestCustomizationController::TUTORIAL_ID));
    // The migration has marked the tutorial finished, so it can no longer begin.
    EXPECT_FALSE(Customization().TryBeginTutorial());
}

TEST_F(QuestCustomizationControllerTest, TheTutorialFinishesOnlyWhileItRuns) {
    StartWith("");
    // Finishing is refused before the tutorial begins, accepted once while it runs, and refused
    // again afterwards.
    EXPECT_FALSE(Customization().TryFinishTutorial());
    EXPECT_TRUE(Customization().TryBeginTutorial());
    EXPECT_TRUE(Customization().TryFinishTutorial());
    EXPECT_FALSE(Customization().TryFinishTutorial());
    EXPECT_TRUE(TutorialController::Instance()->IsTutorialFinished(QuestCustomizationController::TUTORIAL_ID));
}

}  // namespace
}  // namespace StoryTesting

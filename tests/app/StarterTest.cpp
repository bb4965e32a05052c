/*
 * Follows what a starter does to the game state from frame to frame. The probe state keeps a
 * journal of controller calls, and the probe starter writes its own steps into that same journal,
 * so one list shows the order across both. The state must exist before a scene is loaded, because
 * the starter reaches the journal through the state's static instance.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/CommonStarterOf.h"
#include "tests/state/StateLog.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "tests/state/ProbeGameState.h"
#include "tests/support/EngineTest.h"

// The starter chain's per-frame drive of the game state, on a framework-level
// starter over the probe container.
namespace AppTesting {
namespace {

using StateTesting::ProbeGameState;
using ::testing::ElementsAre;

class ProbeStarter : public Quenzal::CommonStarterOf<ProbeStarter> {
public:
    void PostStart() override { Journal().push_back("starter.PostStart"); }
    void PostStart2() override { Journal().push_back("starter.PostStart2"); }

protected:
    void OnBegin() override {}

private:
    static std::vector<std::string>& Journal() { return ProbeGameState::InstanceT()->journal; }
};

class StarterTickTest : public Testing::EngineTest {
protected:
    StarterTickTest() {
        StateTesting::EnableStateLogging();
        state = std::make_unique<ProbeGameState>();
        // Reloading sets up the controllers and may leave journal entries; taking the journal
        // afterwards means each test starts from an empty one.
        state->Reload(false);
        state->TakeJournal();
    }

    // A scene whose builder adds `count` starters to one object.
    void LoadSceneWithStarters(int count) {
        // The count is captured by value because the builder runs later, from LoadScene.
        Engine::SceneManager::Register("Probe", 1, [count](Engine::Scene&) {
            auto object = Engine::GameObject::Create("Starter");
            for (int i = 0; i < count; ++i) object->AddComponent<ProbeStarter>();
        });
        Engine::SceneManager::LoadScene("Probe");
    }

    std::unique_ptr<ProbeGameState> state;
};

TEST_F(StarterTickTest, TheFirstFrameRunsBothPostStartStepsBeforeTheTickAndLaterFramesOnlyTick) {
    LoadSceneWithStarters(1);
    Frames(2);

    // Frame one gives the two start steps and three updates, frame two gives three more updates,
    // eight entries in all.
    EXPECT_THAT(state->journal, ElementsAre("starter.PostStart", "starter.PostStart2", "alpha.Update",
                                            "beta.Update", "gamma.Update", "alpha.Update", "beta.Update",
                                            "gamma.Update"));
}

TEST_F(StarterTickTest, ASecondStarterInTheSceneIsRefusedAndDoesNotTickTheGameAgain) {
    LoadSceneWithStarters(2);
    Frames(3);

    EXPECT_TRUE(LoggedContaining("CommonStarter already created!"));
    // If the refused starter ticked as well, there would be 18 entries instead of 9.
    EXPECT_EQ(state->Calls("Update").size(), 9u);  // three controllers, three frames
    state->TakeJournal();
    // Focus and pause changes take the same route through the starter, so a second active one
    // would double these entries too. Each change reaches all three controllers before the next is
    // sent.
    Engine::Application::SetFocus(false);
    Engine::Application::SetPaused(true);
    EXPECT_THAT(state->journal, ElementsAre("alpha.Blur", "beta.Blur", "gamma.Blur", "alpha.Pause", "beta.Pause",
                                            "gamma.Pause"));
}

TEST_F(StarterTickTest, LockingControlsWithoutAnInputSystemOnlyRecordsIt) {
    LoadSceneWithStarters(1);
    Frames(1);
    ProbeStarter* starter = ProbeStarter::CommonInstance();
    ASSERT_NE(starter, nullptr);

    // The scene has no event system, so the lock must cope with finding none and still keep its
    // flag.
    starter->LockAllControls();
    EXPECT_TRUE(starter->IsControlsLocked());
    starter->UnlockAllControls();
    EXPECT_FALSE(starter->IsControlsLocked());
}

}  // namespace
}  // namespace AppTesting

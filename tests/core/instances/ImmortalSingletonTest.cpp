/*
 * Checks a component singleton that outlives scene loads and is told when a level has started. A
 * counting subclass records the hook calls, and the fixture drives real loads frame by frame, so
 * the tests can tell the loading frame from the one after it. Creation already accounts for one
 * level-start call, and the later counts build on that 1. The tests also cover which instance the
 * lookup returns when several exist, or when one is destroyed or disabled.
 */
#include "core/instances/ImmortalSingleton.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/SceneManager.h"
#include "tests/support/EngineTest.h"

namespace ImmortalSingletonTests {

// The two hooks only count their calls, so a test can see both that a hook ran and that it did not
// run twice.
class Keeper : public Quenzal::Common::ImmortalSingleton<Keeper> {
public:
    int checks = 0;
    int levelsStarted = 0;

protected:
    void CheckDescription() override { ++checks; }
    void AfterLevelStarted() override { ++levelsStarted; }
};

class ImmortalSingletonTest : public Testing::EngineTest {
protected:
    ImmortalSingletonTest() {
        Engine::SceneManager::Register("First", 0, [](Engine::Scene&) {});
        Engine::SceneManager::Register("Second", 1, [](Engine::Scene&) {});
        // The listener marks the frame in which a load completes, which LoadAndRunLoadingFrame
        // waits for.
        loadedFlag_ = Engine::SceneManager::AddSceneLoadedListener(
            [this](Engine::Scene&, Engine::LoadSceneMode) { loaded = true; });
    }

    static Keeper& MakeKeeper(const char* name = "keeper") {
        return Engine::GameObject::Create(name)->AddComponent<Keeper>();
    }

    // Runs frames up to and including the one whose scene phase completes the load.
    void LoadAndRunLoadingFrame(const char* scene, Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single) {
        // Cleared before the load is requested, since a flag left from an earlier load would end
        // the loop before its first frame.
        loaded = false;
        Engine::SceneManager::LoadScene(scene, mode);
        // The limit of ten frames turns a load that never completes into a failed assertion
        // instead of an endless loop.
        for (int frame = 0; frame < 10 && !loaded; ++frame) Frames(1);
        ASSERT_TRUE(loaded);
    }

    bool loaded = false;

private:
    Engine::Connection loadedFlag_;
};

TEST_F(ImmortalSingletonTest, LookupWithoutAnyFindsNothingAndCreatesNothing) {
    EXPECT_EQ(Keeper::Instance(), nullptr);
    EXPECT_EQ(Engine::FindFirstOfType<Keeper>(), nullptr);
    EXPECT_EQ(Engine::FindObjectByName("[Keeper]"), nullptr);
}

TEST_F(ImmortalSingletonTest, CreationChecksSettingsSurvivesLoadsAndHearsLevelStartOnce) {
    Keeper& keeper = MakeKeeper();

    EXPECT_EQ(keeper.checks, 1);
    EXPECT_EQ(keeper.levelsStarted, 1);
    EXPECT_TRUE(keeper.Object().SurvivesSceneLoads());
    EXPECT_EQ(Keeper::Instance(), &keeper);
}

TEST_F(ImmortalSingletonTest, DestroyedInstanceCountsAsAbsentAndTheLookupFindsAnother) {
    Keeper& older = MakeKeeper("older");
    Keeper& newer = MakeKeeper("newer");
    // The newer instance holds the slot, so destroying it forces the lookup to search again and
    // find the older one.
    Engine::Destroy(newer.Object());

    EXPECT_EQ(Keeper::Instance(), &older);
    Engine::Destroy(older.Object());
    EXPECT_EQ(Keeper::Instance(), nullptr);
}

TEST_F(ImmortalSingletonTest, HearsLevelStartOneFrameAfterEachLoad) {
    Keeper& keeper = MakeKeeper();
    // A Ref reads false once its object is destroyed, so survival can be tested without touching a
    // dangling reference.
    Engine::Ref<Keeper> held(&keeper);

    LoadAndRunLoadingFrame("First");
    EXPECT_EQ(keeper.levelsStarted, 1) << "not in the frame of the load";
    Frames(1);
    EXPECT_EQ(keeper.levelsStarted, 2);

    LoadAndRunLoadingFrame("Second", Engine::LoadSceneMode::Additive);
    Frames(1);
    EXPECT_EQ(keeper.levelsStarted, 3) << "additive loads count too";
    EXPECT_TRUE(held) << "survived the single load";
    // Idle frames show that one load brings one call and not a call per frame.
    Frames(5);
    EXPECT_EQ(keeper.levelsStarted, 3);
}

TEST_F(ImmortalSingletonTest, NewerInstanceTakesTheSlotAndTheOlderKeepsListening) {
    Keeper& first = MakeKeeper("first");
    Keeper& second = MakeKeeper("second");
    EXPECT_EQ(Keeper::Instance(), &second);

    LoadAndRunLoadingFrame("First");
    Frames(1);
    // One call came at creation and one from the load; losing the slot to the second instance does
    // not stop the first from listening.
    EXPECT_EQ(first.levelsStarted, 2);
    EXPECT_EQ(second.levelsStarted, 2);
}

TEST_F(ImmortalSingletonTest, DisabledInstanceIsNotToldAboutLoadsUntilEnabledAgain) {
    Keeper& keeper = MakeKeeper();
    keeper.SetEnabled(false);
    LoadAndRunLoadingFrame("First");
    Frames(2);
    EXPECT_EQ(keeper.levelsStarted, 1);

    keeper.SetEnabled(true);
    LoadAndRunLoadingFrame("Second");
    Frames(1);
    // The count is 2 and not 3: a load missed while disabled is not made up for on enabling.
    EXPECT_EQ(keeper.levelsStarted, 2);
}

}  // namespace ImmortalSingletonTests

/*
 * Tests how scenes are loaded, unloaded, made active and searched, by running the engine a frame
 * at a time and comparing an ordered text trace. The fixture registers three scenes whose build
 * functions each create one object with a probe, and a listener writes a "loaded" line into the
 * same trace, so component calls and notifications are compared in one sequence. Requests are
 * queued: a test asks, checks that nothing has changed yet, then calls Frames to let the change
 * happen. Tests that care only about a later step clear the trace first.
 */
#include "platform/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "tests/platform/LifecycleProbe.h"
#include "tests/support/EngineTest.h"

namespace {

using Engine::GameObject;
using Engine::LoadSceneMode;
using Engine::Scene;
namespace SceneManager = Engine::SceneManager;
using LifecycleTesting::Only;
using LifecycleTesting::Probe;
using LifecycleTesting::Trace;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SceneManagerTest : public LifecycleTesting::ProbeTest {
protected:
    SceneManagerTest() {
        // Each scene holds one object "<scene>Object" with a probe named after the scene.
        for (auto [name, index] : {std::pair{"Title", 0}, {"Map", 1}, {"Level", 2}}) {
            // A std::string, because the lambda keeps its own copy beyond this iteration and joins
            // it with "Object", giving for example "TitleObject".
            std::string scene = name;
            SceneManager::Register(scene, index, [this, scene](Scene&) {
                auto object = GameObject::Create(scene + "Object");
                object->AddComponent<Probe>(shared, scene);
            });
        }
        // A listener is heard only while its Connection lives, so the result is kept in a member.
        // Were it dropped here, the "loaded" lines would be missing from the traces.
        loadedTrace_ = SceneManager::AddSceneLoadedListener([this](Scene& scene, LoadSceneMode mode) {
            trace.push_back("loaded " + scene.Name() + (mode == LoadSceneMode::Single ? " single" : " additive"));
        });
    }

    std::vector<std::string> LoadedNames() const {
        std::vector<std::string> names;
        for (Scene* scene : SceneManager::LoadedScenes()) names.push_back(scene->Name());
        return names;
    }

private:
    Engine::Connection loadedTrace_;
};

// An object made before any load still needs a scene to belong to, so the engine must offer an
// active one with an empty name.
TEST_F(SceneManagerTest, ObjectsBeforeAnyLoadLiveInAnUntitledScene) {
    auto early = GameObject::Create("Early");
    ASSERT_NE(early->GetScene(), nullptr);
    EXPECT_EQ(early->GetScene()->Name(), "");
    EXPECT_EQ(early->GetScene(), SceneManager::ActiveScene());
}

// LoadScene also returns an operation, although it isn't the async call, and the switch waits for
// the next frame. The exact list with "Title" alone shows that the untitled scene is replaced, not
// kept beside it.
TEST_F(SceneManagerTest, SingleLoadTakesEffectInTheNextFrame) {
    auto operation = SceneManager::LoadScene("Title");
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_THAT(trace, IsEmpty());
    Frames(1);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Title");
    EXPECT_THAT(LoadedNames(), ElementsAre("Title"));
}

TEST_F(SceneManagerTest, SingleLoadDestroysOldObjectsThenNotifiesBeforeAnyBegin) {
    auto early = GameObject::Create("Early");
    early->AddComponent<Probe>(shared, "early");
    // This frame takes the early probe through its own start, so that after the clear the trace
    // holds only what the load causes.
    Frames(1);
    trace.clear();

    SceneManager::LoadScene("Title");
    Frames(1);

    // Old objects go first, then the build function runs, then listeners are told, and only then
    // does Begin run. A listener can therefore still prepare the new objects before they start.
    // Begin and the first updates fall in the same frame as the load.
    EXPECT_THAT(trace, ElementsAre("early.Deactivated", "early.Removed", "Title.Create", "Title.Activated",
                                   "loaded Title single", "Title.Begin", "Title.Update", "Title.LateUpdate"));
    EXPECT_TRUE(early->IsDestroyed());
}

// Two loads are needed: the first replaces the scene the keeper was made in, the second replaces a
// scene loaded after it. Finding MapObject but not TitleObject shows that the second load did
// clear ordinary objects.
TEST_F(SceneManagerTest, PersistentObjectsSurviveSingleLoads) {
    auto keeper = GameObject::Create("Keeper");
    keeper->DontDestroyOnLoad();
    SceneManager::LoadScene("Title");
    Frames(1);
    SceneManager::LoadScene("Map");
    Frames(1);
    EXPECT_FALSE(keeper->IsDestroyed());
    EXPECT_EQ(Engine::FindObjectByName("Keeper"), keeper.get());
    EXPECT_EQ(Engine::FindObjectByName("TitleObject"), nullptr);
    EXPECT_NE(Engine::FindObjectByName("MapObject"), nullptr);
}

TEST_F(SceneManagerTest, EverySceneObjectIsCreatedBeforeAnyBegins) {
    // Index 3 follows the 0 to 2 taken by the fixture. Two probes in one scene show whether the
    // steps run object by object or phase by phase.
    SceneManager::Register("Pair", 3, [this](Scene&) {
        GameObject::Create("First")->AddComponent<Probe>(shared, "first");
        GameObject::Create("Second")->AddComponent<Probe>(shared, "second");
    });
    SceneManager::LoadScene("Pair");
    Frames(1);
    // Create and Activated come in pairs as each object is built, but Begin, Update and LateUpdate
    // each go over both objects before the next phase starts. So a Begin may look up any object of
    // its own scene.
    EXPECT_THAT(trace, ElementsAre("first.Create", "first.Activated", "second.Create", "second.Activated",
                                   "loaded Pair single", "first.Begin", "second.Begin", "first.Update",
                                   "second.Update", "first.LateUpdate", "second.LateUpdate"));
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheActiveScene) {
    SceneManager::LoadScene("Title");
    Frames(1);
    SceneManager::LoadScene("Map", LoadSceneMode::Additive);
    Frames(1);
    EXPECT_THAT(LoadedNames(), ElementsAre("Title", "Map"));
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Title");
    EXPECT_THAT(Only(trace, "Removed"), IsEmpty());
    // While a scene is being built, its objects go into that scene and not into the active one,
    // which is still Title here.
    EXPECT_EQ(Engine::FindObjectByName("MapObject")->GetScene(), SceneManager::GetSceneByName("Map"));
}

TEST_F(SceneManagerTest, HeldAsyncLoadWaitsAtNineTenths) {
    auto operation = SceneManager::LoadSceneAsync("Title");
    operation->SetAllowActivation(false);
    Frames(5);
    EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
    EXPECT_FALSE(operation->IsDone());
    // A held load has not made its scene yet, so looking it up by name gives null even after five
    // frames.
    EXPECT_EQ(SceneManager::GetSceneByName("Title"), nullptr);

    bool completed = false;
    operation->OnCompleted([&] { completed = true; });
    operation->SetAllowActivation(true);
    // Allowing activation only lifts the hold; the callback must not run from inside
    // SetAllowActivation but in the next frame.
    EXPECT_FALSE(completed);
    Frames(1);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Title");
}

// Requests are carried out in the order they were made, so even a plain LoadScene waits behind a
// held async one. The order matters: Title is a single load, and if Map went first, Title would
// replace it. Once the hold is lifted, one frame finishes both.
TEST_F(SceneManagerTest, AHeldLoadHoldsBackLaterOnes) {
    auto held = SceneManager::LoadSceneAsync("Title");
    held->SetAllowActivation(false);
    auto later = SceneManager::LoadScene("Map", LoadSceneMode::Additive);
    Frames(3);
    EXPECT_FALSE(later->IsDone());
    held->SetAllowActivation(true);
    Frames(1);
    EXPECT_TRUE(later->IsDone());
    EXPECT_THAT(LoadedNames(), ElementsAre("Title", "Map"));
}

TEST_F(SceneManagerTest, AsyncUnloadDestroysTheScenesObjects) {
    SceneManager::LoadScene("Title");
    SceneManager::LoadScene("Map", LoadSceneMode::Additive);
    Frames(1);
    trace.clear();
    auto operation = SceneManager::UnloadSceneAsync("Title");
    ASSERT_NE(operation, nullptr);
    EXPECT_THAT(trace, IsEmpty());
    Frames(1);
    EXPECT_TRUE(operation->IsDone());
    // The unload comes before the frame's updates, so Title's probe gets no further Update while
    // Map's runs as usual.
    EXPECT_THAT(trace, ElementsAre("Title.Deactivated", "Title.Removed", "Map.Update", "Map.LateUpdate"));
    EXPECT_THAT(LoadedNames(), ElementsAre("Map"));
    // Title was the active scene, since the additive load left it so. Unloading it must pass that
    // role to a scene that remains.
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Map");
}

TEST_F(SceneManagerTest, RefusedRequestsGiveNullWithAnError) {
    struct Case {
        const char* what;
        std::function<std::shared_ptr<Engine::AsyncOperation>()> request;
    };
    // "Map" is registered but not loaded, so it can't be unloaded. The last case asks to unload
    // the only scene there is, which is refused because one must remain.
    for (const Case& c : {Case{"unknown name", [] { return SceneManager::LoadScene("Nowhere"); }},
                          Case{"unknown index", [] { return SceneManager::LoadScene(42); }},
                          Case{"unknown async", [] { return SceneManager::LoadSceneAsync("Nowhere"); }},
                          Case{"not loaded", [] { return SceneManager::UnloadSceneAsync("Map"); }},
                          Case{"only scene", [] { return SceneManager::UnloadSceneAsync(""); }}}) {
        // Counting before each request makes every case log its own error, rather than pass on one
        // left by the case before.
        std::size_t before = Logged().size();
        EXPECT_EQ(c.request(), nullptr) << c.what;
        // ASSERT and not EXPECT, because back() on the next line must not be called on an empty
        // log.
        ASSERT_GT(Logged().size(), before) << c.what;
        EXPECT_EQ(Logged().back().type, Engine::LogType::Error) << c.what;
    }
}

TEST_F(SceneManagerTest, LoadsByBuildIndex) {
    EXPECT_EQ(SceneManager::NameOfBuildIndex(1), "Map");
    // An index nobody registered gives an empty name, so callers must check for that before using
    // it.
    EXPECT_EQ(SceneManager::NameOfBuildIndex(9), "");
    SceneManager::LoadScene(1);
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveScene()->BuildIndex(), 1);
}

TEST_F(SceneManagerTest, ALoadAskedForDuringTheScenePhaseWaitsAFrame) {
    const Engine::Connection chain = SceneManager::AddSceneLoadedListener([](Scene& scene, LoadSceneMode) {
        // Without the check for Title, Map's own arrival would ask for Map again, and so on each
        // frame. The request is made while the scene phase is running, and it must wait for the
        // next frame instead of being taken up in the same one.
        if (scene.Name() == "Title") SceneManager::LoadScene("Map");
    });
    SceneManager::LoadScene("Title");
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Title");
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Map");
}

// Title is heard through the first connection and Level after the move, which hands the
// registration over without ending it. Reset then ends it, so Map is not heard and the count stays
// at 2.
TEST_F(SceneManagerTest, AListenerHearsWhileItsConnectionLives) {
    int heard = 0;
    Engine::Connection listener = SceneManager::AddSceneLoadedListener([&](Scene&, LoadSceneMode) { ++heard; });
    SceneManager::LoadScene("Title");
    Frames(1);
    Engine::Connection moved = std::move(listener);
    SceneManager::LoadScene("Level");
    Frames(1);
    moved.Reset();
    SceneManager::LoadScene("Map");
    Frames(1);
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(moved);
}

// The old connection belongs to the engine before Restart. Resetting it must leave the new
// engine's listener in place, so the one load afterwards is still heard once.
TEST_F(SceneManagerTest, AConnectionThatOutlivesItsEngineTakesNothingOffTheNext) {
    int heard = 0;
    Engine::Connection old = SceneManager::AddSceneLoadedListener([](Scene&, LoadSceneMode) {});
    Restart();
    Engine::Connection current = SceneManager::AddSceneLoadedListener([&](Scene&, LoadSceneMode) { ++heard; });
    old.Reset();
    SceneManager::Register("Again", 0, [](Scene&) {});
    SceneManager::LoadScene("Again");
    Frames(1);
    EXPECT_EQ(heard, 1);
}

// A type of its own derived from Probe, so that the search can be tried with both the exact type
// and its base.
struct Special : Probe {
    using Probe::Probe;
};

// The first two candidates are skipped, one for a disabled component and one for an inactive
// object. "Persistent" comes before "Later" because it was created first, although it was marked
// to outlive loads. No frame runs between Destroy and the next search, so a destroyed object must
// drop out of the results at once.
TEST_F(SceneManagerTest, FindFirstOfTypeSeesActiveComponentsInCreationOrder) {
    auto disabled = GameObject::Create("Disabled");
    disabled->AddComponent<Special>(shared, "disabled").SetEnabled(false);
    auto inactive = GameObject::Create("Inactive");
    inactive->AddComponent<Special>(shared, "inactive");
    inactive->SetActive(false);
    auto persistent = GameObject::Create("Persistent");
    auto& first = persistent->AddComponent<Special>(shared, "first");
    persistent->DontDestroyOnLoad();
    auto later = GameObject::Create("Later");
    later->AddComponent<Special>(shared, "later");

    EXPECT_EQ(Engine::FindFirstOfType<Probe>(), &first);
    EXPECT_EQ(Engine::FindFirstOfType<Special>(), &first);
    Engine::Destroy(*persistent);
    EXPECT_EQ(Engine::FindFirstOfType<Special>()->ProbeName(), "later");
    Engine::Destroy(*later);
    EXPECT_EQ(Engine::FindFirstOfType<Special>(), nullptr);
}

TEST_F(SceneManagerTest, FindObjectByNameSkipsInactiveObjects) {
    auto parent = GameObject::Create("UICanvas");
    auto child = GameObject::Create("Panel", parent.get());
    EXPECT_EQ(Engine::FindObjectByName("Panel"), child.get());
    // Only the parent is switched off; the child's own flag is untouched, yet it counts as
    // inactive through its parent.
    parent->SetActive(false);
    EXPECT_EQ(Engine::FindObjectByName("Panel"), nullptr);
    EXPECT_EQ(Engine::FindObjectByName("Nothing"), nullptr);
}

TEST_F(SceneManagerTest, SetActiveSceneChoosesWhereNewObjectsGo) {
    SceneManager::LoadScene("Title");
    SceneManager::LoadScene("Map", LoadSceneMode::Additive);
    Frames(1);
    // Title is still active after the additive load, so without this call the new object would go
    // there.
    SceneManager::SetActiveScene(*SceneManager::GetSceneByName("Map"));
    EXPECT_EQ(GameObject::Create("New")->GetScene()->Name(), "Map");
}

}  // namespace

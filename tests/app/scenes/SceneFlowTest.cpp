/*
 * Follows a change of scene from the request to the announcement that loading has finished. Small
 * scenes are registered under the game's own names, a recorder takes the place of the window
 * system, and a Timeline notes which scenes were loaded and when. The fixture first brings up
 * GameStarter and then clears the timeline, so a test sees just its own loads. Most tests switch
 * to a development build, where the loading screen has no one-second minimum and a few frames are
 * enough.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/GameStarter.h"
#include "app/scenes/LoadingScene.h"
#include "events/EventManager.h"
#include "events/records/SceneEvents.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "state/LoadingController.h"
#include "state/ScenesController.h"
#include "state/VelmoranGameState.h"
#include "state/level/LevelController.h"
#include "state/links/ISceneWindows.h"
#include "state/links/Outlet.h"
#include "state/map/MapController.h"
#include "state/templates/TemplatesController.h"
#include "tests/state/StateLog.h"
#include "tests/support/EngineTest.h"

namespace AppTesting {
namespace {

using Quenzal::Events::EventManager;
using Velmoran::State::LoadingMode;
using Velmoran::State::ScenesController;
using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;

// Plays the part of the map's starter. Its Instance() tells the tests whether the map is there
// and, compared with an earlier pointer, whether it was built anew.
class MapProbe : public Velmoran::VelmoranCommonStarter<MapProbe> {
public:
    SceneTypes GetSceneType() const override { return SceneTypes::Map; }
};

// What a scene's start-up opens on its first frame, without a parent, as the
// map's chain opens its windows.
class FirstFrameOpener : public Engine::Component {
protected:
    // No parent or scene is given, so the engine decides which scene the object belongs to. A test
    // below checks that it is the map and not the loading scene.
    void OnBegin() override { Engine::GameObject::Create("OpenedOnTheFirstFrame"); }
};

// The window system as a scene change sees it: every call noted, every
// callback run at once.
struct WindowsRecorder : Velmoran::State::ISceneWindows {
    void ShowLoadingWindow(LoadingMode mode, std::function<void()> onShown) override {
        shown.push_back(mode);
        // The callback runs inside the call, so a scene change never waits for a window here. The
        // mode is noted first, so it is on record before the change goes on.
        onShown();
    }
    void HideAllWindowsForce(std::function<void()> done) override {
        ++hidden;
        done();
    }
    // Counted because entering a level must ask for it exactly once.
    void PreloadMatchWindows() override { ++matchPreloads; }
    void MapPreload() override {}

    std::vector<LoadingMode> shown;
    int hidden = 0;
    int matchPreloads = 0;
};

// When the loading scene came and when loading was announced finished.
struct Timeline {
    std::vector<std::string> loaded;
    // The -1 values mean that the scene has not been loaded since the timeline was last cleared.
    double loadingSceneAt = -1;
    std::int64_t targetFrame = -1;
    std::vector<double> finishedAt;
    std::vector<std::int64_t> finishedFrames;
    void OnFinished(const Tovask::Events::Loading_Finished&) {
        // Both lists grow together, so the same index means the same announcement, and the size of
        // either is the number of announcements.
        finishedAt.push_back(Engine::Time::RealtimeSinceStartup());
        finishedFrames.push_back(Engine::Time::FrameCount());
    }
};

class SceneFlowTest : public Testing::EngineTest {
protected:
    SceneFlowTest() {
        StateTesting::EnableStateLogging();
        Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::Loading, Quenzal::Utils::LogTag::Map});
        // Set before the first scene is loaded, so the recorder is in place from the start.
        Velmoran::State::Outlet<Velmoran::State::ISceneWindows>::Set(&windows);
        Engine::SceneManager::Register("GameStarter", 0, [](Engine::Scene&) {
            Engine::GameObject::Create("Starter")->AddComponent<Velmoran::GameStarter>();
        });
        Engine::SceneManager::Register("LoadingScreen", 1, [](Engine::Scene&) {
            Engine::GameObject::Create("Loading")->AddComponent<Velmoran::UI::LoadingScene>();
        });
        Engine::SceneManager::Register("map_01", 2, [](Engine::Scene&) {
            Engine::GameObject::Create("Starter")->AddComponent<MapProbe>();
            Engine::GameObject::Create("Opener")->AddComponent<FirstFrameOpener>();
        });
        // The level scene is left empty: the tests look at the way into it, not at play.
        Engine::SceneManager::Register("Match", 3, [](Engine::Scene&) {});
        listener_ = Engine::SceneManager::AddSceneLoadedListener([this](Engine::Scene& scene, Engine::LoadSceneMode) {
            timeline.loaded.push_back(scene.Name());
            // The two marks are of different kinds because the tests differ: the minimum stay is
            // measured in seconds from the loading scene, the development build in frames from the
            // map.
            if (scene.Name() == "LoadingScreen") timeline.loadingSceneAt = Engine::Time::RealtimeSinceStartup();
            if (scene.Name() == "map_01") timeline.targetFrame = Engine::Time::FrameCount();
        });
        finished_ = EventManager::Subscribe<Tovask::Events::Loading_Finished>(&timeline, &Timeline::OnFinished);
        Engine::SceneManager::LoadScene("GameStarter");
        // Two frames let GameStarter begin before its own load is wiped from the record. The
        // timeline is assigned in place, so the address held by the subscription stays valid.
        Frames(2);
        timeline = {};
    }
    ~SceneFlowTest() override {
        // The state is destroyed while the recorder is still set, and the outlet is cleared before
        // the recorder itself goes. The build flag is shared by the whole process, so it is put
        // back to release for the next test.
        Container::Destroy();
        Velmoran::State::Outlet<Velmoran::State::ISceneWindows>::Set(nullptr);
        Engine::Application::SetDevelopmentBuild(false);
    }

    static std::string Active() { return ScenesController::CurSceneName(); }
    static std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) names.push_back(scene->Name());
        return names;
    }

    WindowsRecorder windows;
    Timeline timeline;

private:
    // Members are destroyed in reverse order, so the listener and the subscription go before the
    // timeline they write into. Keep them declared after it.
    Engine::Connection listener_;
    Quenzal::Events::Subscription finished_;
};

TEST_F(SceneFlowTest, InAReleaseBuildTheLoadingScreenStaysAtLeastOneSecond) {
    Velmoran::State::MapController::Instance()->GoToMap(LoadingMode::Common);
    // Two seconds leave room for the one-second minimum and for the loads around it.
    Frames(120);

    EXPECT_THAT(windows.shown, ::testing::ElementsAre(LoadingMode::Common));
    EXPECT_EQ(windows.hidden, 1);
    EXPECT_THAT(timeline.loaded, ::testing::ElementsAre("LoadingScreen", "map_01"));
    ASSERT_EQ(timeline.finishedAt.size(), 1u);
    // The stay is counted from the moment the loading scene was loaded to the announcement, with a
    // small margin for rounding.
    EXPECT_GE(timeline.finishedAt[0] - timeline.loadingSceneAt, 1.0 - 1e-6);
    EXPECT_EQ(Active(), "map_01");
    // Only the map is left: both GameStarter and the loading scene have been unloaded.
    EXPECT_THAT(Loaded(), ::testing::ElementsAre("map_01"));
    EXPECT_NE(MapProbe::Instance(), nullptr);
}

TEST_F(SceneFlowTest, InADevelopmentBuildLoadingFinishesOneFrameAfterTheTargetLoaded) {
    Engine::Application::SetDevelopmentBuild(true);
    Velmoran::State::MapController::Instance()->GoToMap(LoadingMode::Tip);
    Frames(10);

    ASSERT_EQ(timeline.finishedFrames.size(), 1u);
    // If the map is loaded on frame 10, the announcement must come on frame 11, neither on the
    // same frame nor later.
    EXPECT_EQ(timeline.finishedFrames[0], timeline.targetFrame + 1);
    EXPECT_LT(timeline.finishedAt[0] - timeline.loadingSceneAt, 0.2);
    EXPECT_EQ(Active(), "map_01");
}

// The loading scene is unloaded under the new scene: what the new scene
// creates before loading has finished must not go with it.
TEST_F(SceneFlowTest, WhatTheNewSceneCreatesOnItsFirstFrameStaysInIt) {
    Velmoran::State::MapController::Instance()->GoToMap(LoadingMode::Common);
    // Waiting well past the finish matters, because the object could only be lost when the loading
    // scene is unloaded.
    Frames(120);

    ASSERT_EQ(timeline.finishedAt.size(), 1u);
    EXPECT_THAT(Loaded(), ::testing::ElementsAre("map_01"));
    const Engine::GameObject* opened = Engine::FindObjectByName("OpenedOnTheFirstFrame");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetScene(), Engine::SceneManager::GetSceneByName("map_01"));
}

TEST_F(SceneFlowTest, GoingToTheSameSceneDoesNothingUnlessForcedAndTheCurrentMapIsLoadedAgain) {
    Engine::Application::SetDevelopmentBuild(true);
    // The third argument is the force flag. With false, a request for the scene already active
    // ends before any window is shown.
    ScenesController::Instance()->GoToScene("GameStarter", ScenesController::LoadingTypes::Common, false,
                                            LoadingMode::Tip);
    Frames(5);
    EXPECT_TRUE(windows.shown.empty());

    Velmoran::State::MapController::Instance()->GoToMap(LoadingMode::Tip);
    Frames(10);
    // Kept only to be compared by address; after the second load it must not be dereferenced, as
    // the probe it points to belongs to the map that was replaced.
    const MapProbe* first = MapProbe::Instance();
    Velmoran::State::MapController::Instance()->GoToMap(LoadingMode::Tip);
    Frames(10);

    // Two requests for the map give two windows and two announcements, so the second one was not
    // dropped although the map was already active.
    EXPECT_EQ(windows.shown.size(), 2u);
    EXPECT_EQ(timeline.finishedAt.size(), 2u);
    EXPECT_NE(MapProbe::Instance(), first);
    EXPECT_EQ(Active(), "map_01");
}

TEST_F(SceneFlowTest, AnUnknownSceneIsLoggedAndThePlayerStaysWhereTheyWere) {
    // Forced, so the request is turned down for its unknown name and not for being the current
    // scene. It must fail before a window is shown.
    ScenesController::Instance()->GoToScene("nowhere", ScenesController::LoadingTypes::Common, true,
                                            LoadingMode::Tip);
    Frames(5);
    EXPECT_TRUE(windows.shown.empty());
    EXPECT_EQ(ErrorsLogged("ScenesController.GoToScene. No scene named 'nowhere'"), 1u);

    // Reached from behind the pre-loading window, the window is taken down.
    Velmoran::State::LoadingController::Instance()->LoadScene("nowhere");
    Frames(5);
    EXPECT_EQ(ErrorsLogged("LoadingController.LoadScene. No scene named 'nowhere'"), 1u);
    EXPECT_EQ(timeline.finishedAt.size(), 1u);
    EXPECT_EQ(Active(), "GameStarter");
    EXPECT_NE(Velmoran::GameStarter::Instance(), nullptr);
}

TEST_F(SceneFlowTest, EnteringALevelPrecachesItsTemplatesBeforeTheLevelScene) {
    Engine::Application::SetDevelopmentBuild(true);
    // The template has to be registered before the level starts, since it is collected on the way
    // in. It is found later under "apple", the last part of its path.
    Engine::Resources::RegisterTemplate("Prefabs/Level/ItemIcons/apple",
                                        [] { return Engine::GameObject::CreateTemplate("apple"); });
    Velmoran::State::LevelController::Instance()->StartLevel("level_001_01", true, {}, LoadingMode::Tip);
    Frames(10);

    EXPECT_EQ(Active(), "Match");
    EXPECT_EQ(windows.matchPreloads, 1);
    EXPECT_EQ(Velmoran::State::TemplatesController::Instance()->ItemIcons().count("apple"), 1u);
}

TEST_F(SceneFlowTest, ReloadingTheCurrentSceneGoesThroughTheLoadingScene) {
    Engine::Application::SetDevelopmentBuild(true);
    ScenesController::Instance()->ReloadCurrentScene();
    Frames(10);
    // The current scene is loaded a second time after the loading scene, so a reload takes the
    // same road as a move to another scene.
    EXPECT_THAT(timeline.loaded, ::testing::ElementsAre("LoadingScreen", "GameStarter"));
    EXPECT_EQ(Active(), "GameStarter");
}

TEST_F(SceneFlowTest, TheLoadingSceneWithoutTheGameStateSendsThePlayerToTheFirstScene) {
    // With the state gone there is no controller to ask for a change, so the loading scene is
    // loaded directly. It has to notice this by itself and go to GameStarter within four frames.
    Container::Destroy();
    Engine::SceneManager::LoadScene("LoadingScreen");
    Frames(4);
    EXPECT_EQ(Active(), "GameStarter");
}

}  // namespace
}  // namespace AppTesting

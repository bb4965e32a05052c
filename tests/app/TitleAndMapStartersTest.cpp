/*
 * Runs the title and map starters against one recording object that stands in for the window,
 * tutorial and map layers. The fixture publishes this object through three outlets and subscribes
 * it to the end-of-loading event, so direct calls and the event land in a single ordered list.
 * Outlets are filled before a scene is loaded, since the starters look them up while running. The
 * tests then load a scene, let two frames pass and compare the list exactly, which also catches
 * unexpected calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameStarter.h"
#include "app/IMapScene.h"
#include "app/MapStarter.h"
#include "events/EventManager.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "state/LoadingController.h"
#include "state/ScenesController.h"
#include "state/VelmoranGameState.h"
#include "state/links/ISceneWindows.h"
#include "state/links/IStarterHooks.h"
#include "state/links/Outlet.h"
#include "tests/state/StateLog.h"
#include "tests/support/EngineTest.h"

namespace AppTesting {
namespace {

using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;
using Velmoran::State::Outlet;
using ::testing::ElementsAre;

// Every call the starters make on the layers above them, in order.
struct Hooks : Velmoran::State::ISceneWindows, Velmoran::State::ITutorialFunnel, Velmoran::IMapScene {
    // The callback is invoked at once, as it is in HideAllWindowsForce, so a sequence waiting for
    // a window continues without a frame passing. Methods with empty bodies are calls these tests
    // do not track.
    void ShowLoadingWindow(Velmoran::State::LoadingMode, std::function<void()> onShown) override { onShown(); }
    void HideAllWindowsForce(std::function<void()> done) override { done(); }
    void PreloadMatchWindows() override {}
    void MapPreload() override { calls.push_back("MapPreload"); }
    void FirstPlayButton() override { calls.push_back("FirstPlayButton"); }
    void OnMapStart() override { calls.push_back("OnMapStart"); }
    void ShowStartLevelWindow(const std::string&) override {}
    void OnLevelStart(const std::string&) override {}
    void LevelWin(const std::string&) override {}
    // The flag is written into the entry so that a test can tell an immediate hide from an
    // animated one.
    void DisableAllButtons(bool instant) override { calls.push_back(instant ? "DisableAll instant" : "DisableAll"); }
    void Setup() override { calls.push_back("Setup"); }
    void OnLoadingFinished(const Tovask::Events::Loading_Finished&) { calls.push_back("Loading_Finished"); }

    std::vector<std::string> calls;
};

class TitleAndMapStartersTest : public Testing::EngineTest {
protected:
    TitleAndMapStartersTest() {
        StateTesting::EnableStateLogging();
        // A global flag, switched back off in the destructor.
        Engine::Application::SetDevelopmentBuild(true);
        Outlet<Velmoran::State::ISceneWindows>::Set(&hooks);
        Outlet<Velmoran::State::ITutorialFunnel>::Set(&hooks);
        Outlet<Velmoran::IMapScene>::Set(&hooks);
        loadingFinished_ =
            Quenzal::Events::EventManager::Subscribe<Tovask::Events::Loading_Finished>(&hooks, &Hooks::OnLoadingFinished);
        Engine::SceneManager::Register("GameStarter", 0, [](Engine::Scene&) {
            auto& starter = Engine::GameObject::Create("Starter")->AddComponent<Velmoran::GameStarter>();
            // The button is assigned after AddComponent has returned, so anything the starter does
            // inside that call runs before the assignment.
            starter.playButton = &Engine::GameObject::Create("Play")->AddComponent<Engine::Button>();
        });
        Engine::SceneManager::Register("LoadingScreen", 1, [](Engine::Scene&) {});
        Engine::SceneManager::Register("map_01", 2, [](Engine::Scene&) {
            Engine::GameObject::Create("Starter")->AddComponent<Velmoran::MapStarter>();
        });
    }
    ~TitleAndMapStartersTest() override {
        // The subscription ends first, so tearing down the state cannot add events to the list.
        // The outlets are cleared after the state is gone, which leaves them usable during its
        // destruction.
        loadingFinished_.Reset();
        Container::Destroy();
        Outlet<Velmoran::State::ISceneWindows>::Set(nullptr);
        Outlet<Velmoran::State::ITutorialFunnel>::Set(nullptr);
        Outlet<Velmoran::IMapScene>::Set(nullptr);
        Engine::Application::SetDevelopmentBuild(false);
    }

    Hooks hooks;

private:
    // Declared after hooks, so members are also destroyed in the right order: the subscription
    // goes before the object it points to.
    Quenzal::Events::Subscription loadingFinished_;
};

TEST_F(TitleAndMapStartersTest, TheTitleAnnouncesTheEndOfLoadingAndItsPlayButtonSendsThePlayerToTheCurrentMap) {
    Engine::SceneManager::LoadScene("GameStarter");
    Frames(2);
    EXPECT_THAT(hooks.calls, ElementsAre("Loading_Finished"));

    // Drops the loading entry so that the next comparison covers the click alone.
    hooks.calls.clear();
    Velmoran::GameStarter::Instance()->playButton->Click();
    EXPECT_THAT(hooks.calls, ElementsAre("MapPreload", "FirstPlayButton"));
    // Read straight after the click with no frame in between: the target is chosen inside the
    // click handler, before the map scene has been loaded.
    EXPECT_EQ(Velmoran::State::LoadingController::Instance()->TargetScene(), "map_01");
}

TEST_F(TitleAndMapStartersTest, TheMapHidesItsButtonsUntilTheFirstLevelIsWonThenSetsItselfUp) {
    Engine::SceneManager::LoadScene("map_01");
    Frames(2);
    // The state is new and no level has been won, so the buttons are hidden first, and without
    // animation. Setup has to precede OnMapStart, which tells the tutorial that the map is ready.
    EXPECT_THAT(hooks.calls, ElementsAre("DisableAll instant", "Setup", "OnMapStart"));
    EXPECT_EQ(Velmoran::MapStarter::Instance()->GetSceneType(), Velmoran::State::SceneTypes::Map);
}

}  // namespace
}  // namespace AppTesting

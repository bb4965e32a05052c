/*
 * Loads a scene holding a game starter, runs one frame and reads back the global device settings.
 * The fixture first gives each setting a value different from the expected one, so a starter that
 * left a setting alone would fail the test. The scene is registered with a builder that runs on
 * loading, which keeps the starter from being created before those values are in place.
 */
#include <gtest/gtest.h>

#include "app/GameStarter.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "state/VelmoranGameState.h"
#include "tests/support/EngineTest.h"

// The device settings a game starter makes: multi-touch on when it is
// created, then frame rate and background loading priority when it starts.
namespace {

using Engine::Application::ThreadPriority;
using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;

class StarterDeviceSetUpTest : public Testing::EngineTest {
protected:
    StarterDeviceSetUpTest() {
        // The starting values are off, Low and 30; the test expects on, Normal and 60.
        Engine::Input::SetMultiTouchEnabled(false);
        Engine::Application::SetBackgroundLoadingPriority(ThreadPriority::Low);
        Engine::Time::SetTargetFrameRate(30);
        Engine::SceneManager::Register("GameStarter", 0, [](Engine::Scene&) {
            Engine::GameObject::Create("Starter")->AddComponent<Velmoran::GameStarter>();
        });
    }
    ~StarterDeviceSetUpTest() override {
        // The starter brings up the game state container, which outlives the scene and has to be
        // destroyed explicitly.
        Container::Destroy();
        Engine::Input::SetMultiTouchEnabled(false);
        Engine::Application::SetBackgroundLoadingPriority(ThreadPriority::BelowNormal);
    }
};

TEST_F(StarterDeviceSetUpTest, TheStarterTurnsMultiTouchOnAndSetsFrameRateAndLoadingPriority) {
    Engine::SceneManager::LoadScene("GameStarter");
    Frames(1);

    EXPECT_TRUE(Engine::Input::MultiTouchEnabled());
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
    EXPECT_EQ(Engine::Application::BackgroundLoadingPriority(), ThreadPriority::Normal);
}

}  // namespace

/*
 * Tests the starter's asynchronous template loading together with the pause it holds meanwhile.
 * The fixture registers one template and loads a scene with a starter, and two frames let that
 * starter get going before a test asks for a load. A request returns a handle whose running state
 * can be checked at once, while the callback is delivered during later frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameStarter.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "state/VelmoranGameState.h"
#include "state/pause/PauseController.h"
#include "tests/state/StateLog.h"
#include "tests/support/EngineTest.h"

namespace AppTesting {
namespace {

using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;

class StarterTemplateLoadTest : public Testing::EngineTest {
protected:
    StarterTemplateLoadTest() {
        StateTesting::EnableStateLogging();
        Engine::Resources::RegisterTemplate("Prefabs/Probe", [] { return Engine::GameObject::CreateTemplate("Probe"); });
        Engine::SceneManager::Register("GameStarter", 0, [](Engine::Scene&) {
            Engine::GameObject::Create("Starter")->AddComponent<Velmoran::GameStarter>();
        });
        Engine::SceneManager::LoadScene("GameStarter");
        Frames(2);
    }
    ~StarterTemplateLoadTest() override { Container::Destroy(); }

    // Dereferences the instance without a check, so it is usable only once the constructor has
    // loaded the scene.
    static Velmoran::GameStarter& Starter() { return *Velmoran::GameStarter::Instance(); }
    static bool Paused() { return Quenzal::State::PauseController::Instance()->IsPaused(); }
};

TEST_F(StarterTemplateLoadTest, OneLoadAtATimeWithTheGamePausedUntilTheInstanceIsHandedOver) {
    // The callbacks share ownership of the string, so it stays valid for as long as either of them
    // is kept.
    auto received = std::make_shared<std::string>();
    const auto first = Starter().LoadAsyncAndInstance("Prefabs/Probe", [received](auto instance) {
        *received = instance->Name();
    });
    // Issued while the first load is in flight, so it is turned down: its handle is not running.
    // Had it been queued instead, its callback could have replaced "Probe" with "second".
    const auto second = Starter().LoadAsyncAndInstance("Prefabs/Probe", [received](auto) { *received = "second"; });
    EXPECT_TRUE(first.IsRunning());
    EXPECT_FALSE(second.IsRunning());
    // No frame has run yet, so the pause must be taken inside the request itself.
    EXPECT_TRUE(Paused());

    Frames(4);
    EXPECT_EQ(*received, "Probe");
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(first.IsRunning());
}

TEST_F(StarterTemplateLoadTest, ATemplateThatIsMissingReleasesThePauseWithoutACall) {
    bool called = false;
    // No template is registered under this path. The load still has to end and give back its
    // pause, or the game would stay paused with no callback to release it.
    Starter().LoadAsyncAndInstance("Prefabs/Missing", [&called](auto) { called = true; });
    Frames(4);
    EXPECT_FALSE(called);
    EXPECT_FALSE(Paused());
}

}  // namespace
}  // namespace AppTesting

#include <gtest/gtest.h>

#include "platform/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "presentation/windows/WindowManager.h"
#include "state/GameStateOf.h"
#include "state/ScenesController.h"
#include "state/links/ISceneWindows.h"
#include "state/links/Outlet.h"
#include "tests/support/EngineTest.h"
#include "game/GameWindowOutlets.h"
#include "windows/GameWindowList.h"
#include "windows/RateUsWindow.h"

namespace Testing {
namespace {

using Quenzal::Common::UI::WindowManager;
using Velmoran::State::ScenesController;

class SceneGame : public Quenzal::State::GameStateOf<SceneGame> {
public:
    void Reload(bool resetProfile) override {
        GameState::Reload(resetProfile);
        Register<ScenesController>("scenes");
        InitialActions();
    }
};

class SceneChangeWindowsTest : public EngineTest {
protected:
    // Bound before the game state comes and after it goes, as in the game.
    Velmoran::GameWindowOutlets windowLinks_;

    SceneChangeWindowsTest() {
        game_->Reload(false);
        Velmoran::Game::UI::RegisterGameWindows();
        Engine::SceneManager::Register("Map", 0, [](Engine::Scene&) {
            Engine::GameObject::Create("UICanvas")->AddComponent<Engine::Canvas>();
        });
        Engine::SceneManager::LoadScene("Map");
        Frames(2);
    }
    std::unique_ptr<SceneGame> game_ = std::make_unique<SceneGame>();
};

// The scene-type change loads its scene without the loading scene, which is
// what announces the end of loading: the pre-loading window still leaves the
// stack once the scene is in, so HasWindows turns false.
TEST_F(SceneChangeWindowsTest, AChangeByTypeTakesThePreloadingWindowDownOnceTheSceneIsIn) {
    ASSERT_NE(Velmoran::State::Outlet<Velmoran::State::ISceneWindows>::Get(), nullptr);
    ScenesController::Instance()->GoToScene(ScenesController::SceneTypes::Map, ScenesController::LoadingTypes::Common,
                                            true);
    EXPECT_TRUE(WindowManager::Instance().HasWindows());
    runtime().RunFor(2);
    EXPECT_FALSE(WindowManager::Instance().HasWindows());

    bool opened = false;
    WindowManager::ShowOrEnqueueSingleWindow<Velmoran::Game::UI::RateUsWindow>(
        [&](Velmoran::Game::UI::RateUsWindow& w) {
            opened = true;
            w.Show();
        });
    Frames(2);
    EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace Testing

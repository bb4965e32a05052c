#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/ui/CanvasWalk.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "windows/BuyLivesWindow.h"
#include "windows/StartLevelWindow.h"
#include "windows/links/LevelWindows.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::UI;
using Quenzal::Common::UI::WindowState;

bool Under(const Engine::GameObject* object, const Engine::GameObject& root) {
    for (; object; object = object->Parent())
        if (object == &root) return true;
    return false;
}

// The level's scene has no "UICanvas". The restart window is the kept
// start-level window, reused from the manager; the buy-lives window its
// play button opens without a life is made in the level's scene.
TEST_F(LevelWindowsTest, WithoutLivesTryAgainOpensBuyLivesOnTopAndClosingItGoesBackToTheRestart) {
    WindowManager::Instance().MapPreload();
    Frames(3);
    SetLives(0);
    GameLevelWindows().ShowRestartLevel("level_001_01", {});
    auto* restart = Current<StartLevelWindow>();
    ASSERT_NE(restart, nullptr);
    runtime().RunFor(1);

    restart->OnPlay();
    Frames(2);
    runtime().RunFor(1);
    auto* lives = Current<BuyLivesWindow>();
    ASSERT_NE(lives, nullptr);
    EXPECT_EQ(WindowManager::Instance().CurrentWindow(), lives->Object().GetComponent<WindowController>());
    const auto drawn = Engine::CollectCanvasElements();
    ASSERT_FALSE(drawn.empty());
    EXPECT_TRUE(Under(&drawn.back().graphic->Object(), lives->Object())) << "the buy-lives window is drawn last";

    WindowController& livesWindow = *lives->Object().GetComponent<WindowController>();
    livesWindow.HideButton->Click();
    runtime().RunFor(1);
    EXPECT_EQ(livesWindow.State(), WindowState::Hidden);
    EXPECT_EQ(restart->Controller()->State(), WindowState::Shown);
    EXPECT_EQ(WindowManager::Instance().CurrentWindow(), restart->Controller());
    EXPECT_EQ(ErrorsLogged("Try to hide non-top window"), 0u);
}

}  // namespace
}  // namespace Testing

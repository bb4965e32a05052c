/*
 * Checks which tip the loading window picks as a booster opens and a tutorial finishes, showing
 * the window once per pick.
 */
#include <gtest/gtest.h>

#include <string>

#include "state/boosters/BoostersController.h"
#include "state/tutorial/TutorialController.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "windows/PreLoadingWindow.h"

namespace Testing {
namespace {

using Velmoran::Game::UI::PreLoadingWindow;

class LoadingTipsTest : public LevelWindowsTest {};

// The game's own tips: advice any player can use, then the bomb's once it
// is opened, the powerup's once its tutorial is done.
TEST_F(LoadingTipsTest, TheLoadingScreensTipsWaitForTheirBoosterAndTheirTutorial) {
    // The history is kept outside any one window, so it is cleared to start the expected sequence
    // from a known point.
    PreLoadingWindow::ResetTipHistory();
    auto shownTip = [&] {
        // Stays "plain" if no tip is active, which fails each comparison below.
        std::string shown = "plain";
        WindowManager::ShowWindowImmediate<PreLoadingWindow>([&](PreLoadingWindow& w) {
            w.Show(Velmoran::State::LoadingMode::Tip);
            // Passing true includes inactive tips in the search, so each one's own flag decides.
            for (auto* tip : w.canvasGroup->Object().GetComponentsInChildren<PreLoadingWindow::ITip>(true))
                if (tip->Value().ActiveSelf()) shown = tip->Value().Name();
            // Hidden at once so that the next call shows the window anew.
            w.Controller()->ForceHide();
        });
        return shown;
    };
    EXPECT_EQ(shownTip(), "Tip_match");
    EXPECT_EQ(shownTip(), "Tip_moves");
    EXPECT_EQ(shownTip(), "Tip_moves") << "in turn among the two ready ones";
    Velmoran::State::BoostersController::Instance()->TryOpenBooster(Velmoran::State::BoosterName::STARTUP_BOMB);
    EXPECT_EQ(shownTip(), "Tip_bomb");
    Velmoran::State::TutorialController::Instance()->FinishTutorial("tut_level_002", false);
    EXPECT_EQ(shownTip(), "Tip_powerup");
}

}  // namespace
}  // namespace Testing

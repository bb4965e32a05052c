/*
 * Runs a real level with the game's windows linked in and checks what is drawn over what once the
 * settings window opens. The fixture registers the scenes, stocks a booster, starts the level and
 * steps frames until a move is awaited. The test then opens the settings twice, first with no
 * booster armed and then with the hat armed, and compares named objects in a draw list built each
 * time.
 */
#include <gtest/gtest.h>

#include "game/SceneOutlets.h"
#include "match/flow/LevelStarter.h"
#include "platform/render/DrawList.h"
#include "state/level/LevelController.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "windows/LevelSettingsWindow.h"
#include "windows/links/LevelWindows.h"
#include "tests/match/flow/RunningLevel.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::UI;
using Velmoran::Game::Match::LevelStarter;
using Velmoran::State::BoosterName;

// A drawn level with the game's windows and the hat in stock.
class LevelBoostersUnderWindowsTest : public LevelWindowsTest {
protected:
    LevelBoostersUnderWindowsTest() {
        Velmoran::RegisterGameScenes({.consentScreen = {},
                                      .titleScreen = {},
                                      .soundObjects = {},
                                      .mapScene = {},
                                      .levelScene = Velmoran::BoundLevelScene(
                                          {.windows = &GameLevelWindows(), .seed = 7, .windowed = true})});
        // The hat is stocked before the level starts, so that it can be armed later.
        GiveBooster(BoosterName::WITCH_HAT, 2);
        Velmoran::State::LevelController::Instance()->StartLevel("level_002_01", true, {},
                                                                 Velmoran::State::LoadingMode::Tip);
        // Stops at the first frame that awaits a move and gives up after 60 * 60 = 3600 frames, so
        // a level that never gets ready fails the test's first assertion instead of hanging.
        for (int frame = 0; frame < 60 * 60 && !Waiting(); ++frame) Frames(1);
    }
    // There may be no running level yet while the scene loads, hence the null check.
    static bool Waiting() { return Testing::RunningLevel() && Testing::RunningLevel()->IsWaitingForMove(); }
    void OpenSettings() {
        GameLevelWindows().ShowLevelSettings({});
        Frames(2);
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_NE(Current<LevelSettingsWindow>(), nullptr);
        runtime().RunFor(1);
    }
};

// A window opened over the level draws above the booster buttons and, with
// a booster armed (the back key opens the settings), above its dark overlay
// and tip, which still cover the level's panels.
TEST_F(LevelBoostersUnderWindowsTest, TheGameWindowsDrawAboveTheButtonsTheOverlayAndTheTip) {
    ASSERT_TRUE(Waiting());
    OpenSettings();
    Engine::DrawList drawn = Engine::BuildDrawList();
    EXPECT_TRUE(drawn.IsAbove("Panel", "Picture")) << "the window over the buttons";
    for (const char* part : {"LevelTopPanel", "BackButton", "Picture"})
        EXPECT_TRUE(drawn.IsAbove("BlackScreen", part)) << "the window's dimming over " << part;
    // The first window has to be gone before the second round, since objects are looked up by name
    // and both windows use the same names.
    Current<LevelSettingsWindow>()->Controller()->ForceHide();
    runtime().RunFor(1);

    Testing::RunningLevel()->Boosters()->ActivateBooster(BoosterName::WITCH_HAT);
    runtime().RunFor(1);
    OpenSettings();
    drawn = Engine::BuildDrawList();
    // Together these checks fix one order from bottom to top: the level's top panel, the booster's
    // dark overlay, its tip, and then the window.
    EXPECT_TRUE(drawn.IsAbove("VorliskPiece0", "LevelTopPanel"));
    EXPECT_TRUE(drawn.IsAbove("Message", "VorliskPiece0"));
    EXPECT_TRUE(drawn.IsAbove("Panel", "VorliskPiece0")) << "the window over the dark";
    EXPECT_TRUE(drawn.IsAbove("Panel", "Message")) << "the window over the tip";
    EXPECT_TRUE(drawn.IsAbove("BlackScreen", "VorliskPiece0")) << "the window's dimming over the booster's";
}

}  // namespace
}  // namespace Testing

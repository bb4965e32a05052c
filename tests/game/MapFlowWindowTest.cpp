#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <string>

#include <pugixml.hpp>

#include "tests/game/EditedSaves.h"
#include "tests/game/GameClicks.h"
#include "tests/game/GameProcess.h"
#include "tests/game/WindowPicture.h"

namespace Testing {
namespace {

// In the game's logical picture: the start-level window's panel, play button and close button (the buy-lives window's
// close sits at the same place); the buy-lives window's heart; the map's
// exit panel.
constexpr int kPanelX = 540, kPanelY = 700;
constexpr int kCloseX = 930, kCloseY = 470;
constexpr int kHeartX = 540, kHeartY = 940;
constexpr int kExitPanelX = 540, kExitPanelY = 800;

bool Red(Rgb c) { return c.r > 180 && c.g < 110 && c.b < 120; }
const auto isGreen = [](Rgb c) { return Green(c); };
const auto isCream = [](Rgb c) { return Cream(c); };
const auto notCream = [](Rgb c) { return !Cream(c); };

// The start-level window takes clicks once it has grown in: the click is
// tried again until the window shows.
void OpenTheStartLevelWindow(unsigned long window) {
    bool open = false;
    for (int i = 0; i < 10 && !open; ++i) {
        EXPECT_EQ(std::system(ClickAt(window, kMapPlayX, kMapPlayY).c_str()), 0);
        open = WaitForPixel(window, kLevelPlayX - 150, kLevelPlayY, isGreen, 2);
    }
    ASSERT_TRUE(open) << "the start-level window";
}

// Level 2 won makes the daily bonus due at the map's start, to be taken before
// the map takes input. Its win is
// written into the save as the level's end writes it: the road's player
// (first possible move) loses level 2 whatever the seed, as it sets a powerup
// off only when no match is left and the level's goals ask for two rockets.
TEST(MapFlowWindow, AfterLevelsOneAndTwoAreWonTheMapIsReadyAndTheBackKeyClosesWhatIsOnTop) {
    GameProcess game;
    MapRun run = AfterTheFirstLevel(game, [](pugi::xml_node root) {
        SetLevelState(root, "level_002_01", "COMPLETED");
        SetLevelState(root, "level_003_01", "ACTIVE");
    });
    ASSERT_NE(run.window, 0u) << "the game showed no window";
    ClickThroughToTheMap(run.window);

    // On the bare map the back key opens the exit panel, and closes it again.
    EXPECT_EQ(std::system(PressBackKey(run.window).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(run.window, kExitPanelX, kExitPanelY, isCream, 10)) << "the exit panel";
    EXPECT_EQ(std::system(PressBackKey(run.window).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(run.window, kExitPanelX, kExitPanelY, notCream, 10)) << "the exit panel closed";

    // Over a window it closes the window.
    OpenTheStartLevelWindow(run.window);
    EXPECT_EQ(std::system(PressBackKey(run.window).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(run.window, kPanelX, kPanelY, notCream, 10)) << "the start-level window closed";
    EXPECT_TRUE(WaitForPixel(run.window, kMapPlayX - 150, kMapPlayY, isGreen, 10)) << "the map's play button";

    const GameRun quit = CloseUntilQuit(run.window, run.running);
    EXPECT_EQ(quit.exitCode, 0) << quit.output;
}

// The start-level window is kept for reuse and the buy-lives window is made
// afresh: the one opened last is drawn on top and its close button closes it.
// A point of the start-level window's strip under its panel, beside the chest's icon.
constexpr int kStripX = 160, kStripY = 1600;

TEST(MapFlowWindow, WithoutLivesTheBuyLivesWindowOpensOverTheStartLevelWindowAndClosesBackToIt) {
    GameProcess game;
    MapRun run = AfterTheFirstLevel(game, [](pugi::xml_node root) { root.child("lives").attribute("lives").set_value(0); });
    ASSERT_NE(run.window, 0u) << "the game showed no window";
    ClickThroughToTheMap(run.window);
    OpenTheStartLevelWindow(run.window);

    bool offered = false;
    for (int i = 0; i < 10 && !offered; ++i) {
        EXPECT_EQ(std::system(ClickAt(run.window, kLevelPlayX, kLevelPlayY).c_str()), 0);
        offered = WaitForPixel(run.window, kHeartX, kHeartY, Red, 2);
    }
    EXPECT_TRUE(offered) << "the buy-lives window's heart, over the start-level window";
    EXPECT_TRUE(WaitForPixel(run.window, kLevelPlayX, kLevelPlayY, isCream, 10)) << "the buy-lives window's panel";
    // The start-level window's strip under the buy-lives panel lies under its dimming too.
    EXPECT_TRUE(WaitForPixel(run.window, kStripX, kStripY, [](Rgb c) { return !Cream(c); }, 5))
        << "the start-level window's strip dimmed";
    SaveWindowPicture(run.window, KeptPicture("buy_lives_over_start_level.png"));

    EXPECT_EQ(std::system(ClickAt(run.window, kCloseX, kCloseY).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(run.window, kHeartX, kHeartY, [](Rgb c) { return !Red(c); }, 10)) << "the heart gone";
    EXPECT_TRUE(WaitForPixel(run.window, kLevelPlayX, kLevelPlayY, isGreen, 10)) << "the start-level window again";

    const GameRun quit = CloseUntilQuit(run.window, run.running);
    EXPECT_EQ(quit.exitCode, 0) << quit.output;
    EXPECT_EQ(quit.output.find("Try to hide non-top window"), std::string::npos) << quit.output;
}

}  // namespace
}  // namespace Testing

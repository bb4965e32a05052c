#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/game/GameClicks.h"
#include "tests/game/GameProcess.h"
#include "tests/game/WindowPicture.h"

namespace Testing {
namespace {

// A player speaking Russian who has won the first three levels and has never had a hat.
const std::vector<std::pair<std::string, std::string>> kThreeLevelsWon{
    {R"(current_locale="English")", R"(current_locale="Russian")"},
    {R"(id="level_001_01" state="DISABLED")", R"(id="level_001_01" state="COMPLETED")"},
    {R"(id="level_002_01" state="DISABLED")", R"(id="level_002_01" state="COMPLETED")"},
    {R"(id="level_003_01" state="DISABLED")", R"(id="level_003_01" state="COMPLETED")"},
    {R"(id="level_004_01" state="DISABLED")", R"(id="level_004_01" state="ACTIVE")"},
};

// In the logical picture: the hat's button (the left of the row at the
// bottom) and the top panel.
constexpr int kHatX = 420, kHatY = 1770;
constexpr int kPanelX = 540, kPanelY = 60;
// The steps' panels, clear of the board: above it, as below it the booster
// buttons and then the armed hat's tip leave no room; the board's bottom
// row, and the gap between the board and the hat's tip (points of the
// panels beside their text).
constexpr int kStepPanelY = 400;
constexpr int kBottomRowY = 1460, kUnderBoardY = 1560;
constexpr int kHatTipY = 1660;

bool Dark(Rgb c) { return c.r < 120 && c.g < 120 && c.b < 120; }

// Level 4 teaches the hat: the screen darkens over the board and the top
// panel, the hat's button stands out of the dark, open, with its free plate
// in the player's language, and a click on it moves the tutorial to using
// the hat on a cell, after which it ends. Each step's panel keeps clear of
// the board and of the armed hat's tip.
TEST(BoosterTutorialWindow, LevelFourDarkensAllButTheHatsButtonAndItsClickLeadsToUsingIt) {
    GameProcess game;
    game.GiveConsent();
    ASSERT_TRUE(SaveWithReplaced(game, kThreeLevelsWon));
    auto [running, window] = PlayFirstLevel(game, game.DataFolder() / "shots");
    ASSERT_NE(window, 0u) << "the game showed no window";
    // The level shows, its start banner passes and the step opens.
    EXPECT_TRUE(WaitForPixel(window, kPanelX, kPanelY, [](Rgb c) { return Cream(c); }, 30)) << "the top panel";
    EXPECT_TRUE(WaitForPixel(window, kPanelX, kPanelY, [](Rgb c) { return Dark(c); }, 30)) << "the dark over the top panel";
    EXPECT_TRUE(Dark(ShownAt(window, kBoardMiddleX, kBoardMiddleY))) << "the dark board";
    EXPECT_TRUE(SaveWindowPicture(window, KeptPicture("tutorial-booster-step.png")));
    EXPECT_FALSE(Dark(ShownAt(window, kHatX, kHatY))) << "the hat's button above the dark";
    EXPECT_TRUE(Cream(ShownAt(window, kPanelX, kStepPanelY))) << "the step's tip above the board";
    EXPECT_TRUE(Dark(ShownAt(window, kBoardMiddleX, kBottomRowY))) << "the board's bottom row uncovered";

    EXPECT_EQ(std::system(ClickAt(window, kHatX, kHatY).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(window, kPanelX, kPanelY, [](Rgb c) { return Cream(c); }, 5)) << "the dark goes";
    // The armed hat's tip shows at once, the next step's panel above it a moment later.
    EXPECT_TRUE(WaitForPixel(window, kPanelX, kStepPanelY, [](Rgb c) { return Cream(c); }, 5)) << "the next step";
    EXPECT_TRUE(SaveWindowPicture(window, KeptPicture("tutorial-booster-use.png")));
    EXPECT_TRUE(Cream(ShownAt(window, kPanelX, kHatTipY))) << "the armed hat's tip";
    EXPECT_FALSE(Cream(ShownAt(window, kPanelX, kUnderBoardY))) << "no panel on the hat's tip";
    EXPECT_EQ(std::system(ClickAt(window, kBoardMiddleX, kBoardMiddleY).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(window, kPanelX, kStepPanelY, [](Rgb c) { return !Cream(c); }, 5))
        << "the hat's use closes the step";
    const GameRun run = CloseUntilQuit(window, running);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const auto step = run.output.find("Tutorial (witch_hat) step (1)");
    EXPECT_NE(step, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Tutorial (witch_hat) has finished", step), std::string::npos) << run.output;
}

}  // namespace
}  // namespace Testing

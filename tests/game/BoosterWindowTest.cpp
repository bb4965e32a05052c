#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/game/GameClicks.h"
#include "tests/game/GameProcess.h"

namespace Testing {
namespace {

// The hat opened and two of it in stock, and the first level's tutorial
// done, so its step does not hold the buttons.
const std::vector<std::pair<std::string, std::string>> kTwoHatsNoTutorial{
    {R"(<boosters early_access="False" />)",
     R"(<boosters early_access="False"><booster id="witch_hat" count="2" opened="True" unlimited="False" /></boosters>)"},
    {R"(<tutorial analitics_id="-1" />)",
     R"(<tutorial analitics_id="-1"><tutorial id="tut_level_001" value="True" /></tutorial>)"},
};

// In the logical picture: the hat's button (the left of the row at the
// bottom), the top panel and the tip panel over the row.
constexpr int kHatX = 420, kHatY = 1770;
constexpr int kPanelX = 540, kPanelY = 60;
constexpr int kTipX = 90, kTipY = 1650;

bool Dark(Rgb c) { return c.r < 120 && c.g < 120 && c.b < 120; }

// The player clicks the hat's button: the screen darkens but for the
// board's cells and the hat's tip shows. A click on a cell applies it: the
// stock falls to one and no move is taken (the level pictures its first
// move's cascade only once the moves counter falls).
TEST(BoosterWindow, AClickOnTheHatsButtonArmsItAndAClickOnACellAppliesItWithoutAMove) {
    GameProcess game;
    game.GiveConsent();
    ASSERT_TRUE(SaveWithReplaced(game, kTwoHatsNoTutorial));
    const auto save = game.DataFolder() / "velmoran" / "save.xml";
    const auto shots = game.DataFolder() / "shots";
    auto [running, window] = PlayFirstLevel(game, shots);
    ASSERT_NE(window, 0u) << "the game showed no window";
    // The level loads and its start banner passes.
    std::this_thread::sleep_for(std::chrono::seconds(8));
    EXPECT_TRUE(Cream(ShownAt(window, kPanelX, kPanelY))) << "the top panel before";

    EXPECT_EQ(std::system(ClickAt(window, kHatX, kHatY).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(window, kPanelX, kPanelY, [](Rgb c) { return Dark(c); }, 5)) << "the dark over the top panel";
    EXPECT_TRUE(Cream(ShownAt(window, kTipX, kTipY))) << "the tip's panel";

    EXPECT_EQ(std::system(ClickAt(window, kBoardMiddleX, kBoardMiddleY).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(window, kPanelX, kPanelY, [](Rgb c) { return Cream(c); }, 5)) << "the dark fades";
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_FALSE(std::filesystem::exists(shots / "cascade.png")) << "the hat took no move";
    const GameRun run = CloseUntilQuit(window, running);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(ReadFile(save).find(R"(<booster id="witch_hat" count="1")"), std::string::npos) << ReadFile(save);
}

}  // namespace
}  // namespace Testing

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/desktop/SdlPtr.h"
#include "tests/game/GameClicks.h"
#include "tests/game/GameProcess.h"
#include "tests/game/WindowPicture.h"
#include "tests/platform/desktop/Pictures.h"

namespace Testing {
namespace {

// The top panel's goals, in the game's logical picture, and a point of the step panel below the board.
constexpr int kGoalsLeft = 300, kGoalsRight = 1000, kGoalsTop = 20, kGoalsBottom = 300;
constexpr int kPanelX = 300, kPanelY = 1470;

// Points of the goals, every fourth logical pixel, bright enough to stand out of the darkening.
int LitGoalPoints(const std::filesystem::path& file) {
    const Engine::Desktop::SurfacePtr surface(IMG_Load(file.c_str()));
    if (!surface) return -1;
    const double scale = static_cast<double>(surface->h) / 1920;
    int count = 0;
    for (int y = kGoalsTop; y < kGoalsBottom; y += 4)
        for (int x = kGoalsLeft; x < kGoalsRight; x += 4) {
            const SDL_Color c =
                PixelAt(surface.get(), static_cast<int>(x * scale), static_cast<int>(y * scale));
            count += c.r + c.g + c.b > 360;
        }
    return count;
}

// The first level's second step shows the goals over its darkening: the
// first step leaves them dark with the rest of the screen.
TEST(TutorialGoalsWindow, TheSecondStepOfTheFirstLevelLightsTheGoals) {
    GameProcess game;
    LevelRun level = PlayFirstLevel(game, game.DataFolder() / "shots");
    const unsigned long window = level.window;
    ASSERT_NE(window, 0u) << "the game showed no window";
    ASSERT_TRUE(WaitForPixel(window, kPanelX, kPanelY, [](Rgb c) { return Cream(c); }, 60)) << "the first step";
    const auto first = KeptPicture("tutorial-goals-step0.png");
    ASSERT_TRUE(SaveWindowPicture(window, first));

    // The forced swipe: the item below the glowing one goes up.
    ASSERT_EQ(std::system(Swipe(window, 3, 1, true).c_str()), 0);
    ASSERT_TRUE(WaitForPixel(window, kPanelX, kPanelY, [](Rgb c) { return !Cream(c); }, 20)) << "the step closes";
    ASSERT_TRUE(WaitForPixel(window, kPanelX, kPanelY, [](Rgb c) { return Cream(c); }, 60)) << "the second step";
    const auto second = KeptPicture("tutorial-goals-step1.png");
    ASSERT_TRUE(SaveWindowPicture(window, second));

    const int dark = LitGoalPoints(first), lit = LitGoalPoints(second);
    EXPECT_GT(lit, dark + 200) << "goals lit: " << lit << ", under the first step: " << dark;
    const GameRun run = CloseUntilQuit(window, level.running);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
}  // namespace Testing

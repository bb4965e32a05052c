#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/desktop/SdlPtr.h"
#include "tests/game/GameClicks.h"
#include "tests/game/GameProcess.h"
#include "tests/game/WindowPicture.h"
#include "tests/platform/desktop/Pictures.h"

namespace Testing {
namespace {

using Engine::Desktop::SurfacePtr;

// The first level's board in the game's logical picture (from the top), the
// middle of its bottom row, and a point of the step panel below the board.
constexpr int kBoardLeft = 170, kBoardRight = 910, kBoardTop = 660, kBoardBottom = 1400;
constexpr int kBottomRowY = kBoardMiddleY + 3 * kCellStep, kFrameY = 1402;
constexpr int kPanelX = 300, kPanelY = 1470;
// A point of the step panel that the level's settings window leaves uncovered.
constexpr int kPanelBelowX = 540, kPanelBelowY = 1540;

// The finger's skin and the tiles' yellow glow.
bool Finger(SDL_Color c) {
    const int gb = c.g - c.b;
    return c.r > 220 && c.g > 140 && c.g < 215 && c.b > 115 && c.b < 185 && gb >= 15 && gb <= 40;
}
bool Glow(SDL_Color c) { return c.b > 100 && c.r - c.b > 30 && c.g - c.b > 30 && c.r - c.g < 30 && c.r - c.g > -10; }
// A cell plate and the board's brown frame below its bottom row, under the step's darkening.
bool DarkPlate(SDL_Color c) { return c.b < 100 && c.b >= c.r + 12; }
bool DarkFrame(SDL_Color c) { return c.r > c.b && c.r < 80; }

std::string Text(SDL_Color c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// A picture of the window read at points of the logical picture.
class Picture {
public:
    explicit Picture(const std::filesystem::path& file) : surface_(IMG_Load(file.c_str())) {}
    bool Loaded() const { return surface_ != nullptr; }
    SDL_Color At(int x, int y) const {
        const double scale = static_cast<double>(surface_->h) / 1920;
        return PixelAt(surface_.get(), static_cast<int>(x * scale), static_cast<int>(y * scale));
    }
    // Points of the board, every fourth logical pixel, that show what `shows` asks for.
    template <class Shows>
    int OnBoard(Shows shows) const {
        int count = 0;
        for (int y = kBoardTop; y < kBoardBottom; y += 4)
            for (int x = kBoardLeft; x < kBoardRight; x += 4) count += shows(At(x, y));
        return count;
    }

private:
    SurfacePtr surface_;
};

// A new player's first level opens its tutorial's first step: the item to
// swipe down, and the items it lines up with, glow, the finger shows the
// swipe, the rest of the board is darkened, and the step's panel sits below
// the board, whose bottom row shows whole.
TEST(TutorialStepWindow, TheFirstStepHighlightsTheForcedSwipeAndLeavesTheBoardInSight) {
    GameProcess game;
    LevelRun level = PlayFirstLevel(game, game.DataFolder() / "shots");
    const unsigned long window = level.window;
    ASSERT_NE(window, 0u) << "the game showed no window";
    // The level loads, its start banner passes and the step's panel opens.
    EXPECT_TRUE(WaitForPixel(window, kPanelX, kPanelY, [](Rgb c) { return Cream(c); }, 60)) << "the step's panel";

    // The finger comes and goes as it swipes: pictures are taken until one shows it.
    const auto file = KeptPicture("tutorial-step.png");
    int finger = 0, glow = 0;
    for (int i = 0; i < 50 && (finger < 100 || glow < 300); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_TRUE(SaveWindowPicture(window, file));
        const Picture picture(file);
        ASSERT_TRUE(picture.Loaded()) << IMG_GetError();
        finger = picture.OnBoard(Finger);
        glow = picture.OnBoard(Glow);
    }
    EXPECT_GE(finger, 100) << "the finger over the board";
    EXPECT_GE(glow, 300) << "the glowing tiles";
    const Picture picture(file);
    for (int col = 0; col < 7; ++col) {
        // A lower corner of each cell plate of the bottom row, beside its item, and the frame below it.
        const int x = kBoardMiddleX + (col - 3) * kCellStep - 44;
        const SDL_Color plate = picture.At(x, kBottomRowY + 44), frame = picture.At(x, kFrameY);
        EXPECT_TRUE(DarkPlate(plate)) << "column " << col << ": " << Text(plate);
        EXPECT_TRUE(DarkFrame(frame)) << "column " << col << ": " << Text(frame);
    }
    // A cell the swipe lines up with is not darkened.
    const SDL_Color lined = picture.At(kBoardMiddleX + kCellStep + 44, kBoardMiddleY + 2 * kCellStep + 44);
    EXPECT_GT(lined.r + lined.g + lined.b, 400) << Text(lined);
    const GameRun run = CloseUntilQuit(window, level.running);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// The back key opens the level's settings over the open step: the panel is
// dimmed below the window, and shows again once the window has closed.
TEST(TutorialStepWindow, TheLevelsSettingsWindowIsDrawnOverTheStepPanel) {
    GameProcess game;
    LevelRun level = PlayFirstLevel(game, game.DataFolder() / "shots");
    const unsigned long window = level.window;
    ASSERT_NE(window, 0u) << "the game showed no window";
    const auto panelShown = [](Rgb c) { return Cream(c); };
    ASSERT_TRUE(WaitForPixel(window, kPanelBelowX, kPanelBelowY, panelShown, 60)) << "the step's panel";

    EXPECT_EQ(std::system(PressBackKey(window).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(window, kPanelBelowX, kPanelBelowY, [](Rgb c) { return !Cream(c); }, 10))
        << "the panel dimmed below the settings";
    EXPECT_TRUE(SaveWindowPicture(window, KeptPicture("tutorial-under-settings.png")));
    EXPECT_EQ(std::system(PressBackKey(window).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(window, kPanelBelowX, kPanelBelowY, panelShown, 10)) << "the panel again";
    const GameRun run = CloseUntilQuit(window, level.running);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
}  // namespace Testing

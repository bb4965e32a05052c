#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/desktop/SdlPtr.h"
#include "tests/game/GameClicks.h"
#include "tests/game/GameProcess.h"
#include "tests/platform/desktop/Pictures.h"

namespace Testing {
namespace {

using Engine::Desktop::SurfacePtr;

// The first level's board in the game's logical picture (from the top).
constexpr int kBoardLeft = 170, kBoardRight = 910, kBoardTop = 660, kBoardBottom = 1400;

// The finger's skin, and the tiles' yellow glow over the cell plates.
bool Finger(SDL_Color c) {
    const int gb = c.g - c.b;
    return c.r > 220 && c.g > 140 && c.g < 215 && c.b > 115 && c.b < 185 && gb >= 15 && gb <= 40;
}
bool Glow(SDL_Color c) { return c.b > 100 && c.r - c.b > 30 && c.g - c.b > 30 && c.r - c.g < 30 && c.r - c.g > -10; }

struct Marks {
    int finger = 0, glow = 0;
};

// Every other pixel of the board.
Marks HintMarks(SDL_Surface* picture) {
    Marks marks;
    for (int y = kBoardTop; y < kBoardBottom; y += 2)
        for (int x = kBoardLeft; x < kBoardRight; x += 2) {
            const SDL_Color c = PixelAt(picture, x, y);
            marks.finger += Finger(c);
            marks.glow += Glow(c);
        }
    return marks;
}

bool WaitForFile(const std::filesystem::path& file, int seconds) {
    for (int i = 0; i < seconds * 10 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return std::filesystem::exists(file);
}

// A player who reaches the first level and leaves the board alone sees the
// hint after the level's idle delay: the tiles of the hinted cells glow and
// the finger shows the swipe. Their swipe on the board takes it down. The
// player has done the level's tutorial, whose open panels hold hints back.
TEST(LevelHintWindow, AfterTheIdleDelayTheHintIsDrawnAndASwipeOnTheBoardStopsIt) {
    GameProcess game;
    std::filesystem::create_directories(game.DataFolder() / "velmoran");
    std::ofstream(game.DataFolder() / "velmoran" / "save.xml")
        << R"(<root client="2000001" version="1" state_version="3140000"><tutorial analitics_id="-1">)"
           R"(<tutorial id="tut_level_001" value="True"/></tutorial></root>)";
    const auto shots = game.DataFolder() / "shots";
    LevelRun level = PlayFirstLevel(game, shots);
    const unsigned long window = level.window;
    ASSERT_NE(window, 0u) << "the game showed no window";
    // The level loads, its start banner passes, and the board stands idle for 7 s.
    const bool hinted = WaitForFile(shots / "hint.png", 60);
    EXPECT_TRUE(hinted) << "a hint showed";
    if (hinted) {
        EXPECT_EQ(std::system(Swipe(window, 0, 0, false).c_str()), 0);
    }
    const bool stopped = hinted && WaitForFile(shots / "hint-stopped.png", 10);
    EXPECT_TRUE(stopped) << "the swipe stopped the hint";
    const GameRun run = CloseUntilQuit(window, level.running);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    if (!stopped) return;

    SurfacePtr hint(IMG_Load((shots / "hint.png").c_str()));
    SurfacePtr after(IMG_Load((shots / "hint-stopped.png").c_str()));
    ASSERT_TRUE(hint && after) << IMG_GetError();
    const Marks shown = HintMarks(hint.get());
    const Marks gone = HintMarks(after.get());
    EXPECT_GT(shown.finger, 250) << "the finger over the board";
    EXPECT_GT(shown.glow, 300) << "the glowing tiles";
    EXPECT_EQ(gone.finger, 0) << "no finger once stopped";
    EXPECT_LT(gone.glow, shown.glow / 10) << "no glow once stopped";
}

}  // namespace
}  // namespace Testing

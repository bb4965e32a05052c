#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>

#include "platform/desktop/SdlPtr.h"
#include "tests/app/main/GameProcess.h"
#include "tests/platform/desktop/Pictures.h"

namespace Testing {
namespace {

using Engine::Desktop::SurfacePtr;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A close sent while the window is still being set up can be lost, so it is
// sent again until the game has gone, for at most a minute.
GameRun CloseUntilQuit(unsigned long window, std::future<GameRun>& running) {
    for (int i = 0; i < 60 && running.wait_for(std::chrono::seconds(0)) != std::future_status::ready; ++i) {
        CloseWindow(window);
        running.wait_for(std::chrono::seconds(1));
    }
    if (running.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        ADD_FAILURE() << "the game did not quit on close";
        return {};
    }
    return running.get();
}

// Waits for the game's window and, with the consent given, for the title to
// have saved the game state; returns the window (0 if none showed).
unsigned long WaitForTitle(const std::filesystem::path& save) {
    const unsigned long window = WaitForGameWindow();
    for (int i = 0; window != 0 && i < 100 && !std::filesystem::exists(save); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return window;
}

// Where the consent screen's "Accept and play" button sits, in the game's
// logical picture (from the top).
constexpr int kAcceptX = 540, kAcceptY = 1479;

// Where the title's play button sits, in the game's logical picture.
constexpr int kPlayX = 540, kPlayY = 1320;

// An xdotool click at a point of the game's logical picture.
std::string ClickAt(unsigned long window, int x, int y) {
    // The window keeps the game's shape, so one scale maps the picture onto it.
    const double scale = static_cast<double>(WindowSize(window).second) / 1920;
    return "xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(static_cast<int>(x * scale)) +
           " " + std::to_string(static_cast<int>(y * scale)) + " click 1";
}

// Where the map's play button sits, in the game's logical picture.
constexpr int kMapPlayX = 540, kMapPlayY = 1660;
// Where the start-level window's play button sits.
constexpr int kLevelPlayX = 540, kLevelPlayY = 1370;

bool Green(SDL_Color c) { return c.g > c.r + 40 && c.g > c.b + 40; }
bool Cream(SDL_Color c) { return c.r > 200 && c.g > 190 && c.b > 150; }
bool Green(Rgb c) { return c.g > c.r + 40 && c.g > c.b + 40; }
bool Cream(Rgb c) { return c.r > 200 && c.g > 190 && c.b > 150; }

// The window's colour now at a point of the game's logical picture.
Rgb ShownAt(unsigned long window, int x, int y) {
    const double scale = static_cast<double>(WindowSize(window).second) / 1920;
    return WindowPixel(window, static_cast<int>(x * scale), static_cast<int>(y * scale));
}

// Waits up to `seconds` for the point to show what `shows` asks for.
template <class Shows>
bool WaitForPixel(unsigned long window, int x, int y, Shows shows, int seconds) {
    for (int i = 0; i < seconds * 10; ++i) {
        if (shows(ShownAt(window, x, y))) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

TEST(GameWindow, ShowsTheConsentScreenFirstAndWritesItsScreenshot) {
    GameProcess game;
    const auto shot = game.DataFolder() / "entry.png";
    const GameRun run = game.Run("--frames 90 --screenshot '" + shot.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.output, "started in a window")) << run.output;
    EXPECT_TRUE(Contains(run.output, "Frames run: 90")) << run.output;
    SurfacePtr picture(IMG_Load(shot.c_str()));
    ASSERT_TRUE(picture) << IMG_GetError();
    ASSERT_EQ(picture->w, 1080);
    ASSERT_EQ(picture->h, 1920);
    ExpectBackgroundAt(picture.get(), {{5, 5}, {1075, 1915}, {540, 1900}});
    EXPECT_TRUE(Cream(PixelAt(picture.get(), 200, 1250))) << "the consent panel";
    EXPECT_TRUE(Green(PixelAt(picture.get(), kAcceptX - 150, kAcceptY))) << "the accept button";
}

TEST(GameWindow, ARealClickOnAcceptAndPlayLetsTheTitleThrough) {
    GameProcess game;
    const auto save = game.DataFolder() / "velmoran" / "save.xml";
    auto running = std::async(std::launch::async, [&game] { return game.Run(""); });
    const unsigned long window = WaitForGameWindow();
    ASSERT_NE(window, 0u) << "the game showed no window";
    ASSERT_GT(WindowSize(window).second, 0);
    EXPECT_FALSE(std::filesystem::exists(save)) << "no game state before the consent";
    const std::string click = ClickAt(window, kAcceptX, kAcceptY);
    // The consent screen may still be on its way on a busy machine: the click
    // is tried again until the title has saved (a click on the title there hits nothing).
    for (int i = 0; i < 40 && !std::filesystem::exists(save); ++i) {
        EXPECT_EQ(std::system(click.c_str()), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    EXPECT_TRUE(std::filesystem::exists(save)) << "the title built and saved the game state";
    const GameRun run = CloseUntilQuit(window, running);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ostringstream prefs;
    prefs << std::ifstream(game.DataFolder() / "velmoran" / "prefs.json").rdbuf();
    EXPECT_TRUE(Contains(prefs.str(), "com.brelcore.gdpr.state")) << "the consent is stored";
}

TEST(GameWindow, WithTheConsentGivenTheTitleShowsItsPlayButton) {
    GameProcess game;
    game.GiveConsent();
    const auto shot = game.DataFolder() / "title.png";
    const GameRun run = game.Run("--frames 120 --screenshot '" + shot.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    SurfacePtr picture(IMG_Load(shot.c_str()));
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_TRUE(Green(PixelAt(picture.get(), kPlayX - 150, kPlayY))) << "the play button's plate";
    EXPECT_TRUE(Green(PixelAt(picture.get(), kPlayX + 150, kPlayY))) << "the play button's plate";
    ExpectBackgroundAt(picture.get(), {{5, 5}, {kPlayX, kPlayY - 200}, {kPlayX, kPlayY + 200}});
}

// Real clicks on the play buttons of the title, the map and the start-level
// window, until the level loads.
void ClickThroughToTheLevel(unsigned long window) {
    const auto isGreen = [](Rgb c) { return Green(c); };
    ASSERT_TRUE(WaitForPixel(window, kPlayX - 150, kPlayY, isGreen, 10)) << "the title's play button";
    EXPECT_EQ(std::system(ClickAt(window, kPlayX, kPlayY).c_str()), 0);
    // The play button grows in once the map has started up and takes input.
    EXPECT_TRUE(WaitForPixel(window, kMapPlayX - 150, kMapPlayY, isGreen, 60)) << "the map's play button";
    // The loading screen fades out over the map.
    EXPECT_TRUE(WaitForPixel(window, 540, 700, [](Rgb c) { return !Cream(c); }, 10)) << "no window before the click";
    EXPECT_EQ(std::system(ClickAt(window, kMapPlayX, kMapPlayY).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(window, 540, 700, [](Rgb c) { return Cream(c); }, 10)) << "the start-level window's panel";
    EXPECT_TRUE(WaitForPixel(window, kLevelPlayX - 150, kLevelPlayY, isGreen, 10)) << "the window's play button";
    // The window takes clicks once it has grown in: the click is tried again
    // until the loading screen covers the button.
    bool left = false;
    for (int i = 0; i < 10 && !left; ++i) {
        EXPECT_EQ(std::system(ClickAt(window, kLevelPlayX, kLevelPlayY).c_str()), 0);
        left = WaitForPixel(window, kLevelPlayX - 150, kLevelPlayY, [](Rgb c) { return !Green(c); }, 2);
    }
    EXPECT_TRUE(left) << "the window's play button leads to the level";
}

TEST(GameWindow, RealClicksOnThePlayButtonsOfTheTitleTheMapAndTheStartLevelWindowStartTheLevel) {
    GameProcess game;
    game.GiveConsent();
    const auto save = game.DataFolder() / "velmoran" / "save.xml";
    auto running = std::async(std::launch::async, [&game] { return game.Run(""); });
    const unsigned long window = WaitForTitle(save);
    ASSERT_NE(window, 0u) << "the game showed no window";
    ClickThroughToTheLevel(window);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const GameRun run = CloseUntilQuit(window, running);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.output, "GoToScene sceneName: map_01")) << run.output;
    EXPECT_TRUE(Contains(run.output, "GoToScene sceneName: Match")) << run.output;
}

// The first level's 7 x 7 board: the middle of a cell in the game's logical
// picture (from the top); its cells are 105 pixels apart.
constexpr int kCellStep = 105;
constexpr int kBoardMiddleX = 540, kBoardMiddleY = 1027;

// A drag of the mouse onto the next cell to the right or up, as a player swipes.
std::string Swipe(unsigned long window, int col, int row, bool up) {
    const double scale = static_cast<double>(WindowSize(window).second) / 1920;
    const auto at = [scale](int v) { return std::to_string(static_cast<int>(v * scale)); };
    const int x = kBoardMiddleX + (col - 3) * kCellStep, y = kBoardMiddleY - (row - 3) * kCellStep;
    const std::string id = std::to_string(window);
    return "xdotool mousemove --window " + id + " " + at(x) + " " + at(y) + " mousedown 1 mousemove --window " + id +
           " " + at(up ? x : x + kCellStep) + " " + at(up ? y - kCellStep : y) + " sleep 0.1 mouseup 1";
}

// The player swipes across the drawn board, every pair of neighbours to the
// right and then up, until a swipe makes a match: the level takes the move
// and pictures its cascade.
TEST(GameWindow, MouseSwipesOnTheDrawnBoardPlayAMove) {
    GameProcess game;
    game.GiveConsent();
    const auto save = game.DataFolder() / "velmoran" / "save.xml";
    const auto shots = game.DataFolder() / "shots";
    auto running = std::async(std::launch::async,
                              [&game, &shots] { return game.Run("--level-screenshots '" + shots.string() + "'"); });
    const unsigned long window = WaitForTitle(save);
    ASSERT_NE(window, 0u) << "the game showed no window";
    ClickThroughToTheLevel(window);
    // The level loads and its start banner passes.
    std::this_thread::sleep_for(std::chrono::seconds(8));
    const auto played = shots / "cascade.png";
    for (const bool up : {false, true})
        for (int row = 0; row < (up ? 6 : 7) && !std::filesystem::exists(played); ++row)
            for (int col = 0; col < (up ? 7 : 6) && !std::filesystem::exists(played); ++col) {
                EXPECT_EQ(std::system(Swipe(window, col, row, up).c_str()), 0);
                // A refused swipe holds the board for its bounce.
                std::this_thread::sleep_for(std::chrono::milliseconds(900));
            }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_TRUE(std::filesystem::exists(played)) << "a swipe made a move";
    const GameRun run = CloseUntilQuit(window, running);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(GameWindow, TheCloseButtonQuitsThroughTheNormalPathAndTheSaveIsWritten) {
    GameProcess game;
    // With the consent given the entry scene lets the title through, whose
    // starter builds and saves the game state.
    game.GiveConsent();
    const auto save = game.DataFolder() / "velmoran" / "save.xml";
    auto running = std::async(std::launch::async, [&game] { return game.Run(""); });
    const unsigned long window = WaitForTitle(save);
    ASSERT_NE(window, 0u) << "the game showed no window";
    const std::string id = std::to_string(window);
    EXPECT_EQ(std::system(("xdotool mousemove --window " + id + " 270 480 click 1").c_str()), 0);
    const GameRun run = CloseUntilQuit(window, running);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.output, "\nquit")) << run.output;
    EXPECT_TRUE(std::filesystem::exists(save));
}

TEST(GameWindow, HeadlessRunsKeepTheirFrameLimitAndBadOptionsAreLoggedAndLeftOut) {
    GameProcess game;
    const GameRun run = game.Run("--headless --frames 5 --fast --screenshot");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.output, "started headless")) << run.output;
    EXPECT_TRUE(Contains(run.output, "Frames run: 5")) << run.output;
    EXPECT_TRUE(Contains(run.output, "Unknown option \"--fast\"")) << run.output;
    EXPECT_TRUE(Contains(run.output, "--screenshot needs a file name")) << run.output;

    const GameRun badCount = game.Run("--headless --frames many");
    EXPECT_TRUE(Contains(badCount.output, "--frames needs a whole number")) << badCount.output;
    EXPECT_TRUE(Contains(badCount.output, "Frames run: 300")) << badCount.output;
}

}  // namespace
}  // namespace Testing

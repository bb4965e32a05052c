#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>

#include "platform/desktop/SdlPtr.h"
#include "tests/game/GameClicks.h"
#include "tests/game/GameProcess.h"
#include "tests/platform/desktop/FakeProgram.h"
#include "tests/platform/desktop/Pictures.h"

namespace Testing {
namespace {

using Engine::Desktop::SurfacePtr;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

bool Green(SDL_Color c) { return c.g > c.r + 40 && c.g > c.b + 40; }
bool Cream(SDL_Color c) { return c.r > 200 && c.g > 190 && c.b > 150; }

// Where the consent screen's "Accept and play" button sits, in the game's
// logical picture (from the top).
constexpr int kAcceptX = 540, kAcceptY = 1479;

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

// Real clicks on the consent screen's privacy and terms buttons open their
// pages in the browser (xdg-open, here a stand-in that writes what it got).
TEST(GameWindow, ThePrivacyAndTermsButtonsOpenTheirPages) {
    constexpr int kPrivacyY = 789, kTermsY = 1089;
    GameProcess game;
    const FakeProgram xdgOpen(game.DataFolder(), "xdg-open");
    auto running = std::async(std::launch::async, [&game] { return game.Run(""); });
    const unsigned long window = WaitForGameWindow();
    ASSERT_NE(window, 0u) << "the game showed no window";
    // Tried again while the screen may still be on its way on a busy machine.
    const auto clickUntil = [window](int y, const std::function<bool()>& done) {
        for (int i = 0; i < 40 && !done(); ++i) {
            EXPECT_EQ(std::system(ClickAt(window, kAcceptX, y).c_str()), 0);
            for (int j = 0; j < 5 && !done(); ++j) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    };
    clickUntil(kPrivacyY, [&] { return xdgOpen.WasRun(); });
    EXPECT_EQ(xdgOpen.Heard(), "1|https://velmoran.example/privacy|");
    clickUntil(kTermsY, [&] { return Contains(xdgOpen.Heard(), "terms"); });
    EXPECT_EQ(xdgOpen.Heard(), "1|https://velmoran.example/terms|");
    const GameRun run = CloseUntilQuit(window, running);
    EXPECT_EQ(run.exitCode, 0) << run.output;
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

// The player swipes across the drawn board, every pair of neighbours to the
// right and then up, until a swipe makes a match: the level takes the move
// and pictures its cascade.
TEST(GameWindow, MouseSwipesOnTheDrawnBoardPlayAMove) {
    GameProcess game;
    const auto shots = game.DataFolder() / "shots";
    LevelRun level = PlayFirstLevel(game, shots);
    const unsigned long window = level.window;
    ASSERT_NE(window, 0u) << "the game showed no window";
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
    const GameRun run = CloseUntilQuit(window, level.running);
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

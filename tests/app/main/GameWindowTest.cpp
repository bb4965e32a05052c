#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

#include "platform/desktop/SdlPtr.h"
#include "tests/app/main/GameProcess.h"
#include "tests/platform/desktop/Pictures.h"

namespace Testing {
namespace {

using Engine::Desktop::SurfacePtr;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(GameWindow, ShowsTheTitleSceneAndWritesItsScreenshot) {
    GameProcess game;
    const auto shot = game.DataFolder() / "title.png";
    const GameRun run = game.Run("--frames 30 --screenshot '" + shot.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.output, "started in a window")) << run.output;
    EXPECT_TRUE(Contains(run.output, "Frames run: 30")) << run.output;
    SurfacePtr picture(IMG_Load(shot.c_str()));
    ASSERT_TRUE(picture) << IMG_GetError();
    ASSERT_EQ(picture->w, 1080);
    ASSERT_EQ(picture->h, 1920);
    ExpectBackgroundAt(picture.get(), {{5, 5}, {1075, 1915}, {540, 1900}});
}

TEST(GameWindow, TheCloseButtonQuitsThroughTheNormalPathAndTheSaveIsWritten) {
    GameProcess game;
    // With the consent given the entry scene lets the title through, whose
    // starter builds and saves the game state.
    game.GiveConsent();
    const auto save = game.DataFolder() / "velmoran" / "save.xml";
    auto running = std::async(std::launch::async, [&game] { return game.Run(""); });
    const unsigned long window = WaitForGameWindow();
    ASSERT_NE(window, 0u) << "the game showed no window";
    for (int i = 0; i < 100 && !std::filesystem::exists(save); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::string id = std::to_string(window);
    EXPECT_EQ(std::system(("xdotool mousemove --window " + id + " 270 480 click 1").c_str()), 0);
    // A close sent while the window is still being set up can be lost, so it
    // is sent again until the game has gone, for at most a minute.
    for (int i = 0; i < 60 && running.wait_for(std::chrono::seconds(0)) != std::future_status::ready; ++i) {
        CloseWindow(window);
        running.wait_for(std::chrono::seconds(1));
    }
    ASSERT_EQ(running.wait_for(std::chrono::seconds(0)), std::future_status::ready) << "the game did not quit on close";
    const GameRun run = running.get();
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

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <string>

#include "platform/desktop/DesktopRenderPort.h"
#include "platform/desktop/SdlPtr.h"
#include "tests/app/main/GameProcess.h"

namespace Testing {
namespace {

using Engine::Desktop::DesktopRenderPort;
using Engine::Desktop::SurfacePtr;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

SDL_Color PixelAt(SDL_Surface* picture, int x, int y) {
    SDL_Color color;
    Uint32 value = 0;
    SDL_memcpy(&value, static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * picture->format->BytesPerPixel,
               picture->format->BytesPerPixel);
    SDL_GetRGBA(value, picture->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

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
    for (const auto& [x, y] : {std::pair{5, 5}, {1075, 1915}, {540, 1900}}) {
        const SDL_Color color = PixelAt(picture.get(), x, y);
        EXPECT_EQ(color.r, DesktopRenderPort::kBackground.r) << x << "," << y;
        EXPECT_EQ(color.g, DesktopRenderPort::kBackground.g) << x << "," << y;
        EXPECT_EQ(color.b, DesktopRenderPort::kBackground.b) << x << "," << y;
    }
}

TEST(GameWindow, TheCloseButtonQuitsThroughTheNormalPathAndTheSaveIsWritten) {
    GameProcess game;
    auto running = std::async(std::launch::async, [&game] { return game.Run(""); });
    const unsigned long window = WaitForGameWindow();
    ASSERT_NE(window, 0u) << "the game showed no window";
    const std::string id = std::to_string(window);
    EXPECT_EQ(std::system(("xdotool mousemove --window " + id + " 270 480 click 1").c_str()), 0);
    CloseWindow(window);
    const GameRun run = running.get();
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.output, "\nquit")) << run.output;
    EXPECT_TRUE(std::filesystem::exists(game.DataFolder() / "velmoran" / "save.xml"));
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

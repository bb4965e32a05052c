#include <SDL_image.h>

#include "platform/Application.h"
#include "platform/Input.h"
#include "tests/platform/desktop/DesktopTest.h"

namespace Testing {
namespace {

using Engine::Desktop::DesktopRenderPort;
using Engine::Desktop::DesktopWindow;
using Engine::Desktop::SurfacePtr;
using Engine::Input::KeyCode;

SDL_Color PixelAt(SDL_Surface* picture, int x, int y) {
    SDL_Color color;
    const auto* pixel = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * picture->format->BytesPerPixel;
    Uint32 value = 0;
    SDL_memcpy(&value, pixel, picture->format->BytesPerPixel);
    SDL_GetRGBA(value, picture->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

TEST_F(DesktopTest, ScreenshotIsTheWholeLogicalFrameWhateverTheWindowSize) {
    SDL_SetWindowSize(Window(), 900, 500);  // landscape: bars left and right
    Frames(2);
    const auto file = dataDir() / "shot.png";
    ASSERT_TRUE(Port().SaveScreenshot(file));
    SurfacePtr picture(IMG_Load(file.c_str()));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, DesktopWindow::kLogicalWidth);
    EXPECT_EQ(picture->h, DesktopWindow::kLogicalHeight);
    for (const auto& [x, y] : {std::pair{0, 0}, {1079, 1919}, {540, 960}}) {
        const SDL_Color color = PixelAt(picture.get(), x, y);
        EXPECT_EQ(color.r, DesktopRenderPort::kBackground.r) << x << "," << y;
        EXPECT_EQ(color.g, DesktopRenderPort::kBackground.g) << x << "," << y;
        EXPECT_EQ(color.b, DesktopRenderPort::kBackground.b) << x << "," << y;
    }
}

TEST_F(DesktopTest, ScreenshotToAnUnwritablePlaceIsALoggedError) {
    Frames(1);
    EXPECT_FALSE(Port().SaveScreenshot(dataDir() / "no such folder" / "shot.png"));
    EXPECT_EQ(ErrorsLogged("Screenshot"), 1u);
}

TEST_F(DesktopTest, RealKeyPressesReachTheEngineWithEscapeAsTheBackKey) {
    Frames(2);
    // Without a window manager the keyboard follows the pointer.
    Xdotool("mousemove --window WINDOW 20 20");
    Xdotool("key Escape");
    EXPECT_TRUE(FramesUntil([] { return Engine::Input::GetKeyDown(KeyCode::Escape); }));
    Xdotool("keydown t");
    EXPECT_TRUE(FramesUntil([] { return Engine::Input::GetKey(KeyCode::T); }));
    Xdotool("keyup t");
    EXPECT_TRUE(FramesUntil([] { return Engine::Input::GetKeyUp(KeyCode::T); }));
}

TEST_F(DesktopTest, ClosingTheWindowQuitsTheApplication) {
    Frames(1);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Frames(1);
    EXPECT_TRUE(Engine::Application::IsQuitting());
    EXPECT_TRUE(runtime().QuitRequested());
}

}  // namespace
}  // namespace Testing

#include <SDL_image.h>

#include "platform/Application.h"
#include "platform/Input.h"
#include "tests/platform/desktop/DesktopTest.h"
#include "tests/platform/desktop/Pictures.h"

namespace Testing {
namespace {

using Engine::Desktop::DesktopWindow;
using Engine::Desktop::SurfacePtr;
using Engine::Input::KeyCode;

TEST_F(DesktopTest, ScreenshotIsTheWholeLogicalFrameWhateverTheWindowSize) {
    SDL_SetWindowSize(Window(), 900, 500);  // landscape: bars left and right
    Frames(2);
    const auto file = dataDir() / "shot.png";
    ASSERT_TRUE(Port().SaveScreenshot(file));
    SurfacePtr picture(IMG_Load(file.c_str()));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, DesktopWindow::kLogicalWidth);
    EXPECT_EQ(picture->h, DesktopWindow::kLogicalHeight);
    ExpectBackgroundAt(picture.get(), {{0, 0}, {1079, 1919}, {540, 960}});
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

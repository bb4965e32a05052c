/*
 * Drives a real window on the X display and checks both directions: pictures going out, read from
 * a screenshot or from the X server, and input coming in, sent by xdotool or pushed as an SDL
 * event. The X server works on its own time, so most checks on it run frames through FramesUntil
 * until the expected state appears. Fixed frame counts serve where nothing is expected to happen.
 */
#include <SDL_image.h>

#include "platform/Application.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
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
    // The corners would be black if the window's bars had found their way into the file.
    ExpectBackgroundAt(picture.get(), {{0, 0}, {1079, 1919}, {540, 960}});
}

TEST_F(DesktopTest, AWindowOfAnotherShapeShowsTheGameAreaBetweenBlackBars) {
    SDL_SetWindowSize(Window(), 900, 500);  // the game area is 281 wide in the middle
    const auto is = [this](int x, int y, SDL_Color expected) {
        return [=, this] {
            const SDL_Color c = ShownAt(Window(), x, y);
            return c.r == expected.r && c.g == expected.g && c.b == expected.b;
        };
    };
    // 1920 units fit into 500 pixels, so 1080 units take 281, from about 309 to 590. The point at
    // 450 lies inside, those at 10 and 890 in the bars.
    const SDL_Color background = Engine::Desktop::DesktopRenderPort::kBackground, black{0, 0, 0, 255};
    EXPECT_TRUE(FramesUntil(is(450, 250, background)));
    EXPECT_TRUE(FramesUntil(is(10, 250, black)));
    EXPECT_TRUE(FramesUntil(is(890, 250, black)));
}

TEST_F(DesktopTest, TheWindowRestsOnAnUnchangedFrameAndDrawsAChangedOne) {
    auto canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    auto square = Engine::GameObject::Create("Square", canvas.get());
    square->AddComponent<Engine::RectTransform>().SetSizeDelta({2000, 4000});
    auto& image = square->AddComponent<Engine::Image>();
    image.SetColor({1, 0, 0, 1});
    int width = 0, height = 0;
    SDL_GetWindowSize(Window(), &width, &height);
    const auto shows = [&](Uint8 r, Uint8 g, Uint8 b) {
        return [=, this] {
            const SDL_Color c = ShownAt(Window(), width / 2, height / 2);
            return c.r == r && c.g == g && c.b == b;
        };
    };
    ASSERT_TRUE(FramesUntil(shows(255, 0, 0)));

    // A picture put into the window past the port stays while the frames show the same.
    SDL_Renderer* renderer = Port().Window().Renderer();
    SDL_SetRenderDrawColor(renderer, 0, 255, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    ASSERT_TRUE(FramesUntil(shows(0, 255, 0)));
    Frames(5);
    // Looked at once, without waiting: a single redraw during the five frames would have brought
    // the red back.
    EXPECT_TRUE(shows(0, 255, 0)());

    image.SetColor({0, 0, 1, 1});
    EXPECT_TRUE(FramesUntil(shows(0, 0, 255)));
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
    // Press and release are sent apart so that the key is still held when GetKey is asked.
    Xdotool("keydown t");
    EXPECT_TRUE(FramesUntil([] { return Engine::Input::GetKey(KeyCode::T); }));
    Xdotool("keyup t");
    EXPECT_TRUE(FramesUntil([] { return Engine::Input::GetKeyUp(KeyCode::T); }));
}

// A window pixel the player clicks, and the screen point the engine should
// see there, for a window of the game's shape and a wide one with bars.
struct MouseCase {
    int windowWidth, windowHeight;
    int x, y;
    Engine::Vec2 screen;
};

TEST_F(DesktopTest, TheMouseIsPointerZeroInScreenUnitsFromTheBottom) {
    // In the first window a pixel is two units: 135 gives 270, and 240 from the top gives (960 -
    // 240) * 2 = 1440. In the wide one it is 1920 / 500 = 3.84 units around the centre: x = 10
    // gives 540 - 440 * 3.84, about -1150. A point in a bar thus lies outside the screen and is
    // not clamped to its edge.
    for (const MouseCase& c : {MouseCase{540, 960, 135, 240, {270, 1440}}, MouseCase{900, 500, 450, 125, {540, 1440}},
                               MouseCase{900, 500, 10, 250, {-1150, 960}}}) {
        SDL_SetWindowSize(Window(), c.windowWidth, c.windowHeight);
        Frames(2);
        Xdotool("mousemove --window WINDOW " + std::to_string(c.x) + " " + std::to_string(c.y));
        Xdotool("mousedown 1");
        ASSERT_TRUE(FramesUntil([] { return Engine::Input::GetMouseButtonDown(0); })) << c.x << "," << c.y;
        const Engine::Vec2 seen = Engine::Input::MousePosition();
        // One window pixel spans up to 3.84 units, so a closer match cannot be asked for.
        EXPECT_NEAR(seen.x, c.screen.x, 4) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_NEAR(seen.y, c.screen.y, 4) << c.windowWidth << "x" << c.windowHeight;
        Xdotool("mouseup 1");
        // The release must have arrived before the next case, or its press would not count as a
        // new one.
        ASSERT_TRUE(FramesUntil([] { return Engine::Input::GetMouseButtonUp(0); }));
    }
}

TEST_F(DesktopTest, ARealClickOnAButtonReachesItThroughTheEventSystem) {
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    auto canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    auto play = Engine::GameObject::Create("Play", canvas.get());
    auto& rect = play->AddComponent<Engine::RectTransform>();
    rect.SetSizeDelta({300, 120});
    rect.SetAnchoredPosition({0, -480});  // screen (540, 480): a quarter up from the bottom
    play->AddComponent<Engine::Image>();
    // The listener shares the counter because the button lives on after the test's body, until the
    // fixture ends the runtime.
    auto clicks = std::make_shared<int>(0);
    play->AddComponent<Engine::Button>().AddListener([clicks] { ++*clicks; });
    SDL_SetWindowSize(Window(), 540, 960);
    Frames(2);

    // Pixel (270, 720) is screen point (540, 480), the button's centre. The later click at y = 200
    // lands at 1520, far above the button's top at 540.
    Xdotool("mousemove --window WINDOW 270 720 click 1");
    EXPECT_TRUE(FramesUntil([clicks] { return *clicks == 1; }));
    Xdotool("mousemove --window WINDOW 270 200 click 1");  // beside the button
    Frames(20);
    EXPECT_EQ(*clicks, 1);
}

TEST_F(DesktopTest, ClosingTheWindowQuitsTheApplication) {
    Frames(1);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // One frame has to be enough to take the event from SDL's queue and raise both quit flags.
    Frames(1);
    EXPECT_TRUE(Engine::Application::IsQuitting());
    EXPECT_TRUE(runtime().QuitRequested());
}

}  // namespace
}  // namespace Testing

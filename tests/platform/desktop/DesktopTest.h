#pragma once
// A window on the test's virtual display (tools/with-xvfb.sh), driven by the
// engine with the desktop render port and input.
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/DesktopRenderPort.h"
#include "platform/desktop/SdlVideo.h"
#include "tests/platform/desktop/TestLooks.h"
#include "tests/support/EngineTest.h"

namespace Testing {

// The X window behind an SDL window; 0 when it has none.
unsigned long X11WindowId(SDL_Window* window);
// The colour the X server shows at a point of the window.
SDL_Color ShownAt(SDL_Window* window, int x, int y);

class DesktopTest : public EngineTest {
protected:
    DesktopTest() : video_(Engine::Desktop::SdlVideo::Open()) {
        if (!video_) return;
        auto window = Engine::Desktop::DesktopWindow::Open("Velmoran test");
        if (!window) return;
        auto port = std::make_unique<Engine::Desktop::DesktopRenderPort>(std::move(window));
        port_ = port.get();
        port_->Atlas().UseLooks(TestLooks());
        Engine::RuntimeOptions options = Options();
        options.renderPort = std::move(port);
        options.input = std::make_unique<Engine::Desktop::DesktopInput>();
        Restart(std::move(options));
    }
    // The window's runtime ends while the SDL libraries still run.
    ~DesktopTest() override { Restart(); }

    void SetUp() override { ASSERT_NE(port_, nullptr) << "no window: run under tools/with-xvfb.sh"; }

    Engine::Desktop::DesktopRenderPort& Port() { return *port_; }
    SDL_Window* Window() { return port_->Window().Window(); }

    // Runs xdotool on the window ("WINDOW" in `command` stands for its id).
    void Xdotool(std::string command) {
        const std::string id = std::to_string(X11WindowId(Window()));
        for (auto at = command.find("WINDOW"); at != std::string::npos; at = command.find("WINDOW")) command.replace(at, 6, id);
        ASSERT_EQ(std::system(("xdotool " + command).c_str()), 0) << command;
    }

    // Frames until `done` holds, giving the X server time to deliver; false after two seconds.
    bool FramesUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 400; ++frame) {
            Frames(1);
            if (done()) return true;
            SDL_Delay(5);
        }
        return false;
    }

private:
    std::unique_ptr<Engine::Desktop::SdlVideo> video_;
    Engine::Desktop::DesktopRenderPort* port_ = nullptr;
};

}  // namespace Testing

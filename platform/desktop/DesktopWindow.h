#pragma once
#include <functional>
#include <memory>

#include "platform/desktop/SdlPtr.h"
#include "platform/render/Screen.h"

namespace Engine::Desktop {

// The game's window: a portrait picture of kLogicalWidth x kLogicalHeight
// units, scaled into the window whatever its size and letterboxed with black
// bars. The window can be resized; mouse positions in SDL's events arrive in
// logical units (top-left origin), outside 0..size over the bars.
class DesktopWindow {
public:
    static constexpr int kLogicalWidth = Screen::kDefaultWidth;
    static constexpr int kLogicalHeight = Screen::kDefaultHeight;

    // Null, with the reason logged, when no window can be made. Needs SdlVideo.
    static std::unique_ptr<DesktopWindow> Open(const char* title);

    SDL_Renderer* Renderer() const { return renderer_.get(); }
    SDL_Window* Window() const { return window_.get(); }
    // Runs `draw` (in logical units, as for the window) into an off-screen
    // picture of the full logical size and returns it; null, with the reason
    // logged, when the renderer cannot draw off screen.
    SurfacePtr DrawOffscreen(const std::function<void()>& draw) const;

private:
    DesktopWindow(WindowPtr window, RendererPtr renderer);

    WindowPtr window_;
    RendererPtr renderer_;
};

}  // namespace Engine::Desktop

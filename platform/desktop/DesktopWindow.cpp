/*
 * Opens the game's window with a renderer and can draw a picture off screen through that same
 * renderer. Open picks a size, creates the window, then the renderer, and returns null with a
 * logged warning if either fails, which callers must take as running headless. Drawing uses fixed
 * logical coordinates whatever the window's real size. DrawOffscreen borrows the renderer by
 * switching its target and gives it back before returning.
 */
#include "platform/desktop/DesktopWindow.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "platform/Debug.h"

namespace Engine::Desktop {

namespace {

// Half the logical size fits most desktops; smaller screens get nine tenths
// of their usable height. The window starts in the game's exact shape, so
// it opens without bars.
SDL_Point InitialWindowSize() {
    // The step reduces the logical size to its smallest whole-number shape; 1080 by 1920, for
    // example, would give a step of 120 and a shape of 9 by 16.
    constexpr int kStep = std::gcd(DesktopWindow::kLogicalWidth, DesktopWindow::kLogicalHeight);
    constexpr int kWidthSteps = DesktopWindow::kLogicalWidth / kStep, kHeightSteps = DesktopWindow::kLogicalHeight / kStep;
    int height = DesktopWindow::kLogicalHeight / 2;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) height = std::min(height, usable.h * 9 / 10);
    // Rounding down to whole steps keeps the shape exact: in a 9 by 16 shape a height of 900 gives
    // 56 steps, so 504 by 896. At least one step keeps the size above zero.
    const int steps = std::max(1, height / kHeightSteps);
    return {steps * kWidthSteps, steps * kHeightSteps};
}

RendererPtr MakeRenderer(SDL_Window* window) {
    // Target textures are asked for because DrawOffscreen renders into one.
    if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE))
        return RendererPtr(accelerated);
    Debug::LogWarning(std::string("No accelerated renderer (") + SDL_GetError() + "): drawing in software");
    // This may be null too; Open checks for it.
    return RendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const char* title) {
    const SDL_Point size = InitialWindowSize();
    WindowPtr window(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        Debug::LogWarning(std::string("No window (") + SDL_GetError() + "): running headless");
        return nullptr;
    }
    // Scaled sprites and text are filtered, not blocky.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    RendererPtr renderer = MakeRenderer(window.get());
    if (!renderer) {
        Debug::LogWarning(std::string("No renderer (") + SDL_GetError() + "): running headless");
        return nullptr;
    }
    // SDL scales the logical area to fit the window and centres it, leaving bars where the shapes
    // differ.
    SDL_RenderSetLogicalSize(renderer.get(), kLogicalWidth, kLogicalHeight);
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(std::move(window), std::move(renderer)));
}

DesktopWindow::DesktopWindow(WindowPtr window, RendererPtr renderer)
    : window_(std::move(window)), renderer_(std::move(renderer)) {}

SurfacePtr DesktopWindow::DrawOffscreen(const std::function<void()>& draw) const {
    SDL_Renderer* renderer = renderer_.get();
    TexturePtr target(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kLogicalWidth, kLogicalHeight));
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32, SDL_PIXELFORMAT_RGBA32));
    // On failure draw is not called, so nothing meant for the picture lands in the window.
    if (!target || !picture || SDL_SetRenderTarget(renderer, target.get()) != 0) {
        Debug::LogError(std::string("Cannot draw off screen: ") + SDL_GetError());
        return nullptr;
    }
    // The callback must leave this target set, since the read below takes whichever target is
    // current.
    draw();
    // With a target set, the read covers exactly the target.
    const int read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels, picture->pitch);
    // The window becomes the target again before the read's result is looked at, so a failed read
    // cannot leave later frames drawing into the texture.
    SDL_SetRenderTarget(renderer, nullptr);
    if (read != 0) {
        Debug::LogError(std::string("Cannot read the drawn picture: ") + SDL_GetError());
        return nullptr;
    }
    return picture;
}

}  // namespace Engine::Desktop

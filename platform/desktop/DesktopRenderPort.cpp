#include "platform/desktop/DesktopRenderPort.h"

#include <SDL_image.h>

#include <string>

#include "platform/Debug.h"

namespace Engine::Desktop {

namespace {

constexpr int kNameFontSize = 22;

// Whether the game area leaves bars in what is drawn into: only an output of
// the game's own shape is filled by it whole.
bool Letterboxed(SDL_Renderer* renderer) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return width * DesktopWindow::kLogicalHeight != height * DesktopWindow::kLogicalWidth;
}

}  // namespace

DesktopRenderPort::DesktopRenderPort(std::unique_ptr<DesktopWindow> window)
    : window_(std::move(window)),
      atlas_(window_->Renderer(), fonts_.At(kNameFontSize)),
      labels_(window_->Renderer(), fonts_),
      painter_(window_->Renderer(), atlas_, labels_) {
    SDL_AddEventWatch(&DesktopRenderPort::WatchWindow, this);
}

DesktopRenderPort::~DesktopRenderPort() {
    SDL_DelEventWatch(&DesktopRenderPort::WatchWindow, this);
}

int DesktopRenderPort::WatchWindow(void* port, SDL_Event* event) {
    if (event->type != SDL_WINDOWEVENT) return 0;
    switch (event->window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: static_cast<DesktopRenderPort*>(port)->pictureLost_ = true; break;
        default: break;
    }
    return 0;
}

void DesktopRenderPort::Render(const DrawList& frame, bool changed) {
    if (!pictureLost_ && !changed) return;
    DrawFrame(frame);
    SDL_RenderPresent(window_->Renderer());
    labels_.EndFrame();
    pictureLost_ = false;
}

void DesktopRenderPort::DrawFrame(const DrawList& frame) {
    SDL_Renderer* renderer = window_->Renderer();
    painter_.MakePictures(frame);
    painter_.DrawTextures(frame);
    if (!Letterboxed(renderer)) {
        SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
        SDL_RenderClear(renderer);
    } else {
        // The bars outside the game area stay black.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const SDL_Rect area{0, 0, DesktopWindow::kLogicalWidth, DesktopWindow::kLogicalHeight};
        SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
        // The colour is opaque: written over, not blended, which costs the software rasteriser less.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, &area);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    painter_.Draw(frame);
}

bool DesktopRenderPort::SaveScreenshot(const std::filesystem::path& file) {
    SurfacePtr picture = window_->DrawOffscreen([this] { DrawFrame(BuildDrawList()); });
    if (!picture) return false;
    if (IMG_SavePNG(picture.get(), file.c_str()) != 0) {
        Debug::LogError("Screenshot \"" + file.string() + "\" not written: " + IMG_GetError());
        return false;
    }
    Debug::Log("Screenshot written to \"" + file.string() + "\"");
    return true;
}

}  // namespace Engine::Desktop

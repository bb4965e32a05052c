#include "platform/desktop/DesktopRenderPort.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Debug.h"

namespace Engine::Desktop {

namespace {

constexpr int kNameFontSize = 22;
// Changes over more of the screen than this share are drawn as a whole frame.
constexpr int kMostDrawnInPart = DesktopWindow::kLogicalWidth * DesktopWindow::kLogicalHeight / 2;

}  // namespace

DesktopRenderPort::DesktopRenderPort(std::unique_ptr<DesktopWindow> window)
    : window_(std::move(window)),
      atlas_(window_->Renderer(), fonts_.At(kNameFontSize)),
      labels_(window_->Renderer(), fonts_),
      painter_(window_->Renderer(), atlas_, labels_),
      presenter_(window_->Window(), window_->Renderer()) {
    SDL_AddEventWatch(&DesktopRenderPort::WatchWindow, this);
}

DesktopRenderPort::~DesktopRenderPort() {
    SDL_DelEventWatch(&DesktopRenderPort::WatchWindow, this);
}

int DesktopRenderPort::WatchWindow(void* port, SDL_Event* event) {
    if (event->type != SDL_WINDOWEVENT) return 0;
    WindowPresenter& presenter = static_cast<DesktopRenderPort*>(port)->presenter_;
    switch (event->window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED: presenter.Exposed(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: presenter.Resized(); break;
        default: break;
    }
    return 0;
}

void DesktopRenderPort::Render(const DrawList& frame, bool changed) {
    if (presenter_.Lost() || changed) Show(frame);
    fonts_.EndFrame();
    WorkAhead();
}

// Counted only from the render's end, a turn after one that left its
// render to it would count both turns' work.
void DesktopRenderPort::BeginTurn() { turn_.Restart(); }

void DesktopRenderPort::Show(const DrawList& frame) {
    if (presenter_.KeepsPicture()) DrawChanges(frame);
    else DrawWhole(frame);
    if (presenter_.KeepsPicture()) shown_ = frame;
    labels_.EndFrame();
}

void DesktopRenderPort::WorkAhead() {
    while (turn_.HasRoom() && atlas_.PlaceAhead()) {
    }
    while (turn_.HasRoom() && fonts_.MakeOneReady()) {
    }
    turn_.Restart();
}

void DesktopRenderPort::DrawWhole(const DrawList& frame) {
    DrawFrame(frame);
    presenter_.PresentWhole();
}

void DesktopRenderPort::DrawChanges(const DrawList& frame) {
    FindChangedAreas(frame);
    if (changedAreas_.empty()) return;
    int covered = 0;
    for (const SDL_Rect& area : changedAreas_) covered += area.w * area.h;
    if (covered > kMostDrawnInPart) return DrawWhole(frame);
    painter_.DrawTextures(frame);
    painter_.DrawOver(frame, changedAreas_, kBackground);
    presenter_.Present(changedAreas_);
}

void DesktopRenderPort::FindChangedAreas(const DrawList& frame) {
    changedAreas_.clear();
    const auto& parts = damage_.Between(shown_, frame, [this](const DrawItem& item) { return painter_.Footprint(item); });
    // A logical unit may be less than a pixel: the widening covers two pixels and SDL's rounding of the clip.
    float scale = 1;
    SDL_RenderGetScale(window_->Renderer(), &scale, nullptr);
    const float widening = 1 + std::ceil(2 / std::max(scale, 0.01f));
    // The screen grown by the widening too: SDL rounds a clip that ends on
    // the screen's edge short of the window's last pixel row or column when
    // the scale is not a whole fraction, so a change there would leave that
    // row stale. Beyond the game area nothing is drawn or shown.
    const int margin = static_cast<int>(widening);
    const SDL_Rect screen{-margin, -margin, DesktopWindow::kLogicalWidth + 2 * margin,
                          DesktopWindow::kLogicalHeight + 2 * margin};
    for (const SDL_FRect& part : parts) {
        const int left = static_cast<int>(std::floor(part.x - widening));
        const int top = static_cast<int>(std::floor(part.y - widening));
        const int right = static_cast<int>(std::ceil(part.x + part.w + widening));
        const int bottom = static_cast<int>(std::ceil(part.y + part.h + widening));
        const SDL_Rect whole{left, top, right - left, bottom - top};
        SDL_Rect area;
        if (SDL_IntersectRect(&whole, &screen, &area)) changedAreas_.push_back(area);
    }
}

void DesktopRenderPort::DrawFrame(const DrawList& frame) {
    SDL_Renderer* renderer = window_->Renderer();
    painter_.DrawTextures(frame);
    // The bars outside the game area stay black. The game area is filled as
    // a changed part is: the software renderer compiles each new kind of
    // draw at its first use, which would otherwise fall on the first frame
    // drawn in part (7 ms of the main thread on the title screen).
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    painter_.Fill({0, 0, DesktopWindow::kLogicalWidth, DesktopWindow::kLogicalHeight}, kBackground);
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

#include "platform/desktop/PaintAhead.h"

namespace Engine::Desktop {

PaintAhead::PaintAhead(std::vector<Painter> painters) {
    for (Painter& painter : painters) {
        auto picture = std::make_unique<Picture>();
        picture->painter = std::move(painter);
        pictures_.push_back(std::move(picture));
    }
    painter_ = std::jthread([this](const std::stop_token& stop) { PaintAll(stop); });
}

PaintAhead::~PaintAhead() {
    painter_.request_stop();
    if (painter_.joinable()) painter_.join();
}

bool PaintAhead::Paint(Picture& picture) {
    int expected = kWaiting;
    if (!picture.state.compare_exchange_strong(expected, kPainting)) return false;
    SurfacePtr surface = picture.painter();
    {
        const std::lock_guard lock(mutex_);
        picture.surface = std::move(surface);
        picture.state = kPainted;
    }
    painted_.notify_all();
    return true;
}

void PaintAhead::PaintAll(const std::stop_token& stop) {
    for (auto& picture : pictures_) {
        if (stop.stop_requested()) return;
        Paint(*picture);
    }
}

SurfacePtr PaintAhead::Copy(std::size_t index) {
    if (index >= pictures_.size()) return nullptr;
    Picture& picture = *pictures_[index];
    if (!Paint(picture)) {
        std::unique_lock lock(mutex_);
        painted_.wait(lock, [&] { return picture.state == kPainted; });
    }
    return picture.surface ? SurfacePtr(SDL_DuplicateSurface(picture.surface.get())) : nullptr;
}

}  // namespace Engine::Desktop

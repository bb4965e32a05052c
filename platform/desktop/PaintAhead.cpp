#include "platform/desktop/PaintAhead.h"

#include <algorithm>

namespace Engine::Desktop {

PaintAhead::PaintAhead(std::vector<Painter> painters) {
    for (Painter& painter : painters) {
        auto picture = std::make_unique<Picture>();
        picture->painter = std::move(painter);
        pictures_.push_back(std::move(picture));
    }
    // Half the machine at most: the game's own threads and the renderer's need the rest.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    for (unsigned i = 0; i < threads; ++i)
        painters_.emplace_back([this](const std::stop_token& stop) { PaintAll(stop); });
}

PaintAhead::~PaintAhead() {
    for (std::jthread& painter : painters_) painter.request_stop();
    painters_.clear();
}

void PaintAhead::Paint(Picture& picture) {
    int expected = kWaiting;
    if (!picture.state.compare_exchange_strong(expected, kPainting)) return;
    SurfacePtr surface = picture.painter();
    {
        const std::lock_guard lock(mutex_);
        picture.surface = std::move(surface);
        picture.state = kPainted;
    }
    painted_.notify_all();
}

void PaintAhead::PaintAll(const std::stop_token& stop) {
    for (std::size_t index = next_++; index < pictures_.size() && !stop.stop_requested(); index = next_++)
        Paint(*pictures_[index]);
}

bool PaintAhead::IsPainted(std::size_t index) const {
    return index < pictures_.size() && pictures_[index]->state == kPainted;
}

SurfacePtr PaintAhead::Copy(std::size_t index) {
    if (index >= pictures_.size()) return nullptr;
    Picture& picture = *pictures_[index];
    Paint(picture);
    std::unique_lock lock(mutex_);
    painted_.wait(lock, [&] { return picture.state == kPainted; });
    // Under the lock: a duplicate re-maps its source's blit map, so two at
    // once of one picture would race.
    return picture.surface ? SurfacePtr(SDL_DuplicateSurface(picture.surface.get())) : nullptr;
}

}  // namespace Engine::Desktop

#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>


namespace Engine {

void TweenManager::Add(TweenHandle tween, std::int64_t frame) {
    tween->createdFrame_ = frame;
    added_.push_back(std::move(tween));
}

void TweenManager::Step(double deltaTime, double unscaledDeltaTime, std::int64_t frame) {
    for (auto& tween : added_) tweens_.push_back(std::move(tween));
    added_.clear();
    // Tweens added by callbacks go to added_, so this list holds still.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& tween = *tweens_[i];
        if (tween.killed_ || tween.parent_) continue;
        // A tween made this frame starts at its time 0: its time counts from now.
        const double dt = tween.createdFrame_ == frame ? 0 : tween.unscaled_ ? unscaledDeltaTime : deltaTime;
        tween.Advance(dt);  // the list keeps it alive, whatever a callback drops
    }
    std::erase_if(tweens_, [](const TweenHandle& t) { return t->killed_ || t->parent_; });
}

std::vector<TweenHandle> TweenManager::Live() const {
    std::vector<TweenHandle> live;
    for (const auto* list : {&tweens_, &added_})
        for (const auto& t : *list)
            if (!t->killed_ && !t->parent_) live.push_back(t);
    return live;
}

bool TweenManager::HasEnding() const {
    return AnyLive([](const Tween& tween) { return !std::isinf(tween.SpanLength()); });
}

void TweenManager::Clear() {
    tweens_.clear();
    added_.clear();
}

}  // namespace Engine

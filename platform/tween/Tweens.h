#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Random.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ValueTween.h"

namespace Engine::Tweens {

namespace Detail {
void Register(TweenHandle tween);
}

// Makes a tween of type T and hands it to the engine; it starts on the next
// tween phase.
template <class T, class... Args>
std::shared_ptr<T> Make(Args&&... args) {
    auto tween = std::make_shared<T>(std::forward<Args>(args)...);
    Detail::Register(tween);
    return tween;
}

inline SequenceHandle NewSequence() { return Make<Sequence>(); }

// A tween of one property of `target`, through its getter and setter.
template <class T, class Get, class Set>
TweenHandle Property(const TweenTarget& target, Get get, Set set, T end, float duration, bool relative = false) {
    auto tween = Make<ValueTween<T>>(std::move(get), std::move(set), end, duration, relative);
    tween->SetTarget(target);
    return tween;
}

// Any value through a getter and a setter.
template <class T>
std::shared_ptr<ValueTween<T>> To(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    return Make<ValueTween<T>>(std::move(get), std::move(set), end, duration);
}

// A sequence that only waits: a timer on the tween clock.
TweenHandle Delay(float seconds, std::function<void()> callback);

// Whether a live top-level tween has this target.
bool IsTweening(const TweenTarget& target);
// Kills the live top-level tweens of this target; returns how many.
int Kill(const TweenTarget& target, bool complete = false);
int KillAll(bool complete = false);
// Live top-level tweens, started or about to start.
std::vector<TweenHandle> Live();
int PlayingCount();
// The stream that shakes and other cosmetic effects draw from.
RandomStream& CosmeticRandom();

}  // namespace Engine::Tweens

#include "platform/tween/Tweens.h"

#include "platform/internal/RuntimeImpl.h"

namespace Engine::Tweens {
namespace {

TweenManager& Manager() { return Runtime::Current().impl().presentation.tweens; }

}  // namespace

void Detail::Register(TweenHandle tween) {
    auto& impl = Runtime::Current().impl();
    impl.presentation.tweens.Add(std::move(tween), impl.time.frameCount);
}

TweenHandle Delay(float seconds, std::function<void()> callback) {
    auto sequence = NewSequence();
    sequence->AppendInterval(seconds).AppendCallback(std::move(callback));
    return sequence;
}

bool IsTweening(const TweenTarget& target) {
    if (!target.IsSet()) return false;
    for (auto& tween : Manager().Live())
        if (tween->Target().Key() == target.Key() && tween->Target().IsAlive()) return true;
    return false;
}

int Kill(const TweenTarget& target, bool complete) {
    int killed = 0;
    if (!target.IsSet()) return 0;
    for (auto& tween : Manager().Live()) {
        if (tween->Target().Key() != target.Key() || !tween->Target().IsAlive() || !tween->IsActive()) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

int KillAll(bool complete) {
    int killed = 0;
    for (auto& tween : Manager().Live()) {
        if (!tween->IsActive()) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

std::vector<TweenHandle> Live() { return Manager().Live(); }

int PlayingCount() { return static_cast<int>(Manager().Live().size()); }

RandomStream& CosmeticRandom() { return Manager().Random(); }

}  // namespace Engine::Tweens

/*
 * Free functions over the tween manager of the current runtime. New tweens enter it through
 * Register, while the queries and kills walk its tweens with AnyLive, handing it a callback that
 * sees one tween at a time. A callback that returns true answers the question, and one that
 * returns false lets the walk go on.
 */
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
    // Tweens of plain values have a null key, so an unset target would match them all.
    if (!target.IsSet()) return false;
    return Manager().AnyLive(
        [&](const Tween& tween) { return tween.Target().Key() == target.Key() && tween.Target().IsAlive(); });
}

int Kill(const TweenTarget& target, bool complete) {
    int killed = 0;
    if (!target.IsSet()) return 0;
    Manager().AnyLive([&](Tween& tween) {
        // The key is a bare address, which a new object may reuse, so a tween of a destroyed
        // target must not match by key alone.
        if (tween.Target().Key() != target.Key() || !tween.Target().IsAlive() || !tween.IsActive()) return false;
        tween.Kill(complete);
        ++killed;
        return false;
    });
    return killed;
}

int KillAll(bool complete) {
    int killed = 0;
    Manager().AnyLive([&](Tween& tween) {
        if (!tween.IsActive()) return false;
        tween.Kill(complete);
        ++killed;
        return false;
    });
    return killed;
}

std::vector<TweenHandle> Live() { return Manager().Live(); }

int PlayingCount() {
    int count = 0;
    Manager().AnyLive([&](const Tween&) {
        ++count;
        return false;
    });
    return count;
}

RandomStream& CosmeticRandom() { return Manager().Random(); }

}  // namespace Engine::Tweens

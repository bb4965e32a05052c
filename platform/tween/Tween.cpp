/*
 * Keeps a tween's clock and turns it into values. Advance adds the frame's time and calls Goto,
 * which limits the position to the span, runs OnStartup once the delay is over and passes the
 * remaining time to Render; that finds the loop, eases its fraction and calls Apply. Complete
 * takes the same path with a position at the end. Callbacks may kill the tween midway, so the
 * killed flag is tested again before going on.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/Debug.h"
#include "platform/internal/FrameTime.h"

namespace Engine {

Tween::Tween(float duration) : duration_(std::max(0.0f, duration)) {}

Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops == kEndless ? kEndless : std::max(1, loops);
    loopType_ = type;
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}
Tween& Tween::SetUnscaledTime(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}
Tween& Tween::SetId(std::string id) {
    id_ = std::move(id);
    return *this;
}
Tween& Tween::SetTarget(TweenTarget target) {
    target_ = target;
    return *this;
}
Tween& Tween::OnStart(std::function<void()> callback) {
    onStart_ = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    onKill_ = std::move(callback);
    return *this;
}

double Tween::SpanLength() const {
    // Inside a sequence an endless tween plays one loop.
    if (loops_ == kEndless && !parent_) return std::numeric_limits<double>::infinity();
    // A delay of 0.5 and three loops of 2 seconds span 6.5 seconds.
    return delay_ + LoopLength() * std::max(1, loops_);
}

void Tween::LoopAt(double t, int& loop, double& fraction) const {
    const int loops = (loops_ == kEndless && parent_) ? 1 : loops_;
    const double length = LoopLength();
    if (length <= 0) {
        loop = std::max(0, loops - 1);
        fraction = 1;
    } else {
        // With three loops of 2 seconds, t = 3 gives loop 1 at 0.5; t = 6 gives n = 3, which is
        // held at loop 2 with fraction 1 rather than starting a fourth loop.
        double n = std::floor(t / length);
        if (loops != kEndless && n >= loops) {
            loop = loops - 1;
            fraction = 1;
        } else {
            loop = static_cast<int>(n);
            fraction = (t - n * length) / length;
        }
    }
    // Odd loops run backwards, so a yoyo of two loops ends at fraction 0, where it began.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
}

void Tween::Render(double t, bool /*callbacks*/) {
    int loop;
    double fraction;
    LoopAt(t, loop, fraction);
    Apply(Evaluate(ease_, static_cast<float>(fraction)));
}

bool Tween::TargetGone() const { return !target_.IsAlive(); }

void Tween::Goto(double position, bool callbacks) {
    if (killed_) return;
    const double span = SpanLength();
    // Sums of frame times fall a hair short of round values.
    position = HasReached(position, span) ? span : std::max(0.0, position);
    position_ = position;
    if (!started_) {
        if (!HasReached(position, delay_)) return;
        // Set before the callbacks, so a nested call to Goto cannot run the startup twice.
        started_ = true;
        OnStartup();
        if (callbacks && onStart_) onStart_();
        if (killed_) return;
    }
    Render(std::max(0.0, position - delay_), callbacks);
    if (killed_) return;
    const bool atEnd = position >= span;
    if (atEnd && !completed_) {
        completed_ = true;
        if (callbacks && onComplete_) onComplete_();
    } else if (!atEnd) {
        completed_ = false;  // rewound by a looping sequence
    }
}

void Tween::Advance(double dt) {
    if (TargetGone()) return Kill();
    Goto(position_ + dt, true);
    if (completed_ && autoKill_) Kill();
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (parent_) {
        Debug::LogError("Tween.Kill: a tween inside a sequence is controlled by its sequence");
        return;
    }
    if (complete) {
        Complete(true);
        if (killed_) return;
    }
    // The flag is set and the callback moved out first, so a callback that calls Kill again
    // returns at once.
    killed_ = true;
    if (auto callback = std::move(onKill_)) callback();
}

void Tween::Complete(bool withCallbacks) {
    if (killed_ || completed_ || parent_) return;
    double end = SpanLength();
    if (std::isinf(end)) {
        // An endless tween ends the loop it is in.
        const double length = LoopLength();
        const double played = std::max(0.0, position_ - delay_);
        // With loops of 2 seconds and 5 seconds played, this gives (2 + 1) * 2 = 6, the end of the
        // third loop.
        end = delay_ + (length > 0 ? (std::floor(played / length) + 1) * length : 0);
    }
    const bool endless = loops_ == kEndless;
    Goto(end, withCallbacks);
    if (killed_) return;
    // Goto cannot finish an endless tween, whose span is infinite, and without callbacks it skips
    // onComplete_, so both cases are settled here.
    if (endless || !withCallbacks) {
        completed_ = true;
        if (onComplete_) onComplete_();
        if (killed_) return;
    }
    if (autoKill_) Kill();
}

}  // namespace Engine

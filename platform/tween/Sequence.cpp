#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/Debug.h"
#include "platform/internal/FrameTime.h"

namespace Engine {

Sequence::Sequence() : Tween(0) { SetEase(Ease::Linear); }

bool Sequence::CanPlace(const TweenHandle& tween) {
    const char* problem = nullptr;
    if (started_ || killed_)
        problem = "the sequence has already started";
    else if (!tween)
        problem = "no tween given";
    else if (tween.get() == this)
        problem = "a sequence cannot hold itself";
    else if (tween->parent_)
        problem = "the tween is already in a sequence";
    else if (tween->started_ || tween->killed_)
        problem = "the tween has already started or was killed";
    if (problem) Debug::LogError(std::string("Sequence: ") + problem + "; nothing is added");
    return problem == nullptr;
}

void Sequence::Place(double start, TweenHandle tween, std::function<void()> callback) {
    double end = start;
    if (tween) {
        tween->parent_ = this;
        end += tween->SpanLength();
    }
    auto at = std::upper_bound(entries_.begin(), entries_.end(), start,
                               [](double s, const Entry& e) { return s < e.start; });
    entries_.insert(at, Entry{start, std::move(tween), std::move(callback)});
    SetLoopLength(std::max(LoopLength(), end));
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (CanPlace(tween)) {
        lastStart_ = LoopLength();
        Place(lastStart_, tween, nullptr);
    }
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (CanPlace(tween)) Place(lastStart_, tween, nullptr);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween) {
    if (CanPlace(tween)) {
        lastStart_ = std::max(0.0f, atSeconds);
        Place(lastStart_, tween, nullptr);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!started_) SetLoopLength(LoopLength() + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(static_cast<float>(LoopLength()), std::move(callback));
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (started_ || killed_) {
        Debug::LogError("Sequence: the sequence has already started; nothing is added");
    } else if (callback) {
        Place(std::max(0.0f, atSeconds), nullptr, std::move(callback));
    }
    return *this;
}

void Sequence::Render(double t, bool callbacks) {
    int loop;
    double fraction;
    LoopAt(t, loop, fraction);
    const double length = LoopLength();
    const double local = Evaluate(GetEase(), static_cast<float>(fraction)) * length;
    if (!rendered_) {
        rendered_ = true;
        loop_ = loop;
        local_ = local;
        return Play(-1, local, callbacks);
    }
    const bool yoyo = GetLoopType() == LoopType::Yoyo;
    // Finish each loop passed over in its own direction, then go on in the next.
    while (loop_ < loop && !Killed()) {
        const bool backwards = yoyo && loop_ % 2 == 1;
        Play(local_, backwards ? 0 : length, callbacks);
        ++loop_;
        local_ = yoyo ? (backwards ? 0 : length) : -1;
    }
    if (Killed()) return;
    loop_ = loop;
    const double from = local_;
    local_ = local;
    Play(from, local, callbacks);
}

void Sequence::Play(double from, double to, bool callbacks) {
    if (to >= from) {
        // Entries not reached yet go back to their start first, the latest
        // first, so that a tween of a value reached in this loop is not
        // overridden by the start of a later tween of the same value.
        for (std::size_t i = entries_.size(); i-- > 0 && !Killed();)
            if (!HasReached(to, entries_[i].start)) PlayEntry(entries_[i], from, to, callbacks);
        for (std::size_t i = 0; i < entries_.size() && !Killed(); ++i)
            if (HasReached(to, entries_[i].start)) PlayEntry(entries_[i], from, to, callbacks);
    } else {
        for (std::size_t i = entries_.size(); i-- > 0 && !Killed();) PlayEntry(entries_[i], from, to, callbacks);
    }
}

void Sequence::PlayEntry(Entry& entry, double from, double to, bool callbacks) {
    if (!entry.tween) {
        const double at = entry.start;
        // Frame times sum a hair short of round values: a time that close counts as reached.
        const bool passed = to >= from ? (!HasReached(from, at) && HasReached(to, at))
                                       : (HasReached(at, to) && !HasReached(at, from));
        if (passed && callbacks) entry.callback();
        return;
    }
    Tween& tween = *entry.tween;
    // A tween not reached yet keeps its values; one reached before goes back to its start.
    if (!HasReached(to, entry.start) && !tween.started_) return;
    if (tween.TargetGone()) return;
    tween.Goto(to - entry.start, callbacks);
}

}  // namespace Engine

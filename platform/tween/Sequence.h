#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace Engine {

// A timeline of tweens and callbacks, played as one tween. Its length is the
// end of its last entry; it loops, eases (linear unless told otherwise: the
// easing bends the sequence's own time), is delayed, completed and killed as
// a whole. Entries are placed before it starts (it starts on the next tween
// phase); a tween placed in it leaves the engine's own list and is played
// by the sequence only.
//
// Moving forward, entries act in order of their start time (insertion order
// among equal times), so of two tweens of one value the later one wins; a
// callback runs when the sequence's time reaches or passes its time. When a
// restart loop begins again, its tweens go back to their start values and
// its callbacks run again; a yoyo loop plays its entries backwards.
class Sequence final : public Tween {
public:
    Sequence();

    // Starts at the end of the sequence so far.
    Sequence& Append(const TweenHandle& tween);
    // Starts with the tween appended (or joined, or inserted) last.
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float atSeconds, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

protected:
    void Render(double t, bool callbacks) override;

private:
    struct Entry {
        double start;
        TweenHandle tween;                // or
        std::function<void()> callback;
    };

    bool CanPlace(const TweenHandle& tween);
    void Place(double start, TweenHandle tween, std::function<void()> callback);
    // Plays the entries from local time `from` to `to`; a negative `from`
    // means a fresh start, so callbacks at time 0 run.
    void Play(double from, double to, bool callbacks);
    void PlayEntry(Entry& entry, double from, double to, bool callbacks);

    std::vector<Entry> entries_;  // by start time
    double lastStart_ = 0;
    bool rendered_ = false;
    int loop_ = 0;
    double local_ = 0;
};

using SequenceHandle = std::shared_ptr<Sequence>;

}  // namespace Engine

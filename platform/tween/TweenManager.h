#pragma once
#include <vector>

#include "platform/Random.h"
#include "platform/tween/Tween.h"

namespace Engine {

// The tweens of one Runtime, stepped in the frame's tween phase (after the
// routines, before the late steps). A tween made during the phase waits for
// the next frame. Only top-level tweens are listed: a tween placed in a
// sequence is played by it.
class TweenManager {
public:
    void Add(TweenHandle tween, std::int64_t frame);
    // One tween phase: the frame's scaled and unscaled deltas and its number.
    void Step(double deltaTime, double unscaledDeltaTime, std::int64_t frame);
    // Live top-level tweens, started or waiting for their first phase.
    std::vector<TweenHandle> Live() const;
    // Calls `visit` with each live top-level tween there is as it starts (one
    // a call makes is left out), without copying the list; stops at the first
    // call that returns true, and says whether one did.
    template <class Visit>
    bool AnyLive(Visit&& visit) const {
        for (const auto* list : {&tweens_, &added_})
            // By place: a call may add to the list, which moves its handles, not the tweens.
            for (std::size_t i = 0, count = list->size(); i < count; ++i)
                if (Tween& tween = *(*list)[i]; !tween.killed_ && !tween.parent_ && visit(tween)) return true;
        return false;
    }
    // Whether a live tween will end by itself: endless loops never do.
    bool HasEnding() const;
    // Drops every tween without running callbacks (the engine is ending).
    void Clear();

    // Cosmetic draws (shakes): never the logic's random stream.
    RandomStream& Random() { return random_; }

private:
    std::vector<TweenHandle> tweens_;
    std::vector<TweenHandle> added_;
    RandomStream random_{0x7e3e5u};
};

}  // namespace Engine

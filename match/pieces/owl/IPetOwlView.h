#pragma once

namespace Velmoran::Game::Match {

// The owl's animations; `Idle` is one of its random idles, by index.
enum class OwlClip {
    Idle,
    IdleSad,
    IdleHappyJump,
    IdleHappy,
    OkStart,
    OkIdle,
    FailStart,
    FailIdle,
    LookBagStart,
    LookBagIdle,
    LookBowlerStart,
    LookBowlerIdle,
};

struct OwlAnimation {
    OwlClip Clip = OwlClip::Idle;
    int IdleIndex = 0;
    friend bool operator==(const OwlAnimation&, const OwlAnimation&) = default;
};

// The owl's skeleton: one track of animations.
class IPetOwlView {
public:
    virtual ~IPetOwlView() = default;

    virtual int IdleCount() const = 0;
    // Seconds of one play of the animation.
    virtual float Length(OwlAnimation animation) const = 0;
    // Replaces the track's animation at once.
    virtual void Set(OwlAnimation animation, bool loop) = 0;
    // Plays after the current one: `delay` seconds after its start, or at
    // its end for 0.
    virtual void Queue(OwlAnimation animation, bool loop, float delay) = 0;
    // The owl is not shown in this level.
    virtual void Hide() = 0;
};

}  // namespace Velmoran::Game::Match

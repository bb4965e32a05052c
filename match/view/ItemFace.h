#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Random.h"
#include "platform/Ref.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoran::Game::Match {

// The moving face of a colour item: the skeleton stand-in plays its
// animations, timed by the clip table, and the body's picture takes each
// one's pose as it comes: a slow breath as it comes to rest (once; looped
// after a miss tap), a wide pulse with its eyes
// open (selected or hinted), a squeeze at a swipe that matched nothing, a
// pop as its eyes open on a match and a squash after it. Cosmetic only: the
// board's flow waits on none of it.
class ItemFace final : public Engine::Component {
public:
    static constexpr const char* ClipSet = "Prefabs/Level/MatchItem";
    static constexpr int AfterMergeCount = 2;

    // On the object drawing the item's body.
    static ItemFace& AddTo(Engine::GameObject& body);

    // After `delay`, one breath; then the body rests at its size.
    void StartIdle(float delay);
    void StartOpenEyesIdle();
    // The open-eyes idle plays (or is about to show).
    bool IsOpenEyesIdle() const;
    // The miss tap, then the idle, looped.
    void PlayMissTap();
    // After `delay`, the eyes open, then one of the after-merge animations drawn from `random`.
    void PlayMatch(float delay, Engine::RandomStream& random);
    // The animation whose pose shows; empty before any.
    const std::string& Pose() const { return pose_; }

protected:
    void OnLateUpdate() override;

private:
    void Rest();
    void TakePose(const std::string& animation, float duration, bool loop);
    void Breathe(Engine::Vec2 scale, float duration, bool loop);

    Engine::Ref<Engine::SkeletonAnimation> skeleton_;
    Engine::Ref<Engine::SpriteRenderer> body_;
    Engine::Vec2 size_{};
    std::string pose_;
    Engine::TrackEntryHandle posed_;  // held, so that a new entry is never taken for it
};

}  // namespace Velmoran::Game::Match

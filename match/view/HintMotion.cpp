/*
 * Runs an endless hint animation on the component's object: a scale pulse and, given a direction,
 * a lean that way and back. StartMotion records the resting position and scale, and the sequence's
 * kill handler puts them back, so however the motion is killed the object returns to its pose.
 */
#include "match/view/HintMotion.h"

#include <algorithm>

#include "match/model/DirectionExtensions.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Velmoran::Game::Match {

void HintMotion::StartMotion(std::optional<Direction> dir, const HintMotionParams& params) {
    // Must come before the pose is read: the kill restores the resting pose, while a pose read
    // mid-lean would become the new rest and make the object drift.
    StopMotion();
    Engine::GameObject& object = Object();
    const Engine::Vec3 startPos = object.LocalPosition();
    const Engine::Vec3 startScale = object.LocalScale();

    auto motion = Engine::Tweens::NewSequence();
    motion->SetTarget(object);
    auto pulse = Engine::Tweens::Scale(object, params.ScaleTo, params.HalfPeriod());
    pulse->SetEase(params.ScaleEase).SetLoops(2, Engine::LoopType::Yoyo);
    motion->Insert(0, pulse);
    if (dir) {
        const float delay = params.GetShiftDelay(*dir);
        const float lean = params.GetShiftDuration(*dir);
        const Offset step = DirectionExtensions::GetOffset(*dir);
        const Engine::Vec3 out{startPos.x + static_cast<float>(step.x) * params.ShiftAmplitude,
                               startPos.y + static_cast<float>(step.y) * params.ShiftAmplitude, startPos.z};
        auto leanOut = Engine::Tweens::LocalMove(object, out, lean);
        leanOut->SetEase(params.ShiftEase);
        motion->Insert(delay, leanOut);
        // With a delay of 0.1, a lean of 0.2 and a hold of 0.1, the return starts at 0.4 and, in a
        // period of 1, takes the remaining 0.6. If nothing remains, its duration is held at 0.
        const float backAt = delay + lean + params.ShiftHold;
        auto leanBack = Engine::Tweens::LocalMove(object, startPos, std::max(0.0f, params.Period - backAt));
        leanBack->SetEase(params.ShiftBackEase);
        motion->Insert(backAt, leanBack);
    }
    motion->SetLoops(Engine::Tween::kEndless, Engine::LoopType::Restart);
    // The handle, not this component: the kill may come after the component has gone.
    motion->OnKill([picture = Engine::Ref<Engine::GameObject>(&object), startPos, startScale] {
        if (auto* o = picture.Get()) {
            o->SetLocalPosition(startPos);
            o->SetLocalScale(startScale);
        }
    });
    motion_ = std::move(motion);
}

// Does nothing when no motion is held.
void HintMotion::StopMotion() {
    if (auto motion = std::move(motion_)) motion->Kill();
}

}  // namespace Velmoran::Game::Match

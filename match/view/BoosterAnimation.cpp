/*
 * Flies a booster's picture to the tapped cell and bursts it there. PlayExplode only starts
 * things: it returns the impact delay at once while the tweens and the animator run on by
 * themselves. The end comes through AnimationsFinished, from the animation's completion event or
 * from an outside call.
 */
#include "match/view/BoosterAnimation.h"

#include "match/view/ViewUi.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Image.h"

namespace Velmoran::Game::Match {

namespace {

constexpr Engine::Vec2 kSize{190, 190};
constexpr float kBurstScale = 1.8f;
constexpr float kRemoveDelay = 0.5f;

}  // namespace

BoosterAnimation& BoosterAnimation::Create(Engine::GameObject& parent, const Template& from, Engine::Vec2 start,
                                           std::function<Engine::Vec2(State::Common::PositionInfo)> cellOnScreen) {
    auto& object = ViewUi::Image(parent, "BoosterUse " + from.sprite, from.sprite, kSize, {}).Object();
    object.SetActive(false);
    object.SetPosition({start.x, start.y, 0});
    // Added ahead of the BoosterAnimation, whose OnCreate looks the animator up on the same
    // object.
    object.AddComponent<Engine::Animator>();
    auto& animation = object.AddComponent<BoosterAnimation>();
    animation.applicationDelay = from.applicationDelay;
    animation.explosionWave_ = from.explosionWave;
    animation.cellOnScreen_ = std::move(cellOnScreen);
    return animation;
}

void BoosterAnimation::OnCreate() {
    Component::OnCreate();
    animator_ = Object().GetComponent<Engine::Animator>();
}

void BoosterAnimation::Prepare() { Object().SetActive(true); }

float BoosterAnimation::PlayExplode(State::Common::PositionInfo pos) {
    Engine::GameObject& object = Object();
    if (cellOnScreen_) {
        const Engine::Vec2 at = cellOnScreen_(pos);
        auto sequence = Engine::Tweens::NewSequence();
        sequence->SetTarget(object);
        sequence->Append(Engine::Tweens::Move(object, {at.x, at.y, 0}, FlightDuration));
        sequence->Append(Engine::Tweens::Scale(object, kBurstScale, BurstDuration));
        // The fade runs alongside the burst: 0.3 s of flight and 0.3 s of burst end at 0.6 s, so
        // the default delay of 0.5 s puts the impact inside the burst.
        if (auto* image = object.GetComponent<Engine::Image>())
            sequence->Join(Engine::Tweens::Fade(*image, 0, BurstDuration));
    }
    if (auto* animator = animator_.Get()) animator->SetTrigger(EXPLODE_KEY);
    if (explosionWave_) explosionWave_(pos);
    return applicationDelay;
}

void BoosterAnimation::OnAnimationEvent(const std::string& name) {
    if (name == COMPLETE_EVENT) AnimationsFinished();
}

void BoosterAnimation::AnimationsFinished() {
    // The completion event and an outside call can both arrive; the flag lets the first one
    // through, so the removal is scheduled once.
    if (finished_) return;
    finished_ = true;
    Object().SetActive(false);
    Engine::Destroy(Object(), kRemoveDelay);
}

}  // namespace Velmoran::Game::Match

/*
 * Runs a flight as one tween sequence: pause, fade in, path, fade out, then Finish. StartFly reads
 * the timing fields while it builds the sequence, so they have to be set or randomised before it.
 * seq_ stands for the running flight: a new StartFly or the removal resets it, and Finish clears
 * it.
 */
#include "windows/flying/FlyingIcon.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "presentation/helpers/TweenHelper.h"

namespace Velmoran::Game::UI {

using Quenzal::Common::TweenHelper;

// Leaves out the canvas group, the sequence and the callback, so a clone starts with no flight and
// finds its own group in OnCreate. A new timing field has to be added here, or clones get its
// default.
FlyingIcon::FlyingIcon(const FlyingIcon& other)
    : ClonableComponent(other),
      _icon(other._icon),
      _count(other._count),
      _pauseBeforeAppear(other._pauseBeforeAppear),
      _appearDuration(other._appearDuration),
      _appearFadeDurationFactor(other._appearFadeDurationFactor),
      _pauseAfterAppear(other._pauseAfterAppear),
      _flyDuration(other._flyDuration),
      _flyMoveEase(other._flyMoveEase),
      _pauseAfterFly(other._pauseAfterFly),
      _disappearDuration(other._disappearDuration),
      _disappearFadeDurationFactor(other._disappearFadeDurationFactor),
      trailRateOverDistance(other.trailRateOverDistance) {}

void FlyingIcon::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(_icon, _count); }

void FlyingIcon::OnCreate() {
    canvasGroup_ = Object().GetComponent<Engine::CanvasGroup>();
    if (!canvasGroup_) canvasGroup_ = &Object().AddComponent<Engine::CanvasGroup>();
}

void FlyingIcon::OnRemoved() { seq_ = TweenHelper::ResetSequence(seq_, false); }

// With the defaults 0 + 0.5 + 0.3 + 1 + 0 + 0.5 = 2.3 seconds. The fade factors do not matter, as
// StartFly waits out the rest of each phase.
float FlyingIcon::TotalDuration() const {
    return _pauseBeforeAppear + _appearDuration + _pauseAfterAppear + _flyDuration + _pauseAfterFly +
           _disappearDuration;
}

void FlyingIcon::RandomiseTimings(float pauseBeforeAppear, float appear, float pauseAfterAppear, float fly,
                                  float pauseAfterFly, float disappear) {
    // A spread of 0.2 turns 0.5 into 0.4 to 0.6. The field itself is changed, so repeated calls
    // multiply up.
    auto spread = [](float& timing, float s) { timing *= Engine::Random::Range(1 - s, 1 + s); };
    spread(_pauseBeforeAppear, pauseBeforeAppear);
    spread(_appearDuration, appear);
    spread(_pauseAfterAppear, pauseAfterAppear);
    spread(_flyDuration, fly);
    spread(_pauseAfterFly, pauseAfterFly);
    spread(_disappearDuration, disappear);
}

void FlyingIcon::StartFly(std::vector<Engine::Vec3> points, std::function<void()> callback) {
    seq_ = TweenHelper::ResetSequence(seq_, false);
    flyCompleteCallback_ = std::move(callback);
    Engine::CanvasGroup& group = *canvasGroup_;
    // Transparent before it is activated, so the icon does not flash at its start.
    group.SetAlpha(0);
    Object().SetActive(true);

    seq_ = TweenHelper::CreateSequence(this);
    seq_->SetTarget(*this);
    seq_->AppendInterval(_pauseBeforeAppear);
    seq_->Append(Engine::Tweens::Fade(group, 1, _appearDuration * _appearFadeDurationFactor));
    // By default the fade takes 0.1 seconds, and this waits the other 0.4 plus the pause of 0.3.
    seq_->AppendInterval(_appearDuration * (1 - _appearFadeDurationFactor) + _pauseAfterAppear);
    if (!points.empty()) {
        auto fly = Engine::Tweens::Path(Object(), std::move(points), _flyDuration, Engine::PathType::CatmullRom);
        fly->SetEase(_flyMoveEase);
        seq_->Append(fly);
    } else {
        // With no path the icon stays in place for as long, which keeps TotalDuration right.
        seq_->AppendInterval(_flyDuration);
    }
    seq_->AppendInterval(_pauseAfterFly);
    const float fade = _disappearDuration * _disappearFadeDurationFactor;
    seq_->AppendInterval(_disappearDuration - fade);
    seq_->Append(Engine::Tweens::Fade(group, 0, fade));
    Engine::Ref<FlyingIcon> self(this);
    seq_->AppendCallback([self] {
        if (auto* icon = self.Get()) icon->Finish();
    });
}

void FlyingIcon::Finish() {
    // Cleared first, so the callback finds IsFlying false.
    seq_ = nullptr;
    if (auto callback = std::move(flyCompleteCallback_)) callback();
    Object().SetActive(false);
}

}  // namespace Velmoran::Game::UI

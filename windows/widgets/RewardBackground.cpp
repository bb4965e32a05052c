/*
 * Runs a reward banner as one timed sequence: a wait, a burst of particles, then a glow moving
 * along a path while the text is revealed and its holder punches in scale. Show builds the
 * sequence anew, and Burst is its callback at the end of the wait. Hide resets it and fades the
 * canvas group.
 */
#include "windows/widgets/RewardBackground.h"

#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "presentation/helpers/TweenHelper.h"

namespace Velmoran::Game::Map::UI {

using Quenzal::Common::TweenHelper;

void RewardBackground::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(_rewardPivot, _rewardText, _fireworks, _overtext, _canvasGroup, _textHolder);
}

void RewardBackground::OnRemoved() { ResetSequence(); }

void RewardBackground::ResetSequence() { _sequence = TweenHelper::ResetSequence(_sequence); }

void RewardBackground::Show() {
    ResetSequence();
    // Transparent until Burst, so the text does not appear during the wait.
    if (auto* text = _rewardText.Get()) text->SetColor({1, 1, 1, 0});
    auto* overtext = _overtext.Get();
    if (overtext && !_arcPath.empty()) overtext->Object().SetLocalPosition(_arcPath.front());
    _sequence = TweenHelper::CreateSequence(this);
    _sequence->AppendInterval(_delay);
    _sequence->AppendInterval(PAUSE_SECONDS);
    // The callbacks hold a Ref and check it when they run, as the banner may be gone by then.
    Engine::Ref<RewardBackground> self(this);
    _sequence->AppendCallback([self] {
        if (auto* banner = self.Get()) banner->Burst();
    });
    // Equals the two intervals above, so the inserted tweens start as Burst fires: 0.55 s with the
    // default delay.
    const float start = _delay + PAUSE_SECONDS;
    if (overtext && !_arcPath.empty()) {
        auto along = Engine::Tweens::LocalPath(overtext->Object(), _arcPath, _duration, Engine::PathType::Linear, 10);
        along->SetEase(Engine::Ease::InOutSine);
        _sequence->Insert(start, along);
    }
    if (auto* text = _rewardText.Get()) {
        auto typing = Engine::Tweens::MaxVisibleCharacters(*text, 0, text->CharacterCount(), _duration);
        typing->SetEase(Engine::Ease::InOutSine);
        // With the defaults the text types from 0.75 s to 1.75 s.
        _sequence->Insert(start + _textAdditionalDelay, typing);
    }
    if (auto* holder = _textHolder.Get())
        _sequence->Insert(start, Engine::Tweens::PunchScale(*holder, {0.1f, 0.1f, 0.1f}, PUNCH_SECONDS, 2, 0.2f));
    _sequence->AppendCallback([self] {
        auto* banner = self.Get();
        if (auto* glow = banner ? banner->_overtext.Get() : nullptr) glow->Stop();
    });
}

void RewardBackground::Burst() {
    if (auto* text = _rewardText.Get()) {
        // The visible characters must drop to zero as the colour turns opaque; otherwise the whole
        // text would show until typing starts.
        text->SetMaxVisibleCharacters(0);
        text->SetColor(Engine::Color::White());
    }
    if (auto* fireworks = _fireworks.Get()) fireworks->Play();
    if (auto* overtext = _overtext.Get()) overtext->Play();
}

void RewardBackground::Hide(std::function<void()> callback) {
    ResetSequence();
    auto* group = _canvasGroup.Get();
    if (!group) {
        // With nothing to fade, the callback runs inside this call, so a caller must be ready for
        // it before Hide returns.
        if (callback) callback();
        return;
    }
    auto fade = Engine::Tweens::Fade(*group, 0, HIDE_SECONDS);
    if (callback) fade->OnComplete(std::move(callback));
}

}  // namespace Velmoran::Game::Map::UI

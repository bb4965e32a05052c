/*
 * Plays a panel's entrance, stay and exit as two tween sequences, each awaited by the coroutine
 * that built it. Show puts the content at its start position and leaves isShowing_ raised, and
 * Hide does nothing unless that flag is up. ForceHide kills both sequences and lowers the flag, so
 * a ShowThenHide caught in its first half ends its wait and then passes straight through Hide.
 */
#include "windows/SkipablePanelAnim.h"

#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace Velmoran::Game::UI {

void SkipablePanelAnim::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(_vorlisk, _content); }

void SkipablePanelAnim::ReadRest() {
    // Read once only: after a hide the content sits at _hideToPos, and a second reading would take
    // that for its resting place.
    if (restRead_) return;
    restRead_ = true;
    if (auto* content = _content.Get()) contentLocalPos_ = content->LocalPosition();
    if (auto* vorlisk = _vorlisk.Get()) vorliskAlpha_ = vorlisk->Alpha();
}

void SkipablePanelAnim::OnRemoved() {
    for (auto* tween : {appearTween_.get(), hideTween_.get()})
        if (tween) tween->Kill();
}

Engine::WaitWhile SkipablePanelAnim::Running(Engine::TweenHandle tween) {
    return {[tween] { return tween->IsActive() && !tween->IsComplete(); }};
}

Engine::Routine SkipablePanelAnim::Show() {
    if (isShowing_) ForceHide();
    ReadRest();
    auto* content = _content.Get();
    auto* vorlisk = _vorlisk.Get();
    if (content) content->SetLocalPosition(_appearFromPos);
    if (vorlisk) vorlisk->SetAlpha(0);
    auto seq = Engine::Tweens::NewSequence();
    seq->SetDelay(_appearDelay);
    if (content) {
        auto move = Engine::Tweens::LocalMove(*content, contentLocalPos_, _appearDuration);
        move->SetEase(_appearEase);
        seq->Append(move);
    }
    // Inserted at 0, the fade runs alongside the move instead of after it.
    if (vorlisk) seq->Insert(0, Engine::Tweens::Fade(*vorlisk, vorliskAlpha_, _appearDuration));
    // The stay is part of the sequence, so with the default values Show ends after 0.25 + 1 + 2.5
    // = 3.75.
    seq->AppendInterval(_hideDelay);
    appearTween_ = seq;
    isShowing_ = true;
    co_await Running(seq);
}

Engine::Routine SkipablePanelAnim::Hide() {
    if (!isShowing_) co_return;
    auto seq = Engine::Tweens::NewSequence();
    if (auto* content = _content.Get()) {
        auto move = Engine::Tweens::LocalMove(*content, _hideToPos, _hideDuration);
        move->SetEase(_hideEase);
        seq->Append(move);
    }
    if (auto* vorlisk = _vorlisk.Get()) seq->Insert(0, Engine::Tweens::Fade(*vorlisk, 0, _hideDuration));
    hideTween_ = seq;
    // Lowered as the exit starts, so a second Hide during the motion returns at once.
    isShowing_ = false;
    co_await Running(seq);
}

Engine::Routine SkipablePanelAnim::ShowThenHide() {
    co_await Show();
    co_await Hide();
}

void SkipablePanelAnim::ForceHide() {
    if (appearTween_) appearTween_->Kill();
    if (hideTween_) hideTween_->Kill(true);
    isShowing_ = false;
}

}  // namespace Velmoran::Game::UI

/*
 * Shows and hides a check mark by setting animator triggers. Init puts it into its starting state
 * without the animated show, and Play shows it later; both reach the animator through Anim, which
 * looks it up once and keeps it.
 */
#include "windows/CompletedCheckMarkAnimation.h"

#include "platform/GameObject.h"

namespace Velmoran::Game::UI {

Engine::Animator* CompletedCheckMarkAnimation::Anim() {
    if (!animator) animator = Object().GetComponent<Engine::Animator>();
    return animator.Get();
}

void CompletedCheckMarkAnimation::Init(bool isCompleted) {
    Object().SetActive(isCompleted);
    if (isCompleted) Play(false);
    else Disable();
}

void CompletedCheckMarkAnimation::Play(bool animate) {
    auto* anim = Anim();
    if (!anim) return;
    // A trigger still pending from an earlier call could otherwise fire after this one and hide
    // the mark again.
    anim->ResetTrigger("ShowFast");
    anim->ResetTrigger("Hide");
    anim->SetTrigger(animate ? "Show" : "ShowFast");
}

void CompletedCheckMarkAnimation::Disable() {
    if (auto* anim = Anim()) anim->SetTrigger("Hide");
}

}  // namespace Velmoran::Game::UI

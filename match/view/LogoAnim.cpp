/*
 * Runs a logo's intro, hold and outro as one routine. Play starts an animation, fades the overlay
 * over the same length and returns that length, which Show then waits out. Show switches the
 * object and the overlay on before the intro and off after the outro.
 */
#include "match/view/LogoAnim.h"

#include "platform/GameObject.h"
#include "platform/tween/UiTweens.h"

namespace Velmoran::Game::Match {

void LogoAnim::OnCreate() {
    ClonableComponent::OnCreate();
    skelAnim_ = Object().GetComponent<Engine::SkeletonAnimation>();
}

float LogoAnim::Play(const char* animation, float alpha) {
    auto* skeleton = skelAnim_.Get();
    // Without a skeleton the length is 0: the overlay gets a fade of no length and Show waits only
    // for the hold.
    const float length = skeleton ? skeleton->AnimationDuration(animation) : 0.0f;
    if (skeleton) {
        Engine::TrackEntryHandle entry = skeleton->SetAnimation(0, animation, false);
        entry->timeScale = _introTimeScale;
        entry->noBlend = true;
        // No mixing time, so the outro starts as a cut and not as a blend from the intro's last
        // pose.
        entry->mixDuration = 0;
    }
    if (auto* overlay = _vorlisk.Get()) Engine::Tweens::Fade(*overlay, alpha, length);
    return length;
}

Engine::Routine LogoAnim::Show() {
    const auto self = shared_from_this();  // the show runs to its end even if the logo goes meanwhile
    Object().SetActive(true);
    if (auto* overlay = _vorlisk.Get()) overlay->SetEnabled(true);
    const float intro = Play(Intro, _vorliskAlpha);
    // An intro of 2 s with the default hold of 1 s puts the outro's start at 3 s.
    co_await Engine::WaitForSeconds{intro + _idleDuration};
    const float outro = Play(Outro, 0.0f);
    co_await Engine::WaitForSeconds{outro};
    if (auto* overlay = _vorlisk.Get()) overlay->SetEnabled(false);
    Object().SetActive(false);
}

}  // namespace Velmoran::Game::Match

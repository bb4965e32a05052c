/*
 * Switches a reward's collect controls between the get and x2 pair and the standard button, and
 * fades them through one canvas group. Actions are attached whether or not a button is currently
 * shown, so an owner can set them once and switch layouts afterwards. The animator and the group
 * are looked up on first need and kept in their refs.
 */
#include "windows/rewards/GetAndX2Button.h"

#include "platform/GameObject.h"
#include "platform/tween/UiTweens.h"

namespace Velmoran::Game::Rewards {

void GetAndX2Button::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(x2Button, getButton, standartGetButgton, standartButtonAnimator, canvasGroup);
}

Engine::Animator* GetAndX2Button::StandartAnimator() {
    if (!standartButtonAnimator)
        if (auto* button = standartGetButgton.Get()) standartButtonAnimator = button->Object().GetComponent<Engine::Animator>();
    return standartButtonAnimator.Get();
}

Engine::CanvasGroup* GetAndX2Button::Group() {
    if (!canvasGroup) canvasGroup = Object().GetComponent<Engine::CanvasGroup>();
    return canvasGroup.Get();
}

void GetAndX2Button::InitGetButton(std::function<void()> action) {
    // Listeners add up: a second call without RemoveListeners in between would run both actions on
    // one tap.
    for (auto* button : {getButton.Get(), standartGetButgton.Get()})
        if (button) button->AddListener(action);
}

void GetAndX2Button::InitX2Button(std::function<void()> action) {
    if (auto* button = x2Button.Get()) button->AddListener(std::move(action));
}

void GetAndX2Button::Init(std::function<void()> onX2, std::function<void()> onGet) {
    InitX2Button(std::move(onX2));
    InitGetButton(std::move(onGet));
}

void GetAndX2Button::RemoveListeners() {
    for (auto* button : {x2Button.Get(), getButton.Get(), standartGetButgton.Get()})
        if (button) button->RemoveAllListeners();
}

void GetAndX2Button::ActiveDoubleButtons(bool active) {
    // This call also starts a fade, towards 0 when the pair is wanted, so the FadeButtons(true)
    // below has to come last or the pair would fade out.
    ActiveStandartGetButton(!active);
    Show(x2Button, active);
    Show(getButton, active);
    FadeButtons(true);
}

void GetAndX2Button::ActiveStandartGetButton(bool active) {
    if (active) ResetAnimator();
    Show(standartGetButgton, active);
    FadeButtons(active);
}

void GetAndX2Button::FadeButtons(bool active) {
    if (auto* group = Group()) Engine::Tweens::Fade(*group, active ? 1.0f : 0.0f, FADE_SECONDS);
}

void GetAndX2Button::ResetAnimator() {
    auto* animator = StandartAnimator();
    // Skipped while the button or one of its parents is inactive.
    if (animator && animator->Object().ActiveInHierarchy()) animator->Play("Normal", 0);
}

void GetAndX2Button::Show(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (auto* b = button.Get()) b->Object().SetActive(shown);
}

}  // namespace Velmoran::Game::Rewards

#pragma once
#include <functional>

#include "platform/CanvasGroup.h"
#include "platform/Ref.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"

namespace Velmoran::Game::Rewards {

// The collect buttons of a reward: either the pair of a plain get button and
// a get-twice button (while a video can double the reward), or the standard
// get button alone. The whole widget fades in and out through its canvas
// group.
class GetAndX2Button : public Engine::ClonableComponent<GetAndX2Button> {
public:
    static constexpr float FADE_SECONDS = 0.1f;

    // Set on the template; the animator and the canvas group are found on
    // the standard button and on the widget when not set.
    Engine::Ref<Engine::Button> x2Button, getButton, standartGetButgton;
    Engine::Ref<Engine::Animator> standartButtonAnimator;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    // On both get buttons.
    void InitGetButton(std::function<void()> action);
    void InitX2Button(std::function<void()> action);
    void Init(std::function<void()> onX2, std::function<void()> onGet);
    void RemoveListeners();

    // The pair when `active`, else the standard button; fades in.
    void ActiveDoubleButtons(bool active);
    void ActiveStandartGetButton(bool active);
    void FadeButtons(bool active);
    void DisableButtons() { FadeButtons(false); }
    void ResetAnimator();

private:
    Engine::Animator* StandartAnimator();
    Engine::CanvasGroup* Group();
    static void Show(const Engine::Ref<Engine::Button>& button, bool shown);
};

}  // namespace Velmoran::Game::Rewards

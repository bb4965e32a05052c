/*
 * Fades a panel in and out through its canvas group with routines. Show activates the object and
 * runs FadeIn, while Close runs FadeOut, which deactivates the object at its end. Both stop the
 * routine in `fade_` first, so that two fades do not drive the alpha together. `isOpened_` changes
 * ahead of the fade, so a panel still fading out already counts as closed.
 */
#include "tutorial/TutorialStepWindow.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/RoutineAwaiters.h"
#include "platform/Time.h"

namespace Velmoran::Game::Tutorial {

void TutorialStepWindow::Configure(Engine::CanvasGroup& group, Engine::Label* text) {
    canvasGroup_ = &group;
    text_ = text;
}

void TutorialStepWindow::Show(float delay, std::function<void()> callback) {
    Engine::CanvasGroup* group = canvasGroup_.Get();
    if (!group) return;
    defaultBlocksRaycast_ = group->BlocksRaycasts();
    group->SetBlocksRaycasts(true);
    isOpened_ = true;
    // Cleared before activation, so the panel does not show at its old alpha during the delay.
    group->SetAlpha(0);
    Object().SetActive(true);
    StopRoutine(fade_);
    fade_ = StartRoutine(FadeIn(delay, std::move(callback)));
}

void TutorialStepWindow::Close() {
    isOpened_ = false;
    // An inactive panel has nothing to fade, so only the flag changes.
    if (!Object().ActiveSelf()) return;
    StopRoutine(fade_);
    fade_ = StartRoutine(FadeOut());
}

std::string TutorialStepWindow::Text() const {
    const Engine::Label* text = text_.Get();
    return text ? text->Text() : std::string();
}

bool TutorialStepWindow::IsAnyOpened() {
    return std::any_of(Instances().begin(), Instances().end(),
                       [](const TutorialStepWindow* panel) { return panel->IsOpened(); });
}

Engine::Routine TutorialStepWindow::FadeIn(float delay, std::function<void()> callback) {
    if (delay > 0) co_await Engine::WaitForSeconds{delay};
    co_await Fade(0, 1);
    if (callback) callback();
    // With no delay and the default wait, the saved setting returns about 0.6 seconds after Show:
    // 0.1 of fading, then 0.5 here.
    co_await Engine::WaitForSeconds{timeToSetDefaultBlocksRaycast};
    if (Engine::CanvasGroup* group = canvasGroup_.Get()) group->SetBlocksRaycasts(defaultBlocksRaycast_);
}

Engine::Routine TutorialStepWindow::FadeOut() {
    // Starts from the current alpha, so a panel closed at 0.4 during its fade-in goes down from
    // there instead of jumping to 1.
    co_await Fade(canvasGroup_ ? canvasGroup_->Alpha() : 1.0f, 0);
    Object().SetActive(false);
}

Engine::Routine TutorialStepWindow::Fade(float from, float to) {
    for (float time = 0; time < FadeTime; time += Engine::Time::DeltaTime()) {
        if (Engine::CanvasGroup* group = canvasGroup_.Get()) group->SetAlpha(from + (to - from) * time / FadeTime);
        co_await Engine::NextFrame{};
    }
    // The loop stops once `time` reaches FadeTime, before drawing the end value, so it is set here
    // exactly.
    if (Engine::CanvasGroup* group = canvasGroup_.Get()) group->SetAlpha(to);
}

}  // namespace Velmoran::Game::Tutorial

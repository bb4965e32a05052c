/*
 * Runs one pop-up from Show to OnAppearComplete, keeping the active state, the showing flag and
 * the animator's two switches in step. Show starts the animation and a matching scale and fade;
 * the animation's event, or a caller that wants the pop-up gone early, ends it.
 */
#include "match/view/ExclamationPopup.h"

#include <algorithm>

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace Velmoran::Game::Match {

namespace {
constexpr float kGrow = 0.25f;  // seconds of the spring up
constexpr float kFade = 0.3f;   // seconds of the fade at the end
}  // namespace

void ExclamationPopup::OnCreate() {
    ClonableComponent::OnCreate();
    animator_ = Object().GetComponent<Engine::Animator>();
}

void ExclamationPopup::Show() {
    Object().SetActive(true);
    isShowing_ = true;
    if (auto* animator = animator_.Get()) {
        animator->SetBool("appear", true);
        animator->SetBool("reset", false);
        PlayPop(animator->StateLength("appear"));
    }
}

void ExclamationPopup::OnAppearComplete() {
    // The end can come before the tweens are done, so they are stopped before the object is
    // hidden.
    Engine::Tweens::Kill(Object());
    Object().SetActive(false);
    isShowing_ = false;
    if (auto* animator = animator_.Get()) {
        animator->SetBool("appear", false);
        animator->SetBool("reset", true);
    }
    // Called last, when the pop-up is already hidden and reset, so a listener may show it again.
    if (ShowComplete) ShowComplete(*this);
}

void ExclamationPopup::OnAnimationEvent(const std::string& name) {
    if (name == "OnAppearComplete") OnAppearComplete();
}

// The picture of "appear": it springs up from small, holds, and fades out
// by the animation's end.
void ExclamationPopup::PlayPop(float length) {
    Engine::GameObject& object = Object();
    Engine::Tweens::Kill(object);
    object.SetLocalScale({0.3f, 0.3f, 1});
    auto* group = object.GetComponent<Engine::CanvasGroup>();
    // The previous showing may have left the group faded out.
    if (group) group->SetAlpha(1);
    auto pop = Engine::Tweens::NewSequence();
    pop->SetTarget(object);
    auto grow = Engine::Tweens::Scale(object, 1.0f, std::min(kGrow, length));
    grow->SetEase(Engine::Ease::OutBack);
    pop->Insert(0, grow);
    // For a length of 1 second the fade runs from 0.7 to 1. For 0.2 seconds growth and fade both
    // start at 0 and take the full 0.2.
    if (group) pop->Insert(std::max(0.0f, length - kFade), Engine::Tweens::Fade(*group, 0, std::min(kFade, length)));
}

}  // namespace Velmoran::Game::Match

/*
 * Looks up the animator once on creation and raises its bool parameter at each glint; without an
 * animator nothing happens.
 */
#include "presentation/ui/AnimatorGlintActivator.h"

#include "platform/GameObject.h"

namespace Tovask::Helpers {

void AnimatorGlintActivator::OnCreate() {
    ClonableComponent::OnCreate();
    animator_ = Object().GetComponent<Engine::Animator>();
}

void AnimatorGlintActivator::ShowGlint() {
    if (auto* animator = animator_.Get()) animator->SetBool(_paramName, true);
}

}  // namespace Tovask::Helpers

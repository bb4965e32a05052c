#include "presentation/ui/AnimStartDelayRandomizer.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/animation/SkeletonAnimation.h"

namespace Tovask::Helpers {

void AnimStartDelayRandomizer::OnBegin() {
    ClonableComponent::OnBegin();
    auto* skeleton = Object().GetComponent<Engine::SkeletonAnimation>();
    if (!skeleton || skeleton->StartingAnimation().empty()) return;
    // The skeleton may begin after this component: its starting animation plays first either way.
    if (!skeleton->Current(0)) skeleton->SetAnimation(0, skeleton->StartingAnimation(), skeleton->StartingLoop());
    skeleton->AddAnimation(0, skeleton->StartingAnimation(), true, Engine::Random::Range(minDelay, maxDelay));
}

}  // namespace Tovask::Helpers

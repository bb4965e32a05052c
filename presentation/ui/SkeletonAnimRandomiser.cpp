/*
 * Queues animName on track 0 when the component begins, with a delay drawn from timeRange.
 */
#include "presentation/ui/SkeletonAnimRandomiser.h"

#include "platform/Random.h"

namespace Tovask::Helpers {

void SkeletonAnimRandomiser::OnBegin() {
    ClonableComponent::OnBegin();
    if (auto* skeleton = skel.Get())
        skeleton->AddAnimation(0, animName, true, Engine::Random::Range(timeRange.x, timeRange.y));
}

}  // namespace Tovask::Helpers

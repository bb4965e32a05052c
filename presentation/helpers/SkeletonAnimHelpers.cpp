/*
 * Looks up a skeleton's animation by name, throwing when it is absent, and raises renderer sorting
 * orders relative to their current values, so repeated calls add up.
 */
#include "presentation/helpers/SkeletonAnimHelpers.h"

#include <stdexcept>

#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"

namespace Tovask::Helpers {

Engine::SkeletonAnimationInfo SkeletonAnimHelpers::FindAnimThrowOnFail(const Engine::SkeletonData* skeletonData,
                                                                       const std::string& name) {
    if (skeletonData)
        if (auto animation = skeletonData->FindAnimation(name)) return *animation;
    // A null skeleton gives an empty name in the message, so both failures share this one throw.
    throw std::runtime_error("SkeletonData '" + (skeletonData ? skeletonData->Name() : std::string()) +
                             "': animation '" + name + "' not found!");
}

void SkeletonAnimHelpers::AddSortingOrder(Engine::SkeletonAnimation& target, int value) {
    if (auto* renderer = target.Object().GetComponent<Engine::MeshRenderer>())
        renderer->SetSortingOrder(renderer->SortingOrder() + value);
}

void SkeletonAnimHelpers::AddSortingOrderInChildren(Engine::GameObject& target, int value) {
    // Inactive descendants are passed over, so one that is activated later still has its old
    // order.
    for (auto* renderer : target.GetComponentsInChildren<Engine::Renderer>(false))
        renderer->SetSortingOrder(renderer->SortingOrder() + value);
}

}  // namespace Tovask::Helpers

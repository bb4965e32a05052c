#pragma once
#include <string>

#include "platform/GameObject.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonData.h"

namespace Tovask::Helpers {

// Skeleton animation look-ups and sorting orders.
class SkeletonAnimHelpers {
public:
    // The animation of that name; throws std::runtime_error when the data or
    // the animation is missing.
    static Engine::SkeletonAnimationInfo FindAnimThrowOnFail(const Engine::SkeletonData* skeletonData,
                                                             const std::string& name);
    // The skeleton's mesh renderer, if it has one, draws `value` orders higher.
    static void AddSortingOrder(Engine::SkeletonAnimation& target, int value);
    // Every renderer of the object and of its active descendants draws `value` orders higher.
    static void AddSortingOrderInChildren(Engine::GameObject& target, int value);
};

}  // namespace Tovask::Helpers

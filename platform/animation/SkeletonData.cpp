/*
 * Looks an animation up in the clip table under the skeleton's name, giving no result where the
 * table has no listed length.
 */
#include "platform/animation/SkeletonData.h"

#include "platform/animation/ClipTable.h"

namespace Engine {

std::optional<SkeletonAnimationInfo> SkeletonData::FindAnimation(const std::string& animation) const {
    auto duration = AnimationClips::Table().ListedSkeletonAnimation(name_, animation);
    if (!duration) return std::nullopt;
    return SkeletonAnimationInfo{animation, *duration};
}

}  // namespace Engine

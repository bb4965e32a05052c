#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/animation/SkeletonAnimation.h"

namespace Tovask::Helpers {

// Starts a looping animation on a skeleton after a random delay, so that
// copies of one object do not move in step.
class SkeletonAnimRandomiser : public Engine::ClonableComponent<SkeletonAnimRandomiser> {
public:
    Engine::Ref<Engine::SkeletonAnimation> skel;
    std::string animName;
    Engine::Vec2 timeRange{};  // minimum and maximum delay, seconds

    void RemapAfterClone(const Engine::CloneMap& map) override { map.Remap(skel); }

protected:
    void OnBegin() override;
};

}  // namespace Tovask::Helpers

#pragma once
#include <string>

namespace Engine {

// A component that hears the named events of the animations played on its
// object (by an Animator there), as they reach their times.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& name) = 0;
};

}  // namespace Engine

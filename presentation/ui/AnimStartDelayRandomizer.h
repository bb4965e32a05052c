#pragma once
#include "platform/Component.h"

namespace Tovask::Helpers {

// Queues the starting animation of the skeleton on its object again, looping,
// after a random delay.
class AnimStartDelayRandomizer : public Engine::ClonableComponent<AnimStartDelayRandomizer> {
public:
    float minDelay = 0;
    float maxDelay = 1;

protected:
    void OnBegin() override;
};

}  // namespace Tovask::Helpers

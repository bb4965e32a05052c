#pragma once
#include <vector>

#include "platform/Component.h"

namespace Tovask::Helpers {

// Starts the particle system of its object on a texture-sheet frame drawn
// from `StartFrames` (frame numbers of the sheet).
class ParticleStartframeRandomizer : public Engine::ClonableComponent<ParticleStartframeRandomizer> {
public:
    std::vector<float> StartFrames;

protected:
    void OnCreate() override;
};

}  // namespace Tovask::Helpers

#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/animation/ParticleSystem.h"

namespace Tovask::Helpers {

// Plays, stops and clears its particle systems by index, for animation and
// UI events. A bad index or an empty slot is logged with the object's path.
class ParticlesSystemsActivator : public Engine::ClonableComponent<ParticlesSystemsActivator> {
public:
    std::vector<Engine::Ref<Engine::ParticleSystem>> particleSystems;

    void RemapAfterClone(const Engine::CloneMap& map) override { map.Remap(particleSystems); }

    void PlayByIndex(int index);
    // Live particles finish their lives.
    void StopByIndex(int index);
    // Every particle goes at once.
    void ClearByIndex(int index);
    // True (and logged) when there is no system at the index.
    bool TryLogError(int index) const;

private:
    Engine::ParticleSystem* At(int index) const;
};

}  // namespace Tovask::Helpers

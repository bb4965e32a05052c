#include "presentation/ui/ParticleStartframeRandomizer.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/animation/ParticleSystem.h"

namespace Tovask::Helpers {

// The engine takes the start frame as a fraction of the whole sheet.
void ParticleStartframeRandomizer::OnCreate() {
    ClonableComponent::OnCreate();
    auto* system = Object().GetComponent<Engine::ParticleSystem>();
    if (!system || StartFrames.empty()) return;
    auto& settings = system->Configure();
    const float frame = StartFrames[Engine::Random::Range(0, static_cast<int>(StartFrames.size()))];
    settings.startFrame = frame / static_cast<float>(settings.sheetTilesX * settings.sheetTilesY);
}

}  // namespace Tovask::Helpers

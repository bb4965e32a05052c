/*
 * Forwards play, stop and clear requests to one particle system chosen by index. Each request goes
 * through At(), which has TryLogError() check the index and yields null on failure, so a bad
 * request is logged and otherwise ignored.
 */
#include "presentation/ui/ParticlesSystemsActivator.h"

#include "core/logging/LogHelpers.h"
#include "core/utils/CompositeFormat.h"
#include "platform/Debug.h"

namespace Tovask::Helpers {

using Engine::ParticleSystem;

// The range test must come first because the slot test subscripts the vector. With three systems,
// -1 and 3 stop at the first test, while 0 to 2 go on to the second.
bool ParticlesSystemsActivator::TryLogError(int index) const {
    if (index < 0 || index >= static_cast<int>(particleSystems.size())) {
        Engine::Debug::LogError(Quenzal::Utils::Format("index {0} out of range, obj:{1}", index,
                                                       LogHelpers::GetFullHierarchyPath(&Object())));
        return true;
    }
    if (!particleSystems[index].Get()) {
        Engine::Debug::LogError(Quenzal::Utils::Format("{0} {1} index {2} was null",
                                                       LogHelpers::GetFullHierarchyPath(&Object()),
                                                       "ParticlesSystemsActivator", index));
        return true;
    }
    return false;
}

// True from TryLogError() means failure, hence null on that side.
ParticleSystem* ParticlesSystemsActivator::At(int index) const {
    return TryLogError(index) ? nullptr : particleSystems[index].Get();
}

void ParticlesSystemsActivator::PlayByIndex(int index) {
    if (auto* system = At(index)) system->Play(true);
}

void ParticlesSystemsActivator::StopByIndex(int index) {
    if (auto* system = At(index)) system->Stop(true, ParticleSystem::StopBehavior::StopEmitting);
}

void ParticlesSystemsActivator::ClearByIndex(int index) {
    if (auto* system = At(index)) system->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
}

}  // namespace Tovask::Helpers

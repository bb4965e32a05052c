/*
 * Forwards the stop of the particle system on the same object to the registered listeners; without
 * such a system nothing is hooked up.
 */
#include "map/QuestParticlesCallback.h"

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/animation/ParticleSystem.h"

namespace Velmoran::Game::Map {

void QuestParticlesCallback::OnBegin() {
    auto* particles = Object().GetComponent<Engine::ParticleSystem>();
    if (!particles) return;
    Engine::Ref<QuestParticlesCallback> self(this);
    particles->SetStoppedCallback([self] {
        if (auto* callback = self.Get()) callback->OnParticleSystemStopped();
    });
}

void QuestParticlesCallback::OnParticleSystemStopped() {
    // Iterates over a copy, since a listener that adds another one would invalidate iterators into
    // complete_.
    const auto listeners = complete_;
    for (const auto& listener : listeners) listener();
}

}  // namespace Velmoran::Game::Map

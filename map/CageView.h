#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/animation/ParticleSystem.h"

namespace Velmoran::Game::Map {

// The cage a pet waits in: it glimmers while closed and breaks apart when
// the pet is freed.
class CageView : public Engine::ClonableComponent<CageView> {
public:
    static constexpr float BREAK_HIDE_SECONDS = 0.2f;

    // Set in the scene.
    Engine::Ref<Engine::ParticleSystem> idleParticle;
    Engine::Ref<Engine::ParticleSystem> breakParticle;

    void Init();
    // The break particles play and the cage hides a moment later.
    void Break();
    void Disable();

private:
    Engine::Routine HideAfterBreak();
};

}  // namespace Velmoran::Game::Map

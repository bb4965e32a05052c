#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/ui/Label.h"

namespace Velmoran::Game::UI {

// A small "+gold" that pops up with its effect.
class IncGoldView : public Engine::ClonableComponent<IncGoldView> {
public:
    // Set on the template.
    Engine::Ref<Engine::Animator> animatorController;
    Engine::Ref<Engine::Label> goldValueText;
    Engine::Ref<Engine::ParticleSystem> effect;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    void Show(int goldValue);
};

}  // namespace Velmoran::Game::UI

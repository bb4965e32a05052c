/*
 * Lets an animation event switch off the animator held in a reference, which is remapped on
 * cloning so that a copied hierarchy acts on its own animator.
 */
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/animation/Animator.h"

namespace Tovask::Helpers {

// Animator calls for animation events.
class AnimatorCallbackToolbox : public Engine::ClonableComponent<AnimatorCallbackToolbox> {
public:
    Engine::Ref<Engine::Animator> _animator;

    void RemapAfterClone(const Engine::CloneMap& map) override { map.Remap(_animator); }
    void DisableAnimator() {
        if (auto* animator = _animator.Get()) animator->SetEnabled(false);
    }
};

}  // namespace Tovask::Helpers

#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/animation/Animator.h"

namespace Velmoran::Game::UI {

// A check mark that shows, at once or animated, and hides through its
// animator's triggers "Show", "ShowFast" and "Hide".
class CompletedCheckMarkAnimation : public Engine::ClonableComponent<CompletedCheckMarkAnimation> {
public:
    // Found on the object when not set.
    Engine::Ref<Engine::Animator> animator;

    void RemapAfterClone(const Engine::CloneMap& map) override { map.Remap(animator); }

    void Init(bool isCompleted);
    void Play(bool animate);
    void Complete(bool animate) { Play(animate); }
    void Disable();

private:
    Engine::Animator* Anim();
};

}  // namespace Velmoran::Game::UI

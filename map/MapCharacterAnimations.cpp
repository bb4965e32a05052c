/*
 * Runs one endless routine per activation that loops through the idle animations by index, and
 * stops it on deactivation.
 */
#include "map/MapCharacterAnimations.h"

#include "platform/GameObject.h"

namespace Velmoran::Game::Map {

void MapCharacterAnimations::OnActivated() {
    skeleton_ = Object().GetComponent<Engine::SkeletonAnimation>();
    sequence_ = StartRoutine(PlaySequence());
}

void MapCharacterAnimations::OnDeactivated() { sequence_.Stop(); }

// Real time: the game's speed does not hurry the characters.
Engine::Routine MapCharacterAnimations::PlaySequence() {
    float delay = 0;
    for (;;) {
        // The first wait is zero, so an animation starts at once; later waits last one cycle of
        // the animation just set.
        co_await Engine::WaitForRealSeconds{delay};
        auto* skeleton = skeleton_.Get();
        if (!skeleton || idleAnimations.empty()) co_return;
        const std::string& animation = idleAnimations[curAnimationIndex_ % idleAnimations.size()];
        skeleton->SetAnimation(0, animation, true);
        // Moved on before the wait, so a routine stopped mid-cycle resumes with the next
        // animation.
        curAnimationIndex_ = (curAnimationIndex_ + 1) % static_cast<int>(idleAnimations.size());
        delay = skeleton->AnimationDuration(animation);
    }
}

}  // namespace Velmoran::Game::Map

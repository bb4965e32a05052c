#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/animation/SkeletonAnimation.h"

namespace Velmoran::Game::Map {

// A map character that plays its idle animations one after another, one
// cycle each, while it is enabled; it goes on with the next one when
// enabled again.
class MapCharacterAnimations : public Engine::ClonableComponent<MapCharacterAnimations> {
public:
    // Set in the scene.
    std::vector<std::string> idleAnimations;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    Engine::Routine PlaySequence();

    int curAnimationIndex_ = 0;
    Engine::Ref<Engine::SkeletonAnimation> skeleton_;
    Engine::RoutineHandle sequence_;
};

}  // namespace Velmoran::Game::Map

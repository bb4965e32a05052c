#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoran::Game::Map {

// The pet's picture standing in for its skeleton: it fades with the
// skeleton and rises while the skeleton flies.
class MapPetLook : public Engine::ClonableComponent<MapPetLook> {
public:
    static constexpr float RISE_PER_SECOND = 2.5f;

    // Set in the scene.
    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    Engine::Ref<Engine::SpriteRenderer> picture;

protected:
    void OnUpdate() override;
};

}  // namespace Velmoran::Game::Map

#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace Velmoran::Game::Map {

// Keeps a part of the map's canvas over a point of the map's world as the
// camera moves: a line of text above the character that says it.
class ScreenFollower : public Engine::ClonableComponent<ScreenFollower> {
public:
    // Set in the scene.
    Engine::Ref<Engine::GameObject> target;
    Engine::Vec3 offset;

protected:
    void OnLateUpdate() override;
};

}  // namespace Velmoran::Game::Map

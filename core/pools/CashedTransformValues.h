#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace Tovask::CommonCore {

// Where an object sat: its parent and its local position, scale and rotation.
struct CashedTransformValues {
    Engine::Ref<Engine::GameObject> parent;
    Engine::Vec3 position;
    Engine::Vec3 scale;
    float rotation = 0;  // degrees around z
};

}  // namespace Tovask::CommonCore

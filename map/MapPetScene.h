#pragma once
#include <string>

#include "map/PetHolder.h"
#include "platform/GameObject.h"
#include "platform/Vector.h"

namespace Velmoran::Game::Map {

// A caged pet standing at `at` in its zone: its picture and skeleton, the
// cage with its particles, and the speech bubble beside it, whose line is
// written on a canvas of its own. A tap plays the pet's click animation.
PetHolder& AddPet(Engine::GameObject& zone, const std::string& petId, Engine::Vec2 at);

}  // namespace Velmoran::Game::Map
